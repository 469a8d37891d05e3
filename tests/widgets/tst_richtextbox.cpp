// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

using widgets::RichTextBox;

namespace {

// Checks that RichTextBox gives back its text exactly while showing it as separate paragraphs, and
// that long texts, writing direction, reading only and zoom work on top of this. Most checks set a
// text and then compare text() with what the document holds, which this function reads block by
// block, in order. It gives the state at the moment of the call, so for a long text it may return
// only the part shown so far. Each test builds its own box and shares nothing with the others.
QStringList shownParagraphs(const RichTextBox& box) {
    QStringList paragraphs;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        paragraphs << b.text();
    }
    return paragraphs;
}

}  // namespace

class RichTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void text_isReturnedExactly_lineBreaksShownAsParagraphs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        // Three CR LF pairs make four paragraphs, the first two of them empty.
        QTest::newRow("CR LF") << "\r\n\r\na\r\nb" << QStringList{"", "", "a", "b"};
        // A break at the very end opens one more, empty paragraph.
        QTest::newRow("CR only") << "a\rb\r" << QStringList{"a", "b", ""};
        QTest::newRow("LF only") << "a\nb" << QStringList{"a", "b"};
        // Only CR followed by LF counts as one break; in the other order an empty paragraph lies
        // between the two.
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    }
    void text_isReturnedExactly_lineBreaksShownAsParagraphs() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        RichTextBox box;
        box.setText(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(shownParagraphs(box), shown);
    }

    // A long text shows at once as much as fills the box, and not the whole, which would take as
    // long to lay out as it is long; the rest follows as events run.
    void longText_fillsTheBoxAtOnce_restAsEventsRun() {
        QStringList verses;
        for (int i = 1; i <= 3000; ++i) {
            // The number is filled up to three digits, so 7 gives 002.007, while 1000 and above
            // keep their four digits.
            verses << QStringLiteral("002.%1 Those who believe in the unseen")
                          .arg(i, 3, 10, QChar(u'0'));
        }
        RichTextBox box;
        // The box has its size and is shown before the text is set, so there is a real height to
        // fill.
        box.resize(300, 200);
        box.show();
        box.setText(verses.join(u"\r\n"));
        const QStringList first = shownParagraphs(box);
        QVERIFY(first.size() < 100);
        QCOMPARE(first.last(), QString());  // where the next paragraph goes
        // The last entry is the empty paragraph checked above, so it is left out; the rest must be
        // the first verses, in order.
        QCOMPARE(first.first(first.size() - 1), verses.first(first.size() - 1));
        qreal height = 0;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
            height += box.document()->documentLayout()->blockBoundingRect(b).height();
        }
        // The paragraphs together must be higher than the visible area, so no gap shows while the
        // rest is still to come.
        QVERIFY(height > box.viewport()->height());
        // Runs events until the lists are equal or the time is up; by then the empty last
        // paragraph must be gone too.
        QTRY_COMPARE(shownParagraphs(box), verses);
    }

    void longParagraph_shownInPiecesAtSpaces() {
        QString words;
        while (words.size() < 30000) {
            words += QStringLiteral("mercy and ");
        }
        RichTextBox box;
        box.setText(words);
        QCOMPARE(box.text(), words);
        const QStringList pieces = shownParagraphs(box);
        // 30000 characters in pieces of at most 8192 need at least four, as three hold only 24576.
        QVERIFY(pieces.size() >= 4);
        for (const QString& piece : pieces) {
            QVERIFY(piece.size() <= 8192);
        }
        // Each break stands in place of one space, so joining with spaces must give the text back
        // with nothing lost or doubled.
        QCOMPARE(pieces.join(u' '), words);
    }

    void longRunWithoutSpaces_shownInPieces() {
        // Longer than two full pieces, 2 * 8192 = 16384, with no space inside at which to break.
        const QString run(20000, u'x');
        RichTextBox box;
        box.setText(u"001.001 " + run);
        const QStringList pieces = shownParagraphs(box);
        QCOMPARE(pieces.join(QString()), u"001.001" + run);  // the one space became the break
        for (const QString& piece : pieces) {
            QVERIFY(piece.size() <= 8192);
        }
    }

    // Each verse in the direction of its own script, its key at its start: a right-to-left verse
    // reads from the right edge on every line it wraps to, also once the box is resized.
    void paragraphs_takeTheirOwnDirection() {
        RichTextBox box;
        box.resize(400, 200);
        box.show();
        // Digits have no strong direction, so the first Arabic letter decides for the second verse
        // although its key comes first. Twelve repeats make it long enough to wrap.
        box.setText(u"001.001 In the name\r\n\r\n001.002"_qs +
                    QString(u" \u0628\u0633\u0645 \u0627\u0644\u0644\u0647"_qs).repeated(12));
        const QTextBlock english = box.document()->begin();
        // Two steps on, because the double line break leaves an empty paragraph between the
        // verses.
        const QTextBlock arabic = english.next().next();
        QCOMPARE(english.textDirection(), Qt::LeftToRight);
        QCOMPARE(arabic.textDirection(), Qt::RightToLeft);
        for (const int width : {400, 300}) {
            box.resize(width, 200);
            // The line positions read below count only once the paragraph is laid out, which a
            // width above 0 shows.
            QVERIFY(QTest::qWaitFor([&] {
                return box.document()->documentLayout()->blockBoundingRect(arabic).width() > 0;
            }));
            // Text ends at the document's margin, not at the edge of the viewport; worked out anew
            // for each width, as the edge moves with the box.
            const qreal right = box.viewport()->width() - box.document()->documentMargin();
            const QTextLayout* layout = arabic.layout();
            QVERIFY(layout->lineCount() > 1);
            for (int i = 0; i < layout->lineCount(); ++i) {
                QVERIFY(qAbs(layout->lineAt(i).naturalTextRect().right() - right) < 2);
            }
            // Position 0 is the start of the key, so it must lie in the right half of the line.
            QVERIFY2(layout->lineAt(0).cursorToX(0) > right / 2, "the key on the right");
            QVERIFY(english.layout()->lineAt(0).naturalTextRect().left() < 5);
        }
        // Only the paragraphs turn; the box itself keeps its direction.
        QCOMPARE(box.layoutDirection(), Qt::LeftToRight);
    }

    // The keys of right-to-left verses line up at the edge, also when a verse ends in a letter
    // whose stroke reaches out past it (Urdu's final ے).
    void rightToLeftKeys_lineUp() {
        RichTextBox box;
        box.resize(400, 200);
        box.setFont(QFont(u"Amiri"_qs));
        box.show();
        box.setText(
            u"001.001 \u0627\u0644\u0644\u06c1 \u06a9\u06d2 \u0646\u0627\u0645 \u06c1\u06d2\r\n"
            u"001.005 \u06c1\u0645 \u062a\u06cc\u0631\u06cc \u06c1\u06cc\u06ba"_qs);
        const QTextBlock stroke = box.document()->begin();
        const QTextBlock plain = stroke.next();
        QVERIFY(QTest::qWaitFor([&] {
            return box.document()->documentLayout()->blockBoundingRect(plain).width() > 0;
        }));
        // The rectangle is not used; asking for it lets the layout deal with this paragraph before
        // its line is read.
        box.document()->documentLayout()->blockBoundingRect(stroke);
        // Compares where the two keys start, not where the text ends, and allows less than one
        // pixel between them.
        QVERIFY(qAbs(stroke.layout()->lineAt(0).cursorToX(0) -
                     plain.layout()->lineAt(0).cursorToX(0)) < 1);
    }

    void box_isReadOnlyButSelectable() {
        RichTextBox box;
        box.setText(QStringLiteral("some text"));
        QVERIFY(box.isReadOnly());
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QTest::keyClicks(&box, QStringLiteral("typed"));
        QCOMPARE(box.text(), QStringLiteral("some text"));
        // Both the kept text and the document are checked, since typing could change one without
        // the other.
        QCOMPARE(box.toPlainText(), QStringLiteral("some text"));
    }

    // Each step from 9.75 points, by the keys or the wheel; Ctrl+0 brings the size back, and the
    // size holds for the next text.
    void zoom_keysAndWheel_changeTheSizeForLaterTexts_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<qreal>("size");
        // One step is one point: 9.75 + 1 = 10.75.
        QTest::newRow("Ctrl+Plus") << u"Ctrl+Shift++"_qs << 10.75;
        QTest::newRow("keypad Ctrl+Plus") << u"Ctrl+Num++"_qs << 10.75;
        QTest::newRow("Ctrl+=") << u"Ctrl+="_qs << 10.75;
        QTest::newRow("Ctrl+Minus twice") << u"Ctrl+-, Ctrl+-"_qs << 7.75;
        QTest::newRow("wheel up twice") << u"wheel+, wheel+"_qs << 11.75;
        // The wheel and the keys change the same size: 9.75 + 1 - 2 = 8.75.
        QTest::newRow("wheel and keys") << u"wheel+, Ctrl+-, Ctrl+-"_qs << 8.75;
        QTest::newRow("back with Ctrl+0") << u"Ctrl+=, wheel+, Ctrl+0"_qs << 9.75;
        QTest::newRow("Ctrl+0 unzoomed") << u"Ctrl+0"_qs << 9.75;
        QTest::newRow("plain = types nothing") << u"="_qs << 9.75;
    }
    void zoom_keysAndWheel_changeTheSizeForLaterTexts() {
        QFETCH(QString, steps);
        QFETCH(qreal, size);
        RichTextBox box;
        QFont font = box.font();
        // Fixes the starting size, which Ctrl+0 must bring back, whatever the system's default
        // font is.
        font.setPointSizeF(9.75);
        box.setFont(font);
        box.setText(u"first"_qs);
        box.resize(200, 100);
        for (const QString& step : steps.split(u", "_qs)) {
            if (step == u"wheel+") {
                // An angle of 120 is one notch of a common wheel. The event goes to the viewport,
                // where a scroll area receives its wheel events.
                QWheelEvent wheel(QPointF(10, 10), box.mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                                  Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(box.viewport(), &wheel);
            } else {
                // The steps were split at the commas, so each holds a single key combination and
                // the first entry is all of it.
                const QKeyCombination key = QKeySequence::fromString(step)[0];
                QTest::keyClick(&box, key.key(), key.keyboardModifiers());
            }
        }
        // Set after the zoom steps, so the size checked below is the one that outlived a change of
        // text.
        box.setText(u"second"_qs);
        QCOMPARE(box.font().pointSizeF(), size);
        QCOMPARE(box.text(), u"second"_qs);
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "tst_richtextbox.moc"
