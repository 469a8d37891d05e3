// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxText.h"

#include <QTest>

namespace testsupport {

// An icon other than Critical reads as "information".
QString describe(const Box& box) {
    const QString icon = box.icon == hooks::Icon::Critical ? QStringLiteral("critical")
                                                           : QStringLiteral("information");
    return box.caption + u" | " + icon + u" | " + box.text;
}

QStringList describe(const QList<Box>& boxes) {
    QStringList lines;
    for (const Box& box : boxes) {
        lines << describe(box);
    }
    return lines;
}

// QTest::toString allocates the returned characters with new[], and the caller must free them with
// delete[], as QCOMPARE does.
char* toString(const Box& box) {
    return QTest::toString(describe(box));
}

}  // namespace testsupport
