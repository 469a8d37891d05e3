// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxText.h"
#include "FakeHooks.h"
#include "ReaderFixture.h"
#include "data/Module1.h"
#include "widgets/RichTextBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

using testsupport::describe;
using testsupport::screens::ReaderFixture;

namespace {

// The program's own database, which the build puts beside every executable.
QString realDatabase() {
    // A function and not a constant, because applicationDirPath() needs the application object,
    // which does not exist yet when constants at namespace level are set up.
    return QCoreApplication::applicationDirPath() + u"/quran.txt";
}

}  // namespace

// Runs the reader against the full database to check real record counts and texts, where made-up
// records could hide a difference in format. Each test points the fixture at that file before its
// request, then reads the screen and the recorded boxes and yields.
class ReaderQuranTest : public QObject {
    Q_OBJECT

private slots:
    void wholeSurat_data();
    void wholeSurat();
    void ayatOfTheThrone();
};

void ReaderQuranTest::wholeSurat_data() {
    QTest::addColumn<int>("surat");
    QTest::addColumn<int>("ayats");
    QTest::addColumn<int>("yields");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");

    QTest::newRow("first surat, stopped by the second")
        << 1 << 7 << 0
        << "001.001 In the name of Allah, the Entirely Merciful, the Especially Merciful"
        << "or of those who are astray";
    // The 7 records of the first surat, the 286 of this one and the one that stops it make 294, so
    // yields come at 100 and 200.
    QTest::newRow("second surat, 294 records read") << 2 << 286 << 2 << "002.001 Alif, Lam, Meem"
                                                    << "the disbelieving people";
    // Nothing follows this surat to stop it, so the scan runs to the end of the file; 62 yields
    // mean between 6200 and 6299 records.
    QTest::newRow("last surat, the whole file read")
        << 114 << 6 << 62 << "114.001 Say, \"I seek refuge in the Lord of mankind"
        << "114.006 From among the jinn and mankind";
}

void ReaderQuranTest::wholeSurat() {
    QFETCH(int, surat);
    QFETCH(int, ayats);
    QFETCH(int, yields);
    QFETCH(QString, opening);
    QFETCH(QString, closing);

    testsupport::FakeHooks hooks;
    ReaderFixture fixture;
    fixture.useDatabase(realDatabase());
    fixture.screen.showSurat(surat);

    // The table is indexed by surat number, and each entry begins with the three-digit code used
    // in the record keys.
    const QString entry = Module1::SuratNames[surat];
    const QString shown = fixture.screen.results()->text();
    QVERIFY2(shown.startsWith(u"\r\n\r\n" + opening), qPrintable(shown.left(200)));
    QVERIFY2(shown.endsWith(closing + u"\r\n"), qPrintable(shown.right(200)));
    // Each ayat is preceded by a blank line, and the single line break at the end adds none, so
    // the blank lines count the ayats.
    QCOMPARE(shown.count(QStringLiteral("\r\n\r\n")), ayats);
    const QString code = entry.left(3);
    // The same count with the surat's code attached shows that no record of another surat slipped
    // in.
    QCOMPARE(shown.count(u"\r\n\r\n" + code + u'.'), ayats);
    QCOMPARE(fixture.screen.status()->text(), entry + u"  |  Ayats : " + QString::number(ayats));
    QCOMPARE(describe(hooks.boxes),
             QStringList{u"Mirvane. | information | \"" + entry + u"\" has been displayed !"});
    QCOMPARE(hooks.yields, yields);
}

void ReaderQuranTest::ayatOfTheThrone() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture;
    fixture.useDatabase(realDatabase());
    fixture.screen.showAyat(2, QStringLiteral("255"));

    const QString shown = fixture.screen.results()->text();
    // An ayat is shown without the blank line that a surat display puts before each record.
    QVERIFY2(shown.startsWith(u"002.255 Allah - there is no deity except Him, the Ever-Living"),
             qPrintable(shown));
    QVERIFY(shown.endsWith(u"And He is the Most High, the Most Great"));
    QVERIFY(!shown.contains(u'#'));
    QCOMPARE(fixture.screen.status()->text(), QStringLiteral("Done ... "));
    QVERIFY(hooks.boxes.isEmpty());
    // The record is number 262 in the file, 7 and then 255, so the scan passes 100 and 200.
    QCOMPARE(hooks.yields, 2);
}

QTEST_MAIN(ReaderQuranTest)
#include "tst_readerquran.moc"
