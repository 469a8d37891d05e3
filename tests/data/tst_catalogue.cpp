// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Module1.h"

#include <QTest>

// Checks the list of sura names that Module1 fills, and how a sura's code is cut out of an entry.
// Qt Test runs initTestCase before the other slots, and the names test depends on that, as it
// reads the shared array directly. The code test takes its entries from its own rows instead.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Module1::FillSuratNames(); }

    void suratNames_numberedOneTo114InOrder() {
        // Place 0 stays empty so that a sura's number is its index: entry 7 starts with "007. ".
        QVERIFY(Module1::SuratNames[0].isEmpty());
        for (int i = 1; i <= 114; ++i) {
            QCOMPARE(Module1::SuratNames[i].left(5),
                     QStringLiteral("%1. ").arg(i, 3, 10, QChar(u'0')));
            QVERIFY(Module1::SuratNames[i].size() >= 14 && Module1::SuratNames[i].size() <= 62);
        }
        QCOMPARE(Module1::SuratNames[1], u"001. Al-Fatiha (The Opening)"_qs);
        QCOMPARE(Module1::SuratNames[13], u"013. Ar -Ra 'd (The Thunder)"_qs);
        QCOMPARE(Module1::SuratNames[37],
                 u"037. As-Saaffat (Those Who Set The Ranks, drawn Up In Ranks)"_qs);
        QCOMPARE(Module1::SuratNames[114], u"114. Al-Nas (Mankind)"_qs);
    }

    void getSuratCode_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::newRow("first") << "001. Al-Fatiha (The Opening)"
                               << "001";
        QTest::newRow("last") << "114. Al-Nas (Mankind)"
                              << "114";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("two spaces, two digits") << "  12"
                                                << "12";
        QTest::newRow("leading spaces") << "   005. Al -Ma 'ida (The Table)"
                                        << "005";
        // Leading spaces go first, then three characters are taken, then trailing spaces go: " 7
        // " becomes "7  " and then "7". A tab counts as one of the three, as the next row shows.
        QTest::newRow("spaces after a short entry are trimmed too") << " 7  "
                                                                    << "7";
        QTest::newRow("tab is not trimmed") << "\t005."
                                            << "\t00";
    }
    void getSuratCode() {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QCOMPARE(Module1::GetSuratCode(entry), code);
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
