// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"
#include "text/Cp1252.h"
#include "text/SubstringFinder.h"
#include "text/Text.h"

#include <QRandomGenerator>
#include <QTest>

using namespace text;

// Checks the text helpers: trimming and slicing, the substring search, number reading and
// formatting, and the Windows-1252 conversion. A slot ending in _data fills a table, and Qt Test
// runs the slot of the same name once for each row of it. Positions count from 1 with 0 for no
// hit, while the start of a hit counts from 0, so one is added wherever the two meet. The two
// random tests have fixed seeds, so a failure comes back at the next run; one holds the finder
// against Qt's search, the other holds its two ways of searching against each other.
class TextTest : public QObject {
    Q_OBJECT

private slots:
    // Only the space character goes, and only at the ends: QString::trimmed would take the tabs as
    // well. QCOMPARE holds an empty and a null QString equal, so the last check does not tell
    // which of them comes back.
    void trim_onlySpaces() {
        QCOMPARE(trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
        QCOMPARE(trim(QStringLiteral("    ")), QString());
    }

    // A count past the length gives what there is, with no padding: 3 or 4 units asked of "ab"
    // give both of its units.
    void leftRight_shorterText_givesWhole() {
        QCOMPARE(left(u"ab", 3), QStringView(u"ab"));
        QCOMPARE(right(u"ab", 4), QStringView(u"ab"));
        QCOMPARE(right(u"file.txt", 4), QStringView(u".txt"));
    }

    // The expected position counts from 1: in "In the name" the word starts at index 3, so the row
    // says 4. Zero stands for no hit.
    void position_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("binary");
        QTest::addColumn<int>("position");
        QTest::newRow("exact hit") << "In the name"
                                   << "the" << true << 4;
        QTest::newRow("case differs, binary") << "THE"
                                              << "the" << true << 0;
        QTest::newRow("case differs, text") << "THE"
                                            << "the" << false << 1;
        // Folding case has to reach beyond ASCII: É pairs with é here, and Σ with σ in the next
        // row.
        QTest::newRow("non-ASCII letters, text") << u"ÉCOLE Straße"_qs << u"école"_qs << false << 1;
        QTest::newRow("greek, text") << u"ΣΟΦΙΑ"_qs << u"σοφια"_qs << false << 1;
        QTest::newRow("none") << "abc"
                              << "x" << false << 0;
        // The finder gives # no meaning of its own; it is found like any other character.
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

    // The loose reading of the case-insensitive comparison, a row for each of its rules; hitAt is
    // where in text the first hit must begin, empty when there must be none.
    void position_loose_data() {
        // hitAt gives the place as a piece of the text instead of a number, so the Arabic rows
        // need no counting. Only its start is compared: it may be longer or shorter than the real
        // hit, but its first occurrence in text must be where the hit begins.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("hitAt");
        // 1:1, 2:3, 2:26 and 2:5 of the Arabic text, 2:17 in part.
        const QString bismillah =
            u"\u0628\u0650\u0633\u06E1\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
            u"\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650 "
            u"\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650"_qs;
        // The pieces used as hitAt must match the verse unit for unit, marks and their order
        // included. position_loose looks them up exactly, and a piece it can't find gives index -1
        // and so 0, which would turn the row into one that expects no hit.
        const QString rahman =
            u"\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650"_qs;
        const QString salat =
            u"\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u064E"_qs;
        // salat is appended as the last word, so a row that names it as hitAt is sure to find it
        // in the verse.
        const QString verse2_3 =
            u"\u0671\u0644\u0651\u064E\u0630\u0650\u064A\u0646\u064E \u064A\u064F\u0624\u06E1"
            u"\u0645\u0650\u0646\u064F\u0648\u0646\u064E \u0648\u064E\u064A\u064F\u0642\u0650"
            u"\u064A\u0645\u064F\u0648\u0646\u064E "_qs +
            salat;
        // inna and anna differ in their first letter and its vowel: an alef with the hamza below
        // here, with the hamza above in anna. The hamza rows turn on that difference.
        const QString inna =
            u"\u0625\u0650\u0646\u0651\u064E \u0671\u0644\u0644\u0651\u064E\u0647\u064E"_qs;
        const QString anna =
            u"\u0623\u064E\u0646\u0651\u064E \u0671\u0644\u0644\u0651\u064E\u0647\u064E"_qs;
        const QString ala = u"\u0639\u064E\u0644\u064E\u0649\u0670"_qs;
        const QString hawlahu = u"\u062D\u064E\u0648\u06E1\u0644\u064E\u0647\u064F\u06E5"_qs;
        const auto row = [](const char* name, const QString& text, const QString& what,
                            const QString& hitAt) { QTest::newRow(name) << text << what << hitAt; };
        row("accent skipped", u"Dijo Moisés"_qs, u"moises"_qs, u"Moisés"_qs);
        // The accent is a unit of its own here, U+0301, so the hit takes one unit more of the text
        // than the search text has.
        row("accent skipped, written apart", u"Moise\u0301s"_qs, u"moises"_qs, u"Moise\u0301s"_qs);
        row("accent skipped inside", u"la miséricorde"_qs, u"misericorde"_qs, u"miséricorde"_qs);
        row("the dot of İ skipped", u"les fils d'İsrail"_qs, u"israil"_qs, u"İsrail"_qs);
        // If the dot of a typed İ counted as a mark, marks would be compared and the plain i of
        // the text would not be found.
        row("a typed İ holds no mark", u"israil"_qs, u"İsrail"_qs, u"israil"_qs);
        // The î typed here does make marks count, and even so the İ asks for no dot.
        row("a typed İ holds no mark among marks", u"ibrahîm"_qs, u"İbrahîm"_qs, u"ibrahîm"_qs);
        row("apostrophes are one", u"l'homme"_qs, u"l’homme"_qs, u"l'homme"_qs);
        // The first word matches as far as its apostrophe and fails at the h, so the hit is the
        // second word, at index 8 and position 9.
        row("apostrophes are one, other way", u"lʼhomme l‘x"_qs, u"l'x"_qs, u"l‘x"_qs);
        row("double quotes are one", u"„ja“"_qs, u"\"ja\""_qs, u"„ja“"_qs);
        // One mark in the search text is enough for marks to be compared: the bare word at
        // position 1 is passed over and the hit is at 5.
        row("a mark typed is compared", u"var vår"_qs, u"vår"_qs, u"vår"_qs);
        row("a mark typed finds no bare letter", u"var"_qs, u"vår"_qs, {});
        row("no mark typed finds both", u"vår var"_qs, u"var"_qs, u"vår"_qs);
        // й decomposes into и and a breve, but the breve is not skipped as an accent is: и must
        // not find it, in one unit or in two.
        row("Cyrillic й is one letter", u"мой"_qs, u"мои"_qs, {});
        row("Cyrillic й written apart is one letter", u"мои\u0306"_qs, u"мои"_qs, {});
        row("Cyrillic й found as itself", u"мои мой"_qs, u"мой"_qs, u"мой"_qs);
        row("Arabic marks skipped", bismillah, u"\u0628\u0633\u0645 \u0627\u0644\u0644\u0647"_qs,
            bismillah);
        // A hamza typed must be matched, one left out is not asked for. So this row and the next
        // find the same word, while the row with the hamza below finds nothing in anna.
        row("hamza typed stands on its letter", inna, u"\u0625\u0646 \u0627\u0644\u0644\u0647"_qs,
            inna);
        row("hamza of the verse may be left out", inna, u"\u0627\u0646 \u0627\u0644\u0644\u0647"_qs,
            inna);
        row("hamza above left out", anna, u"\u0627\u0646 \u0627\u0644\u0644\u0647"_qs, anna);
        row("hamza below is not above", anna, u"\u0625\u0646 \u0627\u0644\u0644\u0647"_qs, {});
        // U+FEFF is skipped in the reading, which leaves nothing to look for. The answer must be
        // no hit, not an empty match at position 1.
        row("a search text that reads as nothing finds nothing", u"a\uFEFFb"_qs, u"\uFEFF"_qs, {});
        // The first hit is the earlier of both readings', not the first reading's.
        row("dagger alef read as alef before a later hit",
            u"\u0645\u064E\u0670\u0644\u0650\u0643\u0650 \u0623\u064E"_qs, u"\u0627"_qs,
            u"\u0645"_qs);
        // A dagger alef, U+0670, can be read as nothing or as an alef. This row needs the first
        // reading and the next one the second; both must lead to the same word, at index 15 and
        // position 16.
        row("dagger alef dropped", bismillah, u"\u0627\u0644\u0631\u062D\u0645\u0646"_qs, rahman);
        row("dagger alef read as alef", bismillah, u"\u0627\u0644\u0631\u062D\u0645\u0627\u0646"_qs,
            rahman);
        // Typed with the waw that the verse writes, and in the next row with an alef in its place;
        // both must find the last word.
        row("Uthmani spelling found", verse2_3, u"\u0627\u0644\u0635\u0644\u0648\u0629"_qs, salat);
        row("everyday spelling too", verse2_3, u"\u0627\u0644\u0635\u0644\u0627\u0629"_qs, salat);
        // Yeh and alef maksura pair in one direction only: a typed yeh finds both, a typed alef
        // maksura finds only itself, as the row after next shows.
        row("typed yeh finds alef maksura", ala, u"\u0639\u0644\u064A"_qs, ala);
        row("typed alef maksura finds itself", ala, u"\u0639\u0644\u0649"_qs, ala);
        row("typed alef maksura is no yeh", u"\u0639\u0644\u064A"_qs, u"\u0639\u0644\u0649"_qs, {});
        row("small waw skipped", hawlahu, u"\u062D\u0648\u0644\u0647"_qs, hawlahu);
        row("pasted with its marks", bismillah, rahman, rahman);
        // Shadda and fatha on the same letter are swapped against the verse. The two orders are
        // canonically equivalent, so the word is still found.
        row("pasted with its marks in another order", bismillah,
            u"\u0671\u0644\u0631\u064E\u0651\u062D\u06E1\u0645\u064E\u0670\u0646\u0650"_qs, rahman);
        // The search text has U+0650 after the hah where the verse has U+06E1. With marks typed,
        // that one difference rules the word out.
        row("pasted with marks, compared", bismillah,
            u"\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u0645\u064E\u0670\u0646\u0650"_qs, {});
        // Read unit by unit, a dagger alef read as an alef stands among the marks of its letter
        // by combining class, and carries the madda of a tatweel that the other reading keeps.
        row("pasted with marks, dagger read as alef after a lower mark",
            u"\u0646\u0645\u064E\u0670\u0646"_qs, u"\u0645\u064E\u0627"_qs, u"\u0645"_qs);
        // U+0670 has a lower combining class than U+06E1, so it comes first in canonical order.
        // Read as an alef it stands between the meem and the mark, and the typed order of meem,
        // mark, alef is not met.
        row("pasted with marks, dagger read as alef before a higher mark",
            u"\u0645\u06E1\u0670\u0645"_qs, u"\u0645\u06E1\u0627"_qs, {});
        // The hit must begin at the tatweel, index 1 and so position 2, though a madda stands
        // between the dagger alef and the last letter.
        row("pasted with marks, dagger read as alef carries a madda",
            u"\u0645\u0640\u0670\u0653\u0645"_qs, u"\u0640\u0627\u0645"_qs, u"\u0640"_qs);
        // The sign takes one of the two spaces around it along; otherwise two spaces would face
        // the single one typed.
        row("a sign and its space skipped", u"\u0643\u0644 \u06DE \u0645\u0646"_qs,
            u"\u0643\u0644 \u0645\u0646"_qs, u"\u0643\u0644 \u06DE \u0645\u0646"_qs);
        row("soft hyphen skipped", u"merci\u00ADful"_qs, u"merciful"_qs, u"merci\u00ADful"_qs);
        // The Arabic script typed on a Persian or Urdu keyboard, and the Urdu text searched with an
        // Arabic one.
        row("keheh finds kaf", u"\u0643\u0650\u062A\u064E\u0670\u0628"_qs, u"\u06A9\u062A\u0628"_qs,
            u"\u0643"_qs);
        row("kaf finds keheh", u"\u06A9\u062A\u0627\u0628"_qs, u"\u0643\u062A\u0627\u0628"_qs,
            u"\u06A9"_qs);
        // The last two words of the verse start with the same six units, so hitAt has to run on to
        // U+0650. Cut any shorter, it would be found in the word before.
        row("Persian yeh finds yeh", bismillah, u"\u0627\u0644\u0631\u062D\u06CC\u0645"_qs,
            u"\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A"_qs);
        row("Persian yeh finds alef maksura", ala, u"\u0639\u0644\u06CC"_qs, ala);
        row("heh goal finds heh", bismillah, u"\u0627\u0644\u0644\u06C1"_qs,
            u"\u0671\u0644\u0644\u0651\u064E\u0647"_qs);
        row("heh finds heh goal and ae", u"\u0628\u06D5 \u0627\u0644\u0644\u06C1"_qs,
            u"\u0644\u0644\u0647"_qs, u"\u0644\u0644\u06C1"_qs);
        row("ae finds heh", u"\u0628\u0647"_qs, u"\u0628\u06D5"_qs, u"\u0628\u0647"_qs);
        row("teh marbuta goal is teh marbuta", u"\u0631\u062D\u0645\u06C3"_qs,
            u"\u0631\u062D\u0645\u0629"_qs, u"\u0631"_qs);
        row("teh marbuta goal reads as heh as teh marbuta does", u"\u0631\u062D\u0645\u06C3"_qs,
            u"\u0631\u062D\u0645\u0647"_qs, u"\u0631"_qs);
        row("yeh finds yeh barree", u"\u06C1\u06D2"_qs, u"\u0647\u064A"_qs, u"\u06C1"_qs);
        // The pairing of the row above does not hold the other way round: the first word ends in a
        // plain yeh and is passed over, so the hit is at position 4.
        row("yeh barree typed finds no yeh", u"\u0647\u064A \u0647\u06D2"_qs, u"\u06C1\u06D2"_qs,
            u"\u0647\u06D2"_qs);
        row("Arabic-Indic digit found as ASCII", u"\u06F3\u06F0\u06F9"_qs, u"309"_qs, u"\u06F3"_qs);
        // The 9 stands at index 6, so position 7 is expected; the other digits of the text must
        // not match.
        row("ASCII digit found as Arabic-Indic", u"18:25 9"_qs, u"\u06F9"_qs, u"9"_qs);
        row("Arabic-Indic digits of both kinds are one", u"\u0663"_qs, u"\u06F3"_qs, u"\u0663"_qs);
        // Letters written another way.
        row("oe finds the ligature", u"le cœur"_qs, u"coeur"_qs, u"cœur"_qs);
        row("the ligature finds oe", u"le coeur"_qs, u"cœur"_qs, u"coeur"_qs);
        row("capital ligatures", u"ŒUVRE ÆON"_qs, u"oeuvre aeon"_qs, u"ŒUVRE"_qs);
        row("ae finds the ligature", u"Cæsar"_qs, u"caesar"_qs, u"Cæsar"_qs);
        row("typed i finds dotless ı", u"ışık"_qs, u"isik"_qs, u"ışık"_qs);
        row("typed I finds dotless ı", u"ılık"_qs, u"ILIK"_qs, u"ılık"_qs);
        row("typed ı finds no i, its capital I pairs with it", u"işik ışık"_qs, u"Işık"_qs,
            u"ışık"_qs);
        row("typed ı finds a capital I in ASCII", u"ILIK"_qs, u"ılık"_qs, u"ILIK"_qs);
        row("a capital I with a madda on it pairs with no ı", u"sI\u0653k"_qs, u"s\u0131k"_qs, {});
        // Unlike й above, ё and е find each other in both directions, and also when the dots are a
        // unit of their own.
        row("ё typed finds е", u"все"_qs, u"всё"_qs, u"все"_qs);
        row("е typed finds ё", u"ещё"_qs, u"еще"_qs, u"ещё"_qs);
        row("е typed finds ё written apart", u"все\u0308"_qs, u"все"_qs, u"все"_qs);
        row("traditional Chinese finds simplified", u"你说"_qs, u"說"_qs, u"说"_qs);
        row("simplified Chinese finds traditional", u"你說"_qs, u"说"_qs, u"說"_qs);
        // Each of these characters is a surrogate pair, so the two forms have to be paired by
        // whole code points, not by units.
        row("traditional Chinese beyond the first plane", u"\U0002B4F7"_qs, u"\U0002B4A1"_qs,
            u"\U0002B4F7"_qs);
    }
    void position_loose() {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(QString, hitAt);
        const SubstringFinder finder(what, Compare::Text);
        // For "la miséricorde" the piece is found at index 3, so 4 is expected.
        const int expected = hitAt.isEmpty() ? 0 : int(text.indexOf(hitAt)) + 1;
        QCOMPARE(finder.position(text), expected);
        // The full reading, which the hits come from, reads alike where a shortcut found the first.
        const QList<SubstringFinder::Hit> hits = finder.hits(text);
        QCOMPARE(hits.isEmpty() ? 0 : int(hits.front().start) + 1, expected);
    }

    // The binary comparison stays exact, unit for unit.
    void position_binary_noLooseRules() {
        // The first word differs by its capital and its accent, so the hit is the second one, at
        // index 7 and position 8.
        QCOMPARE(SubstringFinder(u"moises"_qs, Compare::Binary).position(u"Moisés moises"_qs), 8);
        // The same letter in one unit and in two is canonically equal but not equal unit for unit.
        QCOMPARE(SubstringFinder(u"é"_qs, Compare::Binary).position(u"e\u0301"_qs), 0);
        QCOMPARE(SubstringFinder(u"l'"_qs, Compare::Binary).position(u"l’"_qs), 0);
        // Whole words still heed marks here: the first b follows a letter, the second has a c
        // after its accent, and the third, at index 8, stands alone.
        QCOMPARE(SubstringFinder(u"b"_qs, Compare::Binary, SubstringFinder::Extent::WholeWord)
                     .position(u"ab\u0301 b\u0301c b\u0301 x"_qs),
                 9);
    }

    // A hit marks the whole stretch it was read from: the marks inside it and right after its
    // last letter, not the next letter; every hit, overlapping ones too.
    void hits_coverTheirMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("binary");
        // Start and length of all hits lie in one flat list, so a single comparison also fails on
        // a hit too many or too few.
        QTest::addColumn<QList<qsizetype>>("bounds");  // start, length, start, length...
        // Five letters are typed but each hit is six units long, since it takes the accent after
        // its last letter. The s that follows in the first word stays outside.
        QTest::newRow("marks after the last letter")
            << u"Moise\u0301s y moise\u0301"_qs << u"moise"_qs << false
            << QList<qsizetype>{0, 6, 10, 6};
        // The same three letters make a hit of six units with their marks and of three without.
        QTest::newRow("Arabic marks inside and after")
            << u"\u0628\u0650\u0633\u06E1\u0645\u0650 \u0628\u0633\u0645"_qs
            << u"\u0628\u0633\u0645"_qs << false << QList<qsizetype>{0, 6, 7, 3};
        QTest::newRow("overlapping")
            << u"aAa"_qs << u"aa"_qs << false << QList<qsizetype>{0, 2, 1, 2};
        // The first hit is two letters with their accents, units 0 to 3. The second starts at the
        // middle letter and ends in a bare one, so it is three units long.
        QTest::newRow("overlapping, loose")
            << u"a\u0301a\u0301a"_qs << u"aa"_qs << false << QList<qsizetype>{0, 4, 2, 3};
        // U+1F8F folds into two letters, U+1F07 and iota: the first takes the whole character.
        QTest::newRow("the first of two letters one character folds into")
            << u"a\u1F8F\u00F3"_qs << u"\u1F07"_qs << false << QList<qsizetype>{1, 1};
        // The second hit begins inside the first: only the fallback after a whole match finds it,
        // in each of the three searches (units, ASCII folded, the loose reading's keys).
        QTest::newRow("overlapping after a fallback, binary")
            << u"abbabbbabbbbb"_qs << u"bbabbb"_qs << true << QList<qsizetype>{1, 6, 5, 6};
        // The hits cover units 1 to 6 and 5 to 10 and share the two letters at 5 and 6. A search
        // that started afresh after the first hit, at unit 7, would miss the second.
        QTest::newRow("overlapping after a fallback, folded")
            << u"aBbabbBabbbbb"_qs << u"bbabbb"_qs << false << QList<qsizetype>{1, 6, 5, 6};
        // The é at the end belongs to no hit; it puts a letter beyond ASCII into a text that
        // otherwise has none.
        QTest::newRow("overlapping after a fallback, loose")
            << u"abbabbbabbbbbé"_qs << u"bbabbb"_qs << false << QList<qsizetype>{1, 6, 5, 6};
        // In the binary comparison a hit does not take the accent that follows: the first one is a
        // single unit long and U+0301 stays outside.
        QTest::newRow("binary: as long as the search text")
            << u"e\u0301e"_qs << u"e"_qs << true << QList<qsizetype>{0, 1, 2, 1};
    }
    void hits_coverTheirMarks() {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(bool, binary);
        QFETCH(QList<qsizetype>, bounds);
        QList<qsizetype> found;
        for (const SubstringFinder::Hit& hit :
             SubstringFinder(what, binary ? Compare::Binary : Compare::Text).hits(text)) {
            found << hit.start << hit.length;
        }
        QCOMPARE(found, bounds);
    }

    // The search skips ahead eight places at a time by the pattern's first and last units, folds
    // ASCII itself and falls back on partial matches: on texts without marks it must find exactly
    // what Qt's own searches find. The alphabet holds units that fold into ASCII (KELVIN SIGN,
    // LONG S), letters beyond ASCII (U+0141, a Greek sigma) and a surrogate pair; the longer
    // needles repeat themselves past the eight places, so that a mismatch falls back mid-pattern.
    void position_agreesWithQtOnRandomTexts() {
        // Units are drawn from this string one at a time, so the two halves of the surrogate pair
        // are drawn apart: the texts hold lone surrogates as well as whole pairs.
        const QString alphabet = u"aAkKsSeE \u212A\u017F\u03A3\u0141\U0001D400"_qs;
        QRandomGenerator random(20071104);
        const auto randomText = [&](int length) {
            QString text;
            for (int i = 0; i < length; ++i) {
                text += alphabet[random.bounded(int(alphabet.size()))];
            }
            return text;
        };
        const QStringList needles{u"k"_qs,          u"Ks"_qs,         u"sAk"_qs,  u"e e"_qs,
                                  u"KKK"_qs,        u"s"_qs,          u"aAaA"_qs, u"\u03C3e"_qs,
                                  u"aaaaaaaaak"_qs, u"aAaAaAaAaAs"_qs};
        // Two rounds in three take a needle from the list, the third a random one of 1 to 6 units,
        // so the search text is never empty. The text has 0 to 59 units and may be shorter than
        // the needle.
        for (int round = 0; round < 4000; ++round) {
            const QString text = randomText(random.bounded(60));
            const QString what =
                round % 3 ? needles[round % needles.size()] : randomText(1 + random.bounded(6));
            // indexOf gives -1 for no hit, and adding one turns that into the finder's own 0.
            QCOMPARE(SubstringFinder(what, Compare::Text).position(text),
                     QStringView(text).indexOf(what, 0, Qt::CaseInsensitive) + 1);
            QCOMPARE(SubstringFinder(what, Compare::Binary).position(text),
                     QStringView(text).indexOf(what, 0, Qt::CaseSensitive) + 1);
        }
    }

    // position() reads a text unit by unit wherever each unit's reading allows it, hits() reads
    // it whole: both must give the same first hit from every start. The alphabet mixes what reads
    // alone (ASCII, accented letters, Arabic letters, marks, hamzas, dagger alefs, a sign that
    // takes the space after it) with what hangs on what stands around it (a combining accent, a
    // stroke that composes with "<", a letter that folds into two, a surrogate pair), and units
    // of the Arabic text that stand together: a dagger alef after a mark of a higher class, and a
    // tatweel with a dagger alef and a madda, which the alef would carry.
    void position_agreesWithHitsOnRandomTexts() {
        // The entries are strings, not units, so a surrogate pair or a letter with its marks goes
        // into a text whole. Drawn unit by unit, such neighbours would rarely meet.
        const QStringList alphabet{u"a"_qs,
                                   u"M"_qs,
                                   u"s"_qs,
                                   u" "_qs,
                                   u"<"_qs,
                                   u"\u00E9"_qs,
                                   u"\u00C9"_qs,
                                   u"\u0301"_qs,
                                   u"\u0338"_qs,
                                   u"\u00AD"_qs,
                                   u"\u0627"_qs,
                                   u"\u0644"_qs,
                                   u"\u0671"_qs,
                                   u"\u0647"_qs,
                                   u"\u064E"_qs,
                                   u"\u0651"_qs,
                                   u"\u0670"_qs,
                                   u"\u0654"_qs,
                                   u"\u0623"_qs,
                                   u"\u06DE"_qs,
                                   u"\u0640"_qs,
                                   u"\u1F8F"_qs,
                                   u"\U0001D400"_qs,
                                   u"\u06E1"_qs,
                                   u"\u0653"_qs,
                                   u"\u06E5"_qs,
                                   u"\u0650"_qs,
                                   u"\u0645"_qs,
                                   u"\u0645\u06E1\u0670"_qs,
                                   u"\u0640\u0670\u0653"_qs};
        // Some of these hold marks, so that marks are compared, and others none, so that they are
        // skipped: the random texts go through both ways of reading.
        const QStringList needles{u"a"_qs,
                                  u"ms"_qs,
                                  u"sMaMs"_qs,
                                  u"ssaMe"_qs,
                                  u"es"_qs,
                                  u"a<"_qs,
                                  u"e"_qs,
                                  u"\u00E9"_qs,
                                  u"\u0627\u0644"_qs,
                                  u"\u0644\u0647"_qs,
                                  u"\u0671\u0644\u0651\u064E\u0647"_qs,
                                  u"\u0644\u064E"_qs,
                                  u"\u0651\u064E"_qs,
                                  u"\u0644\u0670"_qs,
                                  u"\u0627 \u0627"_qs,
                                  u"\u0623"_qs,
                                  u"\u0640"_qs,
                                  u"\u0645\u064E\u0627"_qs,
                                  u"\u0627\u064E\u0644"_qs,
                                  u"\u0645\u06E1\u0627"_qs,
                                  u"\u0640\u06E1"_qs,
                                  u"\u06E5\u0627"_qs,
                                  u"\u0640\u0627\u0645"_qs};
        QRandomGenerator random(20270103);
        const auto randomText = [&](int length) {
            QString text;
            for (int i = 0; i < length; ++i) {
                text += alphabet[random.bounded(int(alphabet.size()))];
            }
            return text;
        };
        for (int round = 0; round < 20000; ++round) {
            QString what = needles[random.bounded(int(needles.size()))];
            QString text;
            if (round % 2 == 0) {
                // The needle itself with units put between its own: hits and near misses.
                text = randomText(random.bounded(8));
                // About one unit in three gets an alphabet entry put after it. A mark that is
                // skipped there leaves the hit standing, another letter breaks it.
                for (const QChar unit : what) {
                    text += unit + (random.bounded(3) == 0 ? randomText(1) : QString());
                }
                text += randomText(random.bounded(8));
            } else {
                text = randomText(random.bounded(24));
                // Rounds such as 3, 9 and 15 search for a piece of the text itself, which may
                // begin on a mark or cut a surrogate pair. The test for an empty text comes first
                // because bounded needs a limit above zero.
                if (round % 3 == 0 && !text.isEmpty()) {
                    what = text.mid(random.bounded(int(text.size())), 1 + random.bounded(4));
                }
            }
            const SubstringFinder finder(what, Compare::Text);
            const QList<SubstringFinder::Hit> hits = finder.hits(text);
            // The starts run to one past the end, where nothing can be found, and an empty text is
            // still asked once, at 1. Steps of 1 to 3 units keep the many rounds short and vary
            // which starts are tried.
            for (qsizetype start = 1; start <= text.size() + 1; start += 1 + random.bounded(3)) {
                // start counts from 1 and hit.start from 0, hence the minus one. The first match
                // is the earliest hit only because hits() lists them in the order of their starts.
                const auto later = std::find_if(hits.cbegin(), hits.cend(), [&](const auto& hit) {
                    return hit.start >= start - 1;
                });
                QCOMPARE(finder.position(text, start), later == hits.cend() ? 0 : later->start + 1);
            }
        }
    }

    // The third column is read only for texts that are numbers; it is left empty for the others.
    void numeric_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("20") << "20" << true << "020";
        QTest::newRow("7") << "7" << true << "007";
        QTest::newRow("07") << "07" << true << "007";
        QTest::newRow("7.5 rounds up") << "7.5" << true << "008";
        // A half goes away from zero on both sides. Rounding halves to even would give 002 here.
        QTest::newRow("2.5 away from zero") << "2.5" << true << "003";
        QTest::newRow("-2.5 away from zero") << "-2.5" << true << "-003";
        QTest::newRow("1e2") << "1e2" << true << "100";
        // Three digits are the least width, not a limit: a longer number keeps all its digits.
        QTest::newRow("1e3") << "1e3" << true << "1000";
        QTest::newRow("0") << "0" << true << "000";
        // The minus sign stands before the three digits and is not one of them.
        QTest::newRow("-1") << "-1" << true << "-001";
        QTest::newRow("+5") << "+5" << true << "005";
        QTest::newRow("surrounding spaces") << " 7 " << true << "007";
        QTest::newRow(".5") << ".5" << true << "001";
        QTest::newRow("5.") << "5." << true << "005";
        // What rounds to zero loses its sign, so the result is not -000.
        QTest::newRow("-0.4 is zero") << "-0.4" << true << "000";
        QTest::newRow("999") << "999" << true << "999";
        QTest::newRow("abc") << "abc" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("spaces") << "   " << false << "";
        QTest::newRow("sign alone") << "-" << false << "";
        QTest::newRow("point alone") << "." << false << "";
        // A comma is refused both as the decimal sign and, in the next row, between thousands:
        // only a point is read.
        QTest::newRow("comma decimal") << "7,5" << false << "";
        QTest::newRow("thousands") << "1,000" << false << "";
        QTest::newRow("hex") << "&H1F" << false << "";
        QTest::newRow("currency") << "$5" << false << "";
        // Spaces around a number are let through, as the row with " 7 " shows, but a tab is not.
        QTest::newRow("tab") << "\t5" << false << "";
        QTest::newRow("inner space") << "1 2" << false << "";
        QTest::newRow("inf") << "inf" << false << "";
        QTest::newRow("overflow") << "1e999" << false << "";
        QTest::newRow("exponent without digits") << "1e" << false << "";
    }
    void numeric() {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(QString, formatted);
        QCOMPARE(isNumeric(text), numeric);
        // No result is laid down for a text that is not a number, so format000 is not called on
        // one.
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
        // The letters also stand inside the first word, at index 1, with a letter on either side;
        // the search has to go on from there to index 6.
        QTest::newRow("second word") << u"other the"_qs << u"the"_qs << 1 << 7;
        QTest::newRow("inside words only") << u"them other"_qs << u"the"_qs << 1 << 0;
        QTest::newRow("before punctuation") << u"then the,"_qs << u"the"_qs << 1 << 6;
        QTest::newRow("any case") << u"THE end"_qs << u"the"_qs << 1 << 1;
        // The é after the match is a letter too, so the word has not ended. A test for ASCII
        // letters alone would report 1.
        QTest::newRow("before a letter beyond ASCII") << u"café"_qs << u"caf"_qs << 1 << 0;
        QTest::newRow("letters beyond ASCII, any case")
            << u"ÉCOLE, école"_qs << u"école"_qs << 1 << 1;
        // A digit before the first and a digit after the second rule both out, which leaves the
        // third, at index 10.
        QTest::newRow("digits are word characters") << u"2the the2 the"_qs << u"the"_qs << 1 << 11;
        // This is where a word differs from the \b of a regular expression, which counts the
        // underscore as part of the word.
        QTest::newRow("underscore is not") << u"_the_"_qs << u"the"_qs << 1 << 2;
        // The letter before the first a is a surrogate pair, and its second half alone is no
        // letter. Only the whole code point shows that this a is inside a word, so the hit is the
        // one at index 4.
        QTest::newRow("a letter beyond the first plane") << u"𝐀a a"_qs << u"a"_qs << 1 << 5;
        // The unit before the match is a mark, but it belongs to the first letter of the word, so
        // the match begins inside that word.
        QTest::newRow("a mark is part of the letter before it")
            << u"\u0628\u0650\u0633\u06E1\u0645\u0650"_qs << u"\u0633\u0645"_qs << 1 << 0;
        QTest::newRow("the marks after a word are part of it")
            << u"\u0628\u0650\u0633\u06E1\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650"_qs
            << u"\u0628\u0633\u0645"_qs << 1 << 1;
        // The accent after the e does not end the first word, since an s follows it. In the second
        // the text ends after the accent, so the hit is at index 8.
        QTest::newRow("a word goes on past an accent")
            << u"Moise\u0301s moise\u0301"_qs << u"moise"_qs << 1 << 9;
        QTest::newRow("from a start") << u"the the"_qs << u"the"_qs << 2 << 5;
        // The search begins on the t at index 1 and must still see the x before it. Cutting the
        // text at the start would wrongly give 2.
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
        // The counter is an int because one of type unsigned char could never reach 256 and the
        // loop would not end.
        for (int b = 0; b < 256; ++b) {
            all.append(static_cast<char>(b));
        }
        QString decoded;
        // Plain char may be signed, so bytes from 0x80 up can be negative here; the cast brings
        // them back to 128 to 255.
        for (char b : all) {
            decoded.append(text::decodeCp1252(static_cast<unsigned char>(b)));
        }
        // The expected text comes from a decoder of the test support, so a wrong entry shows even
        // if encoding and decoding agree on it.
        QCOMPARE(decoded, testsupport::decodeWindows1252(all));
        QCOMPARE(decoded[0x81], QChar(0x0081));  // undefined: the C1 control of the same value
        // The way back gives the same bytes only if no two of them decode to the same character,
        // the undefined ones included.
        QCOMPARE(text::encodeCp1252(decoded), all);
    }

    void cp1252_unmappable_becomesOneQuestionMark() {
        qsizetype replaced = 0;
        // The emoji is two UTF-16 units but gives one question mark. The question mark at the end
        // was in the text already, so the count is 2 and not 3.
        QCOMPARE(text::encodeCp1252(u"a\u0627b\U0001F600c?", &replaced), QByteArray("a?b?c?"));
        QCOMPARE(replaced, 2);
        // The euro sign lies far above 0xFF and is still held, so a test of the code point against
        // 255 would not do.
        QVERIFY(text::cp1252Holds(U'\u20AC') && text::cp1252Holds(U'?'));
        QVERIFY(!text::cp1252Holds(U'\u0131') && !text::cp1252Holds(U'\U0001F600'));
    }
};

// The tests run under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
