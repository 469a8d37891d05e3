// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RichTextBox.h"

#include <QTest>
#include <QTextBlock>

using platform::widgets::RichTextBox;

namespace {

// Walks the document block by block. A block's text leaves out its separator, so a break shows
// only as a boundary between entries, and an empty paragraph stays in the list as an empty string.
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
        // Each CR LF pair counts as one break: three pairs make four paragraphs, the first two
        // empty.
        QTest::newRow("CR LF") << "\r\n\r\na\r\nb" << QStringList{"", "", "a", "b"};
        // A break at the very end still opens a paragraph, hence the empty last entry.
        QTest::newRow("CR only") << "a\rb\r" << QStringList{"a", "b", ""};
        QTest::newRow("LF only") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    }
    void text_isReturnedExactly_lineBreaksShownAsParagraphs() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        RichTextBox box;
        box.setText(text);
        // Blocks alone do not tell CR from LF, so this checks that the original characters survive
        // being shown as paragraphs.
        QCOMPARE(box.text(), text);
        QCOMPARE(shownParagraphs(box), shown);
    }

    void longParagraph_shownInPiecesAtSpaces() {
        QString words;
        // Ten characters a turn, so the loop stops at exactly 30000. With at most 8192 in a piece,
        // that needs at least four pieces.
        while (words.size() < 30000) {
            words += QStringLiteral("mercy and ");
        }
        RichTextBox box;
        box.setText(words);
        QCOMPARE(box.text(), words);
        const QStringList pieces = shownParagraphs(box);
        QVERIFY(pieces.size() >= 4);
        for (const QString& piece : pieces) {
            QVERIFY(piece.size() <= 8192);
        }
        // Each cut takes the place of exactly one space, so joining with a space must give back
        // every character.
        QCOMPARE(pieces.join(u' '), words);
    }

    void longRunWithoutSpaces_shownInPieces() {
        // With no space to cut at, the run has to be split between letters. Joining the pieces
        // with nothing then proves that no letter was lost or added.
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
        // Only the Arabic words are repeated, not the key before them, so that the verse is long
        // enough to wrap.
        box.setText(u"001.001 In the name\r\n\r\n001.002"_qs +
                    QString(u" \u0628\u0633\u0645 \u0627\u0644\u0644\u0647"_qs).repeated(12));
        const QTextBlock english = box.document()->begin();
        // Two steps, because the double CR LF leaves an empty paragraph between the verses.
        const QTextBlock arabic = english.next().next();
        QCOMPARE(english.textDirection(), Qt::LeftToRight);
        QCOMPARE(arabic.textDirection(), Qt::RightToLeft);
        for (const int width : {400, 300}) {
            box.resize(width, 200);
            QVERIFY(QTest::qWaitFor([&] {
                return box.document()->documentLayout()->blockBoundingRect(arabic).width() > 0;
            }));
            const qreal right = box.viewport()->width() - box.document()->documentMargin();
            const QTextLayout* layout = arabic.layout();
            QVERIFY(layout->lineCount() > 1);
            for (int i = 0; i < layout->lineCount(); ++i) {
                // The natural rectangle covers just the text on the line, so a line set from the
                // left would end short of the edge and fail here.
                QVERIFY(qAbs(layout->lineAt(i).naturalTextRect().right() - right) < 2);
            }
            QVERIFY2(layout->lineAt(0).cursorToX(0) > right / 2, "the key on the right");
            QVERIFY(english.layout()->lineAt(0).naturalTextRect().left() < 5);
        }
        // Direction belongs to each paragraph; the widget itself must not be mirrored by an Arabic
        // verse.
        QCOMPARE(box.layoutDirection(), Qt::LeftToRight);
    }

    void box_isReadOnlyButSelectable() {
        RichTextBox box;
        box.setText(QStringLiteral("some text"));
        QVERIFY(box.isReadOnly());
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QTest::keyClicks(&box, QStringLiteral("typed"));
        QCOMPARE(box.text(), QStringLiteral("some text"));
        // Asks the document as well, so typed letters that reached only the display would be
        // noticed.
        QCOMPARE(box.toPlainText(), QStringLiteral("some text"));
    }
};

// Widgets need a QApplication, which the guiless main does not create.
QTEST_MAIN(RichTextBoxTest)
#include "tst_richtextbox.moc"
