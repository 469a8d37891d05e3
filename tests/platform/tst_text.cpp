// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"
#include "platform/Cp1252.h"
#include "platform/SubstringFinder.h"
#include "platform/Text.h"

#include <QRandomGenerator>
#include <QTest>

using namespace platform::text;

// Checks string helpers, substring search, number formatting and the Windows-1252 conversion.
// Expected values are mostly written out by hand, while random searches are compared with Qt's own
// and decoded bytes with testsupport's decoder. A slot whose name ends in _data fills a table, and
// Qt Test then runs the slot of the same name without that ending once per row. The tests share no
// state, so they can run in any order or singly.
class TextTest : public QObject {
    Q_OBJECT

private slots:
    // Only the space character is stripped, and only at the ends: the tabs in the second case
    // stay, and the inner space in the first does too. Text of nothing but spaces becomes empty.
    void trim_onlySpaces() {
        QCOMPARE(trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
        QCOMPARE(trim(QStringLiteral("    ")), QString());
    }

    // A count beyond the length is allowed and gives the text as it is: right("ab", 4) is "ab".
    void leftRight_shorterText_givesWhole() {
        QCOMPARE(left(u"ab", 3), QStringView(u"ab"));
        QCOMPARE(right(u"ab", 4), QStringView(u"ab"));
        QCOMPARE(right(u"file.txt", 4), QStringView(u".txt"));
    }

    // Positions are 1-based and 0 means not found, so "the" at index 3 of "In the name" is
    // expected as 4.
    void position_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("binary");
        QTest::addColumn<int>("position");
        QTest::newRow("exact hit") << "In the name"
                                   << "the" << true << 4;
        QTest::newRow("case differs, binary") << "THE"
                                              << "the" << true << 0;
        // The same pair as the row before, found only because letter case is ignored in Text mode.
        QTest::newRow("case differs, text") << "THE"
                                            << "the" << false << 1;
        QTest::newRow("non-ASCII letters, text") << u"ÉCOLE Straße"_qs << u"école"_qs << false << 1;
        QTest::newRow("greek, text") << u"ΣΟΦΙΑ"_qs << u"σοφια"_qs << false << 1;
        QTest::newRow("none") << "abc"
                              << "x" << false << 0;
        QTest::newRow("hash never in a record") << "a#b"
                                                << "#" << true << 2;
    }
    void position() {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(bool, binary);
        QFETCH(int, position);
        QCOMPARE(SubstringFinder(what, binary ? Compare::Binary : Compare::Text).position(text),
                 position);
    }

    // The search filters eight places at a time by the pattern's first and last units and folds
    // ASCII itself: it must find exactly what Qt's own searches find. The alphabet holds units that
    // fold into ASCII (KELVIN SIGN, LONG S), other units beyond ASCII, which the filter lets
    // through to be judged one by one (U+0165, U+0141), and a surrogate pair.
    void position_agreesWithQtOnRandomTexts() {
        // Characters are drawn by UTF-16 unit, so the last letter counts as two entries and its
        // halves can turn up apart. The random texts therefore also hold lone surrogates, which
        // the search has to treat as Qt does.
        const QString alphabet = u"aAkKsSeE \u212A\u017F\u00E9\u00C9\u0165\u0141\U0001D400"_qs;
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(20071104);
        const auto randomText = [&](int length) {
            QString text;
            for (int i = 0; i < length; ++i) {
                text += alphabet[random.bounded(int(alphabet.size()))];
            }
            return text;
        };
        // Short needles built from the same alphabet hit often. They cover a single unit, where
        // first and last are the same one, and repeats such as "KKK", where candidates overlap.
        const QStringList needles{u"k"_qs,   u"Ks"_qs, u"sAk"_qs,  u"e e"_qs,
                                  u"KKK"_qs, u"s"_qs,  u"aAaA"_qs, u"\u00E9e"_qs};
        for (int round = 0; round < 4000; ++round) {
            // Lengths run from 0 to 59, so empty texts and texts shorter than the needle come up
            // as well as ones longer than a block of eight.
            const QString text = randomText(random.bounded(60));
            // Two rounds in three take a fixed needle, and every third makes a random one of 1 to
            // 6 units. It is never empty, so the result for an empty needle is not covered here.
            const QString what =
                round % 3 ? needles[round % needles.size()] : randomText(1 + random.bounded(6));
            // Qt gives a 0-based index or -1, so adding 1 yields both the 1-based position and the
            // 0 for no match.
            QCOMPARE(SubstringFinder(what, Compare::Text).position(text),
                     QStringView(text).indexOf(what, 0, Qt::CaseInsensitive) + 1);
            QCOMPARE(SubstringFinder(what, Compare::Binary).position(text),
                     QStringView(text).indexOf(what, 0, Qt::CaseSensitive) + 1);
        }
    }

    void numeric_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("20") << "20" << true << "020";
        QTest::newRow("7") << "7" << true << "007";
        QTest::newRow("07") << "07" << true << "007";
        QTest::newRow("7.5 rounds up") << "7.5" << true << "008";
        // A half separates the rounding rules: 2.5 goes to 3 here, where rounding halves to the
        // even number would give 2.
        QTest::newRow("2.5 away from zero") << "2.5" << true << "003";
        QTest::newRow("-2.5 away from zero") << "-2.5" << true << "-003";
        QTest::newRow("1e2") << "1e2" << true << "100";
        // Three digits are a minimum and not a limit, so 1000 keeps all four.
        QTest::newRow("1e3") << "1e3" << true << "1000";
        QTest::newRow("0") << "0" << true << "000";
        // The sign stands before the padded digits and is not counted among the three.
        QTest::newRow("-1") << "-1" << true << "-001";
        QTest::newRow("+5") << "+5" << true << "005";
        QTest::newRow("surrounding spaces") << " 7 " << true << "007";
        QTest::newRow(".5") << ".5" << true << "001";
        QTest::newRow("5.") << "5." << true << "005";
        // The value rounds to zero, and the sign must go with it: "000" and not "-000".
        QTest::newRow("-0.4 is zero") << "-0.4" << true << "000";
        QTest::newRow("999") << "999" << true << "999";
        QTest::newRow("abc") << "abc" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("spaces") << "   " << false << "";
        QTest::newRow("sign alone") << "-" << false << "";
        QTest::newRow("point alone") << "." << false << "";
        QTest::newRow("comma decimal") << "7,5" << false << "";
        QTest::newRow("thousands") << "1,000" << false << "";
        QTest::newRow("hex") << "&H1F" << false << "";
        QTest::newRow("currency") << "$5" << false << "";
        QTest::newRow("tab") << "\t5" << false << "";
        QTest::newRow("inner space") << "1 2" << false << "";
        QTest::newRow("inf") << "inf" << false << "";
        // Well formed, but beyond the range of a double, so it counts as not numeric.
        QTest::newRow("overflow") << "1e999" << false << "";
        QTest::newRow("exponent without digits") << "1e" << false << "";
    }
    void numeric() {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(QString, formatted);
        QCOMPARE(isNumeric(text), numeric);
        // Rows that are not numeric leave the formatted column empty, and format000 is not called
        // for them.
        if (numeric) {
            QCOMPARE(format000(text), formatted);
        }
    }

    // Whole words: not preceded or followed by a letter or digit, whole code points judged; the
    // start is 1-based and what stands before it still counts.
    void position_wholeWord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("position");
        QTest::newRow("alone") << u"the"_qs << u"the"_qs << 1 << 1;
        QTest::newRow("second word") << u"other the"_qs << u"the"_qs << 1 << 7;
        QTest::newRow("inside words only") << u"them other"_qs << u"the"_qs << 1 << 0;
        QTest::newRow("before punctuation") << u"then the,"_qs << u"the"_qs << 1 << 6;
        QTest::newRow("any case") << u"THE end"_qs << u"the"_qs << 1 << 1;
        QTest::newRow("before a letter beyond ASCII") << u"café"_qs << u"caf"_qs << 1 << 0;
        QTest::newRow("letters beyond ASCII, any case")
            << u"ÉCOLE, école"_qs << u"école"_qs << 1 << 1;
        // The first "the" has a digit before it and the second a digit after it, so only the
        // third, at index 10, counts.
        QTest::newRow("digits are word characters") << u"2the the2 the"_qs << u"the"_qs << 1 << 11;
        QTest::newRow("underscore is not") << u"_the_"_qs << u"the"_qs << 1 << 2;
        // The first letter takes two UTF-16 units, which puts the final "a" at index 4, position
        // 5. The "a" right after the pair is rejected only if both halves are read as one letter.
        QTest::newRow("a letter beyond the first plane") << u"𝐀a a"_qs << u"a"_qs << 1 << 5;
        QTest::newRow("from a start") << u"the the"_qs << u"the"_qs << 2 << 5;
        // The search starts at the "t" of "xthe", but the "x" before it still makes that a part of
        // a word. The next "the" is at index 5, position 6.
        QTest::newRow("the letter before the start counts")
            << u"xthe the"_qs << u"the"_qs << 2 << 6;
    }
    void position_wholeWord() {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(int, start);
        QFETCH(int, position);
        QCOMPARE(SubstringFinder(what, Compare::Text, SubstringFinder::Extent::WholeWord)
                     .position(text, start),
                 position);
    }

    void cp1252_everyByte_roundTrips() {
        QByteArray all;
        // The counter is an int because a char could not reach 256 to end the loop.
        for (int b = 0; b < 256; ++b) {
            all.append(static_cast<char>(b));
        }
        QString decoded;
        // Plain char may be signed, so bytes from 0x80 up have to be cast to unsigned char before
        // they serve as values from 128 to 255.
        for (char b : all) {
            decoded.append(platform::cp1252::decode(static_cast<unsigned char>(b)));
        }
        QCOMPARE(decoded, testsupport::decodeWindows1252(all));
        QCOMPARE(decoded[0x81], QChar(0x0081));  // undefined: the C1 control of the same value
        // Getting all 256 bytes back shows that no two bytes decode to the same character.
        QCOMPARE(platform::cp1252::encode(decoded), all);
    }

    // The emoji is two UTF-16 units but gives a single question mark. The count is 2 and not 3
    // because the final "?" was in the text already and is not a replacement.
    void cp1252_unmappable_becomesOneQuestionMark() {
        qsizetype replaced = 0;
        QCOMPARE(platform::cp1252::encode(u"a\u0627b\U0001F600c?", &replaced),
                 QByteArray("a?b?c?"));
        QCOMPARE(replaced, 2);
        QVERIFY(platform::cp1252::holds(U'\u20AC') && platform::cp1252::holds(U'?'));
        QVERIFY(!platform::cp1252::holds(U'\u0131') && !platform::cp1252::holds(U'\U0001F600'));
    }
};

QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
