// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the build ships, read as the program reads it, against the quran-json file it was made
// from: nothing lost on the way, every verse there, one verse known by heart shown as it stands,
// and a common word counted alike by the command line and the search screen; words typed another
// way than the text writes them found in the same verses.
#include "FakeHooks.h"
#include "Fixture.h"
#include "SearchScreenFixture.h"
#include "data/Database.h"
#include "data/RecordScan.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds each database built beside the test program to three witnesses: the JSON it came from, the
// command line run as a process of its own, and the search screen driven in this process. The
// index is checked first for its form, its codes and the files it names. Then one data row per
// text gives the file, its source, its encoding and a word to search, and a second table pairs a
// typed spelling with the written one. The tests need the databases, translations.tsv and the
// mirvane program in the folder of the test executable.
QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

// The source's texts, key and a space before each, as records hold them.
QStringList sourceRecords(const QString& json) {
    // The source is an array of chapters, each holding an array of verses. Their order is kept,
    // because everyText compares record by record and not as a set.
    const QJsonArray chapters =
        QJsonDocument::fromJson(
            testsupport::readFile(QStringLiteral(MIRVANE_TRANSLATION_DIR) + u"/dist/" + json))
            .array();
    QStringList records;
    for (const QJsonValue& chapter : chapters) {
        const int number = chapter[u"id"].toInt();
        for (const QJsonValue& verse : chapter[u"verses"].toArray()) {
            const QJsonObject fields = verse.toObject();
            // A translation wins over a transliteration, and both win over the plain text. A
            // source that carries the Arabic beside its translation thus gives the translation,
            // and one with the Arabic alone falls through to it.
            const QString text = fields.contains(u"translation") ? fields[u"translation"].toString()
                                 : fields.contains(u"transliteration")
                                     ? fields[u"transliteration"].toString()
                                     : fields[u"text"].toString();
            // Both numbers are padded to three digits, so chapter 112, verse 1 gives "112.001 ".
            // The text is joined on after the arg calls, so that a percent sign and digit inside a
            // verse could not be taken for a placeholder.
            records.append(QStringLiteral("%1.%2 ")
                               .arg(number, 3, 10, QChar(u'0'))
                               .arg(verse[u"id"].toInt(), 3, 10, QChar(u'0')) +
                           text);
        }
    }
    return records;
}

// What the command line prints for arguments on database, with a home and runtime folder of its
// own.
QByteArray commandLine(const QString& database, const QStringList& arguments) {
    // Declared before the process, so it is destroyed after it: the folder stays until the program
    // that uses it as its home is gone.
    const QTemporaryDir home;
    QProcess process;
    // Built empty and not from the system environment, so the caller's locale, display and other
    // variables do not reach the program and cannot change what it prints.
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
    process.setProcessEnvironment(environment);
    process.start(programFolder() + u"/mirvane"_s,
                  QStringList{u"--database"_s, database} + arguments);
    // Waits at most 60 seconds. A program that cannot start or does not end in time gives an empty
    // array, which fails both comparisons in everyText and reads as a count of 0 in
    // typedOtherwise.
    return process.waitForFinished(60000) ? process.readAllStandardOutput() : QByteArray();
}

}  // namespace

class ShippedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void indexNamesEveryText();
    void everyText_data();
    void everyText();
    void typedOtherwise_data();
    void typedOtherwise();
};

void ShippedTextsTest::indexNamesEveryText() {
    const QByteArray index = testsupport::readFile(programFolder() + u"/translations.tsv");
    // The index must have no byte-order mark, which would become part of the first code, no CR,
    // which would cling to the last field, the file name, and a newline after the last line.
    QVERIFY(!index.startsWith("\xEF\xBB\xBF") && !index.contains('\r') && index.endsWith('\n'));
    QStringList codes;
    for (const QString& line : QString::fromUtf8(index).split(u'\n', Qt::SkipEmptyParts)) {
        // Empty fields are kept by this split, so two tabs in a row still count towards the six
        // and are then caught by the check for emptiness.
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 6);
        for (const QString& field : fields) {
            QVERIFY2(!field.isEmpty(), qPrintable(line));
        }
        // The sixth field is a file name relative to the program's folder.
        QVERIFY2(QFile::exists(programFolder() + u'/' + fields[5]), qPrintable(fields[5]));
        codes.append(fields[0]);
    }
    // English comes first and the other codes follow in alphabetical order. The whole list is
    // compared, so a text added, dropped, doubled or moved in the index fails here until this list
    // is changed too.
    QCOMPARE(codes, QStringList({u"en"_s, u"ar"_s, u"bn"_s, u"es"_s, u"fr"_s, u"id"_s, u"ru"_s,
                                 u"sv"_s, u"tr"_s, u"transliteration"_s, u"ur"_s, u"zh"_s}));
    QVERIFY(
        index.startsWith("en\tEnglish\tEnglish\tSaheeh International\ttanzil.net\tquran.txt\n"));
    // The newline in front ties the match to the start of a line, and the name is given as its
    // UTF-8 bytes, so a change of encoding in the index would show.
    QVERIFY(
        index.contains("\nbn\tBengali\t\xE0\xA6\xAC\xE0\xA6\xBE\xE0\xA6\x82\xE0\xA6\xB2\xE0"
                       "\xA6\xBE\tMuhiuddin Khan\ttanzil.net\tquran-bn.txt\n"));
}

void ShippedTextsTest::everyText_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("json");
    QTest::addColumn<text::Encoding>("encoding");
    // The "#" inside verses that --lossy made "＃": the damaged character references of the
    // Bengali text (see the README).
    QTest::addColumn<int>("hashes");
    QTest::addColumn<QString>("verse112_1");
    // A word as a reader types it, without the marks the text may give it.
    QTest::addColumn<QString>("word");

    using text::Encoding;
    // Words are paired with the texts by position only: the first belongs to quran.txt, the second
    // to quran-ar.txt and so on to the twelfth. A text put in the middle of the calls below needs
    // its word at the same place here, or the later rows search for a word of another language.
    const QStringList words{u"mercy"_s,
                            u"\u0627\u0644\u0631\u062d\u0645\u0646"_s,
                            u"\u0986\u09b2\u09cd\u09b2\u09be\u09b9"_s,
                            u"moises"_s,
                            u"misericorde"_s,
                            u"rahmat"_s,
                            u"\u0410\u043b\u043b\u0430\u0445"_s,
                            u"barmhartig"_s,
                            u"k\u0131yamet"_s,
                            u"rahman"_s,
                            u"\u0627\u0644\u0644\u06c1"_s,
                            u"\u5b89\u62c9"_s};
    qsizetype row = 0;
    // Captures row by reference, and each call takes one word and moves on, so the order of the
    // calls matters. The file name also serves as the name of the row.
    const auto text = [&](const char* database, const char* json, Encoding encoding,
                          const QString& verse, int hashes = 0) {
        QTest::newRow(database) << QString::fromLatin1(database) << QString::fromLatin1(json)
                                << encoding << hashes << verse << words[row++];
    };
    text("quran.txt", "quran_en.json", Encoding::Windows1252,
         u"Say, \"He is Allah, [who is] One"_s);
    // Escaped: the source puts the shadda before the fatha, an order an editor's normalisation
    // would swap, and the database must keep it as the source has it.
    text("quran-ar.txt", "quran.json", Encoding::Utf8,
         u"\u0642\u064F\u0644\u06E1 \u0647\u064F\u0648\u064E \u0671\u0644\u0644\u0651\u064E"
         u"\u0647\u064F \u0623\u064E\u062D\u064E\u062F\u064C"_s);
    // The last argument says that this source has 11 "#" in its verses; the other rows leave it at
    // 0.
    text("quran-bn.txt", "quran_bn.json", Encoding::Utf8, u"বলুন, তিনি আল্লাহ, এক"_s, 11);
    text("quran-es.txt", "quran_es.json", Encoding::Windows1252, u"Di: \"Él es Al-lah, Uno"_s);
    text("quran-fr.txt", "quran_fr.json", Encoding::Windows1252, u"Dis: «Il est Allah, Unique"_s);
    text("quran-id.txt", "quran_id.json", Encoding::Utf8,
         u"Katakanlah (Muhammad), \"Dialah Allah, Yang Maha Esa"_s);
    text("quran-ru.txt", "quran_ru.json", Encoding::Utf8, u"Скажи: «Он - Аллах Единый"_s);
    text("quran-sv.txt", "quran_sv.json", Encoding::Windows1252, u"SÄG: \"Han är Gud - En"_s);
    text("quran-tr.txt", "quran_tr.json", Encoding::Utf8, u"De ki: O Allah bir tektir"_s);
    text("quran-transliteration.txt", "quran_transliteration.json", Encoding::Windows1252,
         u"Qul huwa Allahu ahadun"_s);
    text("quran-ur.txt", "quran_ur.json", Encoding::Utf8, u"کہو، وہ اللہ ہے، یکتا"_s);
    text("quran-zh.txt", "quran_zh.json", Encoding::Utf8, u"你说：“他是安拉，是独一的主；"_s);
}

void ShippedTextsTest::everyText() {
    QFETCH(QString, database);
    QFETCH(QString, word);
    QFETCH(QString, json);
    QFETCH(text::Encoding, encoding);
    QFETCH(int, hashes);
    QFETCH(QString, verse112_1);

    const data::Database shipped(programFolder() + u'/' + database);
    QCOMPARE(shipped.encoding(), encoding);
    QStringList records;
    // Returning GoOn each time makes the scan run to the end of the file, so that records holds
    // the whole text in file order.
    data::ScanRecords(shipped, [&records](const QString& record) {
        records.append(record);
        return data::Step::GoOn;
    });
    // 6236 is the number of verses in the Quran as commonly numbered, over its 114 chapters. It
    // also bounds the comparison at the end of this test.
    QCOMPARE(records.size(), 6236);
    QVERIFY(records.contains(u"112.001 "_s + verse112_1));
    // The output is read as UTF-8 for each row, also where the database is Windows-1252: the Ä of
    // the Swedish verse must come out as two bytes though the file holds one.
    QCOMPARE(QString::fromUtf8(commandLine(shipped.path(), {u"--show"_s, u"112:1"_s})),
             u"112.001 "_s + verse112_1 + u'\n');

    // Declared before the screen so that it outlives it; the message boxes the search shows are
    // gathered here instead of waiting for a user.
    testsupport::FakeHooks hooks;
    testsupport::screens::SearchScreenFixture screen;
    screen.useDatabase(shipped.path());
    screen.screen.search(word, false);
    QVERIFY(!hooks.boxes.isEmpty());
    // The screen reports its count in the text of a message box, and the last box shown is the one
    // that is read.
    const int onScreen =
        testsupport::screens::SearchScreenDriver::matchCount(hooks.boxes.last().text);
    // Without this, a word found by neither side would pass as agreement, 0 against 0.
    QVERIFY2(onScreen > 0, qPrintable(hooks.boxes.last().text));
    // The program must print the digits and one newline and nothing else, since the bytes are
    // compared whole.
    QCOMPARE(commandLine(shipped.path(), {u"--search"_s, word, u"--count"_s}),
             QByteArray::number(onScreen) + '\n');

    QStringList expected = sourceRecords(json);
    int replaced = 0;
    for (QString& record : expected) {
        // Counted before the replacement on the next line takes the "#" away. A "#" ends a record
        // in the database, so one inside a verse would cut it in two.
        replaced += int(record.count(u'#'));
        record.replace(u'#', u'＃');
    }
    // The exact number is held, so a "#" that turns up in a newer source fails the test instead of
    // being changed unnoticed.
    QCOMPARE(replaced, hashes);
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Compared one at a time so that a failure prints the one verse that differs, with its
        // number, and not two whole lists.
        QCOMPARE(records[i], expected[i]);
    }
}

// A word typed on another keyboard or in another spelling, and the word as the text writes it.
void ShippedTextsTest::typedOtherwise_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    const auto row = [](const char* name, const char* database, const QString& typed,
                        const QString& written) {
        QTest::newRow(name) << QString::fromLatin1(database) << typed << written;
    };
    // The two words look nearly alike but differ in one code point, so the arguments must keep
    // their order: first what is typed, then what the text holds. The same is true of the other
    // Arabic-script rows.
    row("Arabic, keheh", "quran-ar.txt", u"کتاب"_s, u"كتاب"_s);
    row("Arabic, Persian yeh", "quran-ar.txt", u"الرحیم"_s, u"الرحيم"_s);
    row("Arabic, heh goal", "quran-ar.txt", u"اللہ"_s, u"الله"_s);
    row("Urdu, heh", "quran-ur.txt", u"الله"_s, u"اللہ"_s);
    row("Urdu, kaf", "quran-ur.txt", u"كتاب"_s, u"کتاب"_s);
    row("Urdu, heh before yeh barree", "quran-ur.txt", u"هے"_s, u"ہے"_s);
    row("French, oe", "quran-fr.txt", u"coeur"_s, u"cœur"_s);
    row("Turkish, dotted capital", "quran-tr.txt", u"İBRAHİM"_s, u"ibrahim"_s);
    row("Turkish, capital I of ı", "quran-tr.txt", u"Işık"_s, u"ışık"_s);
    row("Russian, ё", "quran-ru.txt", u"всё"_s, u"все"_s);
    row("Chinese, traditional", "quran-zh.txt", u"說"_s, u"说"_s);
}

void ShippedTextsTest::typedOtherwise() {
    QFETCH(QString, database);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const QString path = programFolder() + u'/' + database;
    // The written spelling is searched first and sets the count that the typed one must reach.
    const QByteArray found = commandLine(path, {u"--search"_s, written, u"--count"_s});
    // toInt passes over the newline at the end and gives 0 for empty output, so a program that
    // failed or found nothing stops the test here, before two equal failures could match.
    QVERIFY2(found.toInt() > 0, found.constData());
    QCOMPARE(commandLine(path, {u"--search"_s, typed, u"--count"_s}), found);
}

// The application object this creates is needed before the tests run: programFolder asks it for
// the path, and the search screen needs more than a console application.
QTEST_MAIN(ShippedTextsTest)
#include "tst_shippedtexts.moc"
