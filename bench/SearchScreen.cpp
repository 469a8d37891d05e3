// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchScreen.h"

#include "widgets/RichTextBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextDocument>

namespace bench {

namespace {

// Ten seconds, after which the wait gives up.
constexpr qint64 kSettleMilliseconds = 10000;

}  // namespace

// repaint() draws before it returns, where update() would only queue the work. The viewport is the
// widget that the text is drawn on.
void SearchScreen::paintResults() const {
    driver().results()->viewport()->repaint();
}

bool SearchScreen::waitUntilDocumentWhole() const {
    const widgets::RichTextBox& box = *driver().results();
    const QString& text = box.text();
    const qsizetype shown = text.size() - text.count(QStringLiteral("\r\n"));
    QElapsedTimer clock;
    clock.start();
    // A document counts one paragraph end more than it has line breaks.
    while (box.document()->characterCount() - 1 < shown) {
        if (clock.elapsed() > kSettleMilliseconds) {
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

}  // namespace bench
