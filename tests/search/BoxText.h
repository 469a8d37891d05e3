#pragma once

#include "FakeHooks.h"

#include <QTest>

namespace testsupport {

// Lets QCOMPARE show a message box that differs.
inline char* toString(const Box& box) {
    const QString icon = box.icon == platform::Icon::Critical ? QStringLiteral("critical")
                                                              : QStringLiteral("information");
    return QTest::toString(box.caption + QStringLiteral(" (") + icon + QStringLiteral("): ") +
                           box.text);
}

}  // namespace testsupport
