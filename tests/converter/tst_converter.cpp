// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString err;
};

// Its private folder goes in runtime, a temporary folder of its own by default, never in the user's
// runtime folder or home.
Run runTool(const QStringList& arguments, const QString& runtime = {}) {
    static const QTemporaryDir ownRuntime;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.isEmpty() ? ownRuntime.path() : runtime);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QURANCONV_PATH), arguments);
    if (!process.waitForFinished(60000)) {
        qFatal("quranconv did not finish");
    }
    return {process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A database written before the run; a refused run must leave it as it was.
const QByteArray kOldDatabase = QByteArrayLiteral("001.001 old text#");

}  // namespace

class ConverterTest : public QObject {
    Q_OBJECT

private slots:
    void convertsOrRefuses_data();
    void convertsOrRefuses();
    void lossyReplacesAndCounts();
    void refusesUnreadableInput();
    void privateFolderOnlyForARewriteInPlace();
    void defaultDatabaseHoldsEveryVerse();
};

void ConverterTest::convertsOrRefuses_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("database");
    // Empty when the input converts; otherwise what stderr must say, naming the place.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("keys padded, file order, verses counted per chapter")
        << QByteArray(
               R"([{"id":1,"name":"x","verses":[{"id":1,"text":"t","translation":"A"},)"
               R"({"id":7,"translation":"B"}]},{"id":114,"verses":[{"id":6,"translation":"C"}]}])")
        << QByteArray("001.001 A#001.007 B#114.006 C#") << QString();
    QTest::newRow("highest numbers the key holds")
        << QByteArray(R"([{"id":999,"verses":[{"id":999,"translation":"x"}]}])")
        << QByteArray("999.999 x#") << QString();
    QTest::newRow("line breaks kept as they are")
        << QByteArray(R"([{"id":3,"verses":[{"id":4,"translation":"a\nb\r\nc"}]}])")
        << QByteArray("003.004 a\nb\r\nc#") << QString();
    QTest::newRow("Windows-1252")
        << QByteArray(R"([{"id":1,"verses":[{"id":1,"translation":"caf\u00e9 \u2014 \u201cq\u201d )"
                      R"(\u20ac? \u0081."}]}])")
        << QByteArray("001.001 caf\xe9 \x97 \x93q\x94 \x80? \x81.#") << QString();
    QTest::newRow("no chapters") << QByteArray("[]") << QByteArray() << QString();

    const auto refused = [](const char* name, const char* json, const char* refusal) {
        QTest::newRow(name) << QByteArray(json) << QByteArray() << QString::fromUtf8(refusal);
    };
    refused(
        "# in a later verse",
        R"([{"id":1,"verses":[{"id":1,"translation":"fine"}]},)"
        R"({"id":2,"verses":[{"id":254,"translation":"ok"},{"id":255,"translation":"a # b"}]}])",
        "chapter 2, verse 255: the translation holds a \"#\"");
    refused("verse id missing",
            R"([{"id":2,"verses":[{"id":1,"translation":"a"},{"translation":"b"}]}])",
            "chapter 2, verse at position 2:");
    refused("verse id a string", R"([{"id":2,"verses":[{"id":"1","translation":"a"}]}])",
            "chapter 2, verse at position 1:");
    refused("verse not an object", R"([{"id":2,"verses":[7]}])", "chapter 2, verse at position 1:");
    refused("chapter id missing",
            R"([{"id":1,"verses":[]},{"verses":[{"id":1,"translation":"a"}]}])",
            "chapter at position 2:");
    refused("chapter id a string", R"([{"id":"1","verses":[]}])", "chapter at position 1:");
    refused("chapter not an object", R"([[]])", "chapter at position 1:");
    refused("chapter 0", R"([{"id":0,"verses":[{"id":1,"translation":"a"}]}])", "chapter 0:");
    refused("chapter 1000", R"([{"id":1000,"verses":[{"id":1,"translation":"a"}]}])",
            "chapter 1000:");
    refused("verse 1000", R"([{"id":1,"verses":[{"id":1000,"translation":"a"}]}])",
            "chapter 1, verse 1000:");
    refused("verse not a whole number", R"([{"id":1,"verses":[{"id":1.5,"translation":"a"}]}])",
            "chapter 1, verse 1.5:");
    refused("translation missing", R"([{"id":1,"verses":[{"id":1,"text":"a"}]}])",
            "chapter 1, verse 1: the translation is missing");
    refused("translation not text", R"([{"id":1,"verses":[{"id":1,"translation":5}]}])",
            "chapter 1, verse 1: the translation is missing");
    refused("verses not an array", R"([{"id":1,"verses":{"id":1,"translation":"a"}}])",
            "chapter 1:");
    refused("verses missing", R"([{"id":1}])", "chapter 1:");
    refused("chapters out of order", R"([{"id":3,"verses":[]},{"id":2,"verses":[]}])",
            "chapter 2: out of order");
    refused("chapter twice", R"([{"id":2,"verses":[]},{"id":2,"verses":[]}])",
            "chapter 2: out of order");
    refused("verses out of order",
            R"([{"id":1,"verses":[{"id":1,"translation":"a"},{"id":3,"translation":"b"},)"
            R"({"id":2,"translation":"c"}]}])",
            "chapter 1, verse 2: out of order");
    refused("verse twice",
            R"([{"id":1,"verses":[{"id":1,"translation":"a"},{"id":1,"translation":"b"}]}])",
            "chapter 1, verse 1: out of order");
    refused(
        "a letter Windows-1252 lacks",
        R"([{"id":1,"verses":[{"id":1,"translation":"ok"},{"id":2,"translation":"Ba\u0131"}]}])",
        "quranconv: chapter 1, verse 2: \"\u0131\" (U+0131) is not in Windows-1252\n");
    refused("a character beyond the first plane",
            R"([{"id":3,"verses":[{"id":9,"translation":"a \ud83d\ude00"}]}])",
            "quranconv: chapter 3, verse 9: \"\U0001F600\" (U+1F600) is not in Windows-1252\n");
    refused("top level not an array", R"({"id":1,"verses":[]})", "not a JSON array");
    refused("invalid JSON", R"([{"id":1,"verses":[)", "not valid JSON");
}

void ConverterTest::convertsOrRefuses() {
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, database);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = testsupport::writeFile(dir.filePath(u"input.json"_s), json);
    const QString existing = testsupport::writeFile(dir.filePath(u"quran.txt"_s), kOldDatabase);
    const QString fresh = dir.filePath(u"fresh.txt"_s);

    const Run replacing = runTool({input, existing});
    const Run creating = runTool({input, fresh});
    for (const Run& run : {replacing, creating}) {
        QCOMPARE(run.status, QProcess::NormalExit);
        if (refusal.isEmpty()) {
            QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.err));
        } else {
            QVERIFY(run.exitCode != 0);
            QVERIFY2(run.err.startsWith(u"quranconv: "_s) && run.err.contains(refusal),
                     qPrintable(run.err));
        }
    }
    if (refusal.isEmpty()) {
        QCOMPARE(testsupport::readFile(existing), database);
        QCOMPARE(testsupport::readFile(fresh), database);
        QCOMPARE(entries(dir.path()),
                 QStringList({u"fresh.txt"_s, u"input.json"_s, u"quran.txt"_s}));
    } else {
        QCOMPARE(testsupport::readFile(existing), kOldDatabase);
        QCOMPARE(entries(dir.path()), QStringList({u"input.json"_s, u"quran.txt"_s}));
    }
}

// With --lossy, what Windows-1252 cannot hold becomes "?", and stderr says how much did.
void ConverterTest::lossyReplacesAndCounts() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input =
        testsupport::writeFile(dir.filePath(u"input.json"_s),
                               R"([{"id":1,"verses":[{"id":1,"translation":"Ba\u0131 \u0627 ?"},)"
                               R"({"id":2,"translation":"\ud83d\ude00 caf\u00e9"}]}])");
    const QString output = testsupport::writeFile(dir.filePath(u"quran.txt"_s), kOldDatabase);
    const Run run = runTool({u"--lossy"_s, input, output});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err,
             u"quranconv: replaced 3 characters that Windows-1252 cannot hold with \"?\"\n"_s);
    QCOMPARE(testsupport::readFile(output), QByteArray("001.001 Ba? ? ?#001.002 ? caf\xe9#"));
}

void ConverterTest::refusesUnreadableInput() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(u"missing.json"_s);
    const QString existing = testsupport::writeFile(dir.filePath(u"quran.txt"_s), kOldDatabase);

    const Run run = runTool({missing, existing});
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains(missing), qPrintable(run.err));
    QCOMPARE(testsupport::readFile(existing), kOldDatabase);
    QCOMPARE(entries(dir.path()), QStringList({u"quran.txt"_s}));
}

// A new database, or one replaced by a rename, needs no backup: the user's private folder is made
// only when the old one must be written over in place (it has a second name), and the copy of its
// old text is gone once the new text is whole.
void ConverterTest::privateFolderOnlyForARewriteInPlace() {
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QVERIFY(dir.isValid() && runtime.isValid());
    const auto json = [](const char* text) -> QByteArray {
        return QByteArray(R"([{"id":1,"verses":[{"id":1,"translation":")") + text + R"("}]}])";
    };
    const QString first = testsupport::writeFile(dir.filePath(u"first.json"_s), json("first"));
    const QString second = testsupport::writeFile(dir.filePath(u"second.json"_s), json("second"));
    const QString output = dir.filePath(u"quran.txt"_s);

    QCOMPARE(runTool({first, output}, runtime.path()).exitCode, 0);
    QCOMPARE(runTool({second, output}, runtime.path()).exitCode, 0);
    QCOMPARE(testsupport::readFile(output), QByteArray("001.001 second#"));
    QCOMPARE(entries(runtime.path()), QStringList());

    const QString otherName = dir.filePath(u"other-name.txt"_s);
    QCOMPARE(
        ::link(QFile::encodeName(output).constData(), QFile::encodeName(otherName).constData()), 0);
    QCOMPARE(runTool({first, output}, runtime.path()).exitCode, 0);
    QCOMPARE(testsupport::readFile(otherName), QByteArray("001.001 first#"));
    QCOMPARE(entries(runtime.path()), QStringList({u"mirvane"_s}));
    QCOMPARE(entries(runtime.filePath(u"mirvane"_s)), QStringList());
}

void ConverterTest::defaultDatabaseHoldsEveryVerse() {
    const QString path = QCoreApplication::applicationDirPath() + u"/quran.txt";
    const QByteArray bytes = testsupport::readFile(path);
    QVERIFY2(bytes.endsWith('#'), qPrintable(path));
    QList<QByteArray> records = bytes.split('#');
    records.removeLast();  // the empty piece after the last "#"
    QCOMPARE(records.size(), 6236);
    QVERIFY(records.first().startsWith("001.001 In the name of Allah"));

    static const QRegularExpression key(QStringLiteral("^\\d{3}\\.\\d{3} \\S"));
    QByteArray previous;
    for (const QByteArray& record : std::as_const(records)) {
        // A line break between records would come before the key of the next one.
        QVERIFY2(key.match(QString::fromLatin1(record.left(9))).hasMatch(),
                 record.left(40).constData());
        const QByteArray current = record.left(7);
        QVERIFY2(current > previous, current.constData());
        previous = current;
    }
    QCOMPARE(previous, QByteArray("114.006"));
}

QTEST_GUILESS_MAIN(ConverterTest)
#include "tst_converter.moc"
