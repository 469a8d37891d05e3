// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RichTextBox.h"

#include <QTest>
#include <QTextBlock>

using platform::widgets::RichTextBox;

namespace {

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
        QTest::newRow("CR LF") << "\r\n\r\na\r\nb" << QStringList{"", "", "a", "b"};
        QTest::newRow("CR only") << "a\rb\r" << QStringList{"a", "b", ""};
        QTest::newRow("LF only") << "a\nb" << QStringList{"a", "b"};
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

    void longParagraph_shownInPiecesAtSpaces() {
        QString words;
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
        QCOMPARE(pieces.join(u' '), words);
    }

    void longRunWithoutSpaces_shownInPieces() {
        const QString run(20000, u'x');
        RichTextBox box;
        box.setText(u"001.001 " + run);
        const QStringList pieces = shownParagraphs(box);
        QCOMPARE(pieces.join(QString()), u"001.001" + run);  // the one space became the break
        for (const QString& piece : pieces) {
            QVERIFY(piece.size() <= 8192);
        }
    }

    void box_isReadOnlyButSelectable() {
        RichTextBox box;
        box.setText(QStringLiteral("some text"));
        QVERIFY(box.isReadOnly());
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QTest::keyClicks(&box, QStringLiteral("typed"));
        QCOMPARE(box.text(), QStringLiteral("some text"));
        QCOMPARE(box.toPlainText(), QStringLiteral("some text"));
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "tst_richtextbox.moc"
