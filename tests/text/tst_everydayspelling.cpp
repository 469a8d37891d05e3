// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/EverydaySpelling.h"
#include "text/FoldedText.h"
#include "text/LetterRun.h"
#include "text/SubstringFinder.h"

#include <QTest>

using namespace text;

namespace {

// The letters a finder's hits mark in text, each as the text shows it.
QStringList marked(const SubstringFinder& finder, const QString& text) {
    QStringList shown;
    for (const SubstringFinder::Hit& hit : finder.hits(text)) {
        shown << text.mid(hit.start, hit.length);
    }
    return shown;
}

}  // namespace

class EverydaySpellingTest : public QObject {
    Q_OBJECT

private slots:
    // Words of the Arabic text, each searched as a reader spells it every day; `shown` is what
    // the hits must mark, in order, none where nothing may be found.
    void hits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("shown");
        const auto row = [](const char* name, const QString& text, const QString& what,
                            const QStringList& shown) {
            QTest::newRow(name) << text << what << shown;
        };
        const QString salat = u"ٱلصَّلَوٰةَ"_qs;
        row("tatweel, hamza and alef", u"فَـَٔامِنُواْ بِٱللَّهِ"_qs, u"فآمنوا"_qs, {u"فَـَٔامِنُواْ"_qs});
        row("tatweel dropped before a small yeh", u"إِبۡرَٰهِـۧمَ"_qs, u"إبراهيم"_qs, {u"إِبۡرَٰهِـۧمَ"_qs});
        row("waw and dagger before teh marbuta", u"وَأَقِيمُواْ "_qs + salat, u"الصلاة"_qs, {salat});
        row("waw and dagger before the end", u"ٱلۡحَيَوٰةِ"_qs, u"الحياة"_qs, {u"ٱلۡحَيَوٰةِ"_qs});
        row("waw and dagger before a teh stays", u"ٱلسَّمَٰوَٰتِ"_qs, u"السمات"_qs, {});
        row("waw and dagger before a teh, written", u"ٱلسَّمَٰوَٰتِ"_qs, u"السماوات"_qs, {u"ٱلسَّمَٰوَٰتِ"_qs});
        row("vocative, a word of its own", u"۞يَـٰٓأَيُّهَا ٱلنَّاسُ"_qs, u"يا أيها الناس"_qs,
            {u"يَـٰٓأَيُّهَا ٱلنَّاسُ"_qs});
        row("vocative before tatweel, hamza and alef", u"يَـٰٓـَٔادَمُ"_qs, u"يا آدم"_qs, {u"يَـٰٓـَٔادَمُ"_qs});
        row("vocative only at a word's start", u"فَيَـٰٓأَيُّهَا"_qs, u"يا أيها"_qs, {});
        row("hamza on the line and alef", u"ٱلۡقُرۡءَانَ"_qs, u"القرآن"_qs, {u"ٱلۡقُرۡءَانَ"_qs});
        row("hamza, tanween and alef stay", u"سُوٓءًا"_qs, u"سوآ"_qs, {});
        row("hamza, tanween and alef, written", u"سُوٓءًا"_qs, u"سوءا"_qs, {u"سُوٓءًا"_qs});
        row("doubled alef after the waw rule", u"ٱلرِّبَوٰاْ"_qs, u"الربا"_qs, {u"ٱلرِّبَوٰاْ"_qs});
        row("doubled alef with a hamza", u"لَأَاْذۡبَحَنَّهُۥٓ"_qs, u"لأذبحنه"_qs, {u"لَأَاْذۡبَحَنَّهُۥٓ"_qs});
        row("a phrase across changed words", u"يَـٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُوٓاْ ءَامِنُواْ بِٱللَّهِ وَرَسُولِهِۦ"_qs,
            u"آمنوا بالله ورسوله"_qs, {u"ءَامِنُواْ بِٱللَّهِ وَرَسُولِهِۦ"_qs});
        row("the written spelling still found", salat, u"الصلوة"_qs, {salat});
        row("what both readings find is one hit", salat, u"ال"_qs, {u"ٱل"_qs});
        row("hits of both readings in order", u"ٱلۡقُرۡءَانَ قرآن"_qs, u"قرآن"_qs,
            {u"قُرۡءَانَ"_qs, u"قرآن"_qs});
    }
    void hits() {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(QStringList, shown);
        const SubstringFinder finder(what, Compare::Text);
        QCOMPARE(marked(finder, text), shown);
        QCOMPARE(finder.position(text), shown.isEmpty() ? 0 : text.indexOf(shown.front()) + 1);
    }

    // A whole word of the everyday reading is one of its words, the vocative's two among them.
    void hits_wholeWords() {
        const QString text = u"يَـٰٓأَيُّهَا ٱلصَّلَوٰةَ"_qs;
        const auto words = [&](const QString& what) {
            return marked(SubstringFinder(what, Compare::Text, SubstringFinder::Extent::WholeWord),
                          text);
        };
        QCOMPARE(words(u"أيها"_qs), QStringList{u"أَيُّهَا"_qs});
        QCOMPARE(words(u"الصلاة"_qs), QStringList{u"ٱلصَّلَوٰةَ"_qs});
        QCOMPARE(words(u"الصلا"_qs), QStringList());
    }

    // A verse is read in everyday spelling only where it holds the letters of the search text's
    // longest run without alef, yeh or space, whatever the loose reading skips between them.
    void letterRun_letsThroughWhatTheReadingSkips_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stands");
        QTest::newRow("marks between") << u"الصلاة"_qs << u"ٱلصَّلَوٰةِ"_qs << true;
        QTest::newRow("another word") << u"الصلاة"_qs << u"ٱلصَّبۡرِ"_qs << false;
        QTest::newRow("in another order") << u"الصلاة"_qs << u"صَلِّ"_qs << false;
        QTest::newRow("a tatweel and dagger between, marks typed")
            << u"ٱلرَّحۡمَٰنِ"_qs << u"ٱلرَّحۡمَـٰنِ"_qs << true;
        QTest::newRow("a sign and its space between") << u"كلمن"_qs << u"كل۞ من"_qs << true;
        QTest::newRow("from another keyboard") << u"کتاب"_qs << u"كِتَٰبٌ"_qs << true;
    }
    void letterRun_letsThroughWhatTheReadingSkips() {
        QFETCH(QString, what);
        QFETCH(QString, text);
        QFETCH(bool, stands);
        FoldedText typed;
        typed.read(what, FoldedText::Rules());
        const std::optional<LetterRun> run = LetterRun::of(typed.keys(), typed.rulesForSearched());
        QVERIFY(run);
        QCOMPARE(run->standsIn(text), stands);
    }

    // Each changed word is searched with as many words on either side as the search text
    // holds spaces, and no more, from the space before them, which the marks after it stand on.
    void nextChange_widensByTheSearchTextsWords() {
        const QString text = u"a b ٱلصَّلَوٰةَ c d"_qs;
        const auto change = [&](qsizetype words) {
            const auto found = EverydaySpelling::nextChange(text, 0, words, false);
            return found ? text.mid(found->start, found->end - found->start) : QString();
        };
        QCOMPARE(change(0), u" ٱلصَّلَوٰةَ"_qs);
        QCOMPARE(change(1), u" b ٱلصَّلَوٰةَ c"_qs);
        QCOMPARE(change(5), text);
        QVERIFY(!EverydaySpelling::nextChange(u"ٱلرَّحۡمَٰنِ"_qs, 0, 0, false));
    }
};

QTEST_APPLESS_MAIN(EverydaySpellingTest)
#include "tst_everydayspelling.moc"
