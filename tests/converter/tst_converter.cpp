// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Its private folder goes in runtime, a temporary folder of its own by default, never in the user's
// runtime folder or home. prepare runs in the child just before the tool starts.
Run runTool(const QStringList& arguments, const QString& runtime = {},
            const std::function<void()>& prepare = {}) {
    static const QTemporaryDir ownRuntime;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.isEmpty() ? ownRuntime.path() : runtime);
    process.setProcessEnvironment(environment);
    if (prepare) {
        process.setChildProcessModifier(prepare);
    }
    process.start(QStringLiteral(QURANCONV_PATH), arguments);
    if (!process.waitForFinished(60000)) {
        qFatal("quranconv did not finish");
    }
    return {process.exitStatus(), process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray oneVerse(const QByteArray& text) {
    return R"([{"id":1,"verses":[{"id":1,"translation":")" + text + R"("}]}])";
}

// text with UTF-16's byte-order mark, in either order of bytes.
QByteArray utf16(const QByteArray& text, QStringEncoder::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(text));
}

// A database written before the run; a refused run must leave it as it was.
const QByteArray kOldDatabase = QByteArrayLiteral("001.001 old text#");
const QByteArray kMark = QByteArrayLiteral("\xEF\xBB\xBF");

}  // namespace

class ConverterTest : public QObject {
    Q_OBJECT

private slots:
    void convertsOrRefuses_data();
    void convertsOrRefuses();
    void lossyReplacesAndCounts_data();
    void lossyReplacesAndCounts();
    void refusesUnreadableInput();
    void refusesTargets_data();
    void refusesTargets();
    void signalDuringTheWriteLeavesTheTarget_data();
    void signalDuringTheWriteLeavesTheTarget();
    void commandLine_data();
    void commandLine();
    void signalOnceTheWriteBegan_data();
    void signalOnceTheWriteBegan();
    void noBackupLeftAndNoPrivateFolder();
    void defaultDatabaseHoldsEveryVerse();
};

void ConverterTest::convertsOrRefuses_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("database");
    // Empty when the input converts; otherwise what stderr must say, naming the place.
    QTest::addColumn<QString>("refusal");

    const auto converts = [](const char* name, const QByteArray& input, const QByteArray& database,
                             const QStringList& options = {}) {
        QTest::newRow(name) << options << input << database << QString();
    };
    const auto refused = [](const char* name, const QByteArray& input, const char* refusal,
                            const QStringList& options = {}) {
        QTest::newRow(name) << options << input << QByteArray() << QString::fromUtf8(refusal);
    };
    converts("keys padded, file order, verses counted per chapter",
             R"([{"id":1,"name":"x","verses":[{"id":1,"text":"t","translation":"A"},)"
             R"({"id":7,"translation":"B"}]},{"id":114,"verses":[{"id":6,"translation":"C"}]}])",
             "001.001 A#001.007 B#114.006 C#");
    converts("highest numbers the key holds",
             R"([{"id":114,"verses":[{"id":999,"translation":"x"}]}])", "114.999 x#");
    converts("line breaks and tabs kept as they are",
             R"([{"id":3,"verses":[{"id":4,"translation":"a\nb\r\nc\td\u0009e"}]}])",
             "003.004 a\nb\r\nc\td\te#");
    converts("Windows-1252 when every character fits",
             oneVerse(R"(caf\u00e9 \u2014 \u201cq\u201d \u20ac? .)"),
             "001.001 caf\xe9 \x97 \x93q\x94 \x80? .#");
    converts("UTF-8 with its mark when one does not, a text's own mark dropped",
             "[{\"id\":1,\"verses\":[{\"id\":1,\"translation\":\"\xEF\xBB\xBF"
             R"(caf\u00e9"},)"
             R"({"id":2,"translation":"Ba\u0131 \ud83d\ude00"}]}])",
             kMark + "001.001 caf\xC3\xA9#001.002 Ba\xC4\xB1 \xF0\x9F\x98\x80#");
    converts("UTF-8 when asked", oneVerse("plain"), kMark + "001.001 plain#",
             {u"--encoding"_s, u"utf-8"_s});
    converts("the transliteration's field found by itself",
             R"([{"id":1,"verses":[{"id":1,"text":"\u0628","transliteration":"Bismi"}]}])",
             "001.001 Bismi#");
    converts("the Arabic text's field found by itself",
             R"([{"id":1,"verses":[{"id":1,"text":"\u0628\u0650"}]}])",
             kMark + "001.001 \xD8\xA8\xD9\x90#");
    converts("--field chooses another",
             R"([{"id":1,"verses":[{"id":1,"text":"\u0628","translation":"In"}]}])",
             kMark + "001.001 \xD8\xA8#", {u"--field=text"_s});
    converts("Tanzil's lines: notes, blank lines and CR LF skipped, a bar in the text kept",
             testsupport::readFile(QFINDTESTDATA("fixtures/tanzil.txt")),
             kMark +
                 "001.001 بِسۡمِ ٱللَّهِ#001.002 In the name | of Allah#"
                 "114.006 من ٱلۡجِنَّةِ وَٱلنَّاسِ#");

    refused("no chapters", "[]", "quranconv: the input holds no verse\n");
    refused("chapters without verses", R"([{"id":1,"verses":[]}])",
            "quranconv: the input holds no verse\n");
    refused("Tanzil notes only", "# nothing\n\n", "quranconv: the input holds no verse\n");
    refused(
        "# in a later verse",
        R"([{"id":1,"verses":[{"id":1,"translation":"fine"}]},)"
        R"({"id":2,"verses":[{"id":254,"translation":"ok"},{"id":255,"translation":"a # b"}]}])",
        "chapter 2, verse 255: the text holds a \"#\"");
    refused("NUL in a verse", oneVerse(R"(a\u0000b)"),
            "quranconv: chapter 1, verse 1: the text holds a NUL (U+0000)\n");
    refused("a raw control character, columns counted in characters",
            "[{\"id\":1,\n\"verses\":[{\"id\":1,\"translation\":\"\xC3\xA9\tb\"}]}]",
            "quranconv: the input is not valid JSON: line 2, column 35: a control character "
            "(\\x09) stands unescaped in a string\n");
    refused("an escaped control character, named by line and column", oneVerse(R"(a\u001b[2J)"),
            "quranconv: chapter 1, verse 1, line 1, column 44: the text holds a control character "
            "(U+001B)\n");
    refused("a control character written as a short escape", oneVerse(R"(a\bc)"),
            "chapter 1, verse 1, line 1, column 44: the text holds a control character (U+0008)");
    refused("a raw DEL", oneVerse("a\x7f"),
            "chapter 1, verse 1, line 1, column 44: the text holds a control character (U+007F)");
    refused("a raw C1 control, columns counted in characters", oneVerse("\xC3\xA9\xC2\x9B[2J"),
            "chapter 1, verse 1, line 1, column 44: the text holds a control character (U+009B)");
    refused("a key twice, the last not taken silently",
            R"([{"id":1,"verses":[{"id":1,"translation":"a","translation":"b"}]}])",
            "quranconv: line 1, column 46: the key \"translation\" is given twice in one object\n");
    refused("a key twice in an ignored member, once escaped",
            "[{\"id\":1,\"verses\":[{\"id\":1,\"translation\":\"a\",\n\"x\":{\"k\":1,\"\\u006b\":2}"
            "}]}]",
            "quranconv: line 2, column 12: the key \"k\" is given twice in one object\n");
    refused("UTF-16, little-endian", utf16(oneVerse("a"), QStringEncoder::Utf16LE),
            "quranconv: the input is UTF-16 (little-endian, as its byte-order mark says)");
    refused("UTF-16, big-endian", utf16("1|1|a\n", QStringEncoder::Utf16BE),
            "quranconv: the input is UTF-16 (big-endian, as its byte-order mark says)");
    refused("invalid JSON names line and column", "[{\"id\":1,\n\"verses\":[}]",
            "the input is not valid JSON: line 2, column ");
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
    refused("chapter 115", R"([{"id":115,"verses":[{"id":1,"translation":"a"}]}])",
            "quranconv: chapter 115: the number must be a whole number from 1 to 114\n");
    refused("verse 1000", R"([{"id":1,"verses":[{"id":1000,"translation":"a"}]}])",
            "chapter 1, verse 1000:");
    refused("verse not a whole number", R"([{"id":1,"verses":[{"id":1.5,"translation":"a"}]}])",
            "chapter 1, verse 1.5:");
    refused("a verse without the field the first has",
            R"([{"id":1,"verses":[{"id":1,"translation":"a"},{"id":2,"text":"b"}]}])",
            "chapter 1, verse 2: the \"translation\" is missing or not text");
    refused("translation not text", R"([{"id":1,"verses":[{"id":1,"translation":5}]}])",
            "chapter 1, verse 1: the \"translation\" is missing");
    refused("--field no verse holds", oneVerse("a"), "chapter 1, verse 1: the \"name\" is missing",
            {u"--field"_s, u"name"_s});
    refused("verses not an array", R"([{"id":1,"verses":{"id":1,"translation":"a"}}])",
            "chapter 1:");
    refused("verses missing", R"([{"id":1}])", "chapter 1:");
    refused("chapters out of order",
            R"([{"id":3,"verses":[{"id":1,"translation":"a"}]},)"
            R"({"id":2,"verses":[{"id":1,"translation":"b"}]}])",
            "chapter 2: out of order");
    refused("chapter twice",
            R"([{"id":2,"verses":[{"id":1,"translation":"a"}]},)"
            R"({"id":2,"verses":[{"id":1,"translation":"b"}]}])",
            "quranconv: chapter 2: given twice\n");
    refused("a chapter in two objects, each with verses of its own",
            R"([{"id":2,"verses":[{"id":1,"translation":"a"}]},)"
            R"({"id":2,"verses":[{"id":2,"translation":"b"}]}])",
            "quranconv: chapter 2: given twice\n");
    refused("a verse twice, not next to itself",
            R"([{"id":1,"verses":[{"id":1,"translation":"a"},{"id":2,"translation":"b"},)"
            R"({"id":1,"translation":"c"}]}])",
            "quranconv: chapter 1, verse 1: given twice\n");
    refused("verses out of order",
            R"([{"id":1,"verses":[{"id":1,"translation":"a"},{"id":3,"translation":"b"},)"
            R"({"id":2,"translation":"c"}]}])",
            "chapter 1, verse 2: out of order");
    refused(
        "Windows-1252 asked, a letter it lacks",
        R"([{"id":1,"verses":[{"id":1,"translation":"ok"},{"id":2,"translation":"Ba\u0131"}]}])",
        "quranconv: chapter 1, verse 2: \"\u0131\" (U+0131) is not in Windows-1252\n",
        {u"--encoding"_s, u"windows-1252"_s});
    refused("a refused control of direction is shown escaped", oneVerse(R"(a\u202eb)"),
            "quranconv: chapter 1, verse 1: \"\\u{202E}\" (U+202E) is not in Windows-1252\n",
            {u"--encoding=windows-1252"_s});
    refused("top level not an array", R"({"id":1,"verses":[]})", "not a JSON array");
    refused("Tanzil line without its bars", "1|1|a\n2 b\n", "quranconv: line 2: not ");
    refused("Tanzil sura not a number", "1|1|a\n+2|1|b\n", "line 2: the sura is not a number");
    refused("Tanzil sura 115", "115|1|a\n", "chapter 115: the number must be");
    refused("Tanzil aya 1000", "1|1000|a\n", "chapter 1, verse 1000: the number must be");
    refused("Tanzil text not UTF-8", "1|1|a\n1|2|caf\xE9\n", "line 2: the text is not UTF-8");
    refused("Tanzil raw control character, columns counted in characters",
            "1|1|a\tb\n1|2|\xC3\xA9\x1B[2J\n",
            "quranconv: line 2, column 6: the text holds a control character (U+001B)\n");
    refused("Tanzil raw C1 control", "1|1|a\xC2\x85\n",
            "quranconv: line 1, column 6: the text holds a control character (U+0085)\n");
    refused("Tanzil out of order", "1|2|a\n1|1|b\n", "chapter 1, verse 1: out of order");
    refused("--field given Tanzil's lines", "1|1|a\n", "--field is for JSON", {u"--field=text"_s});
}

void ConverterTest::convertsOrRefuses() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, database);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = testsupport::writeFile(dir.filePath(u"input"_s), input);
    const QString existing = testsupport::writeFile(dir.filePath(u"quran.txt"_s), kOldDatabase);
    const QString fresh = dir.filePath(u"fresh.txt"_s);

    const Run replacing = runTool(options + QStringList{in, existing});
    const Run creating = runTool(options + QStringList{in, fresh});
    for (const Run& run : {replacing, creating}) {
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.out, QByteArray());
        if (refusal.isEmpty()) {
            QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.err));
        } else {
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.startsWith(u"quranconv: "_s) && run.err.contains(refusal) &&
                         run.err.count(u'\n') == 1 && run.err.endsWith(u'\n'),
                     qPrintable(run.err));
        }
    }
    if (refusal.isEmpty()) {
        QCOMPARE(testsupport::readFile(existing), database);
        QCOMPARE(testsupport::readFile(fresh), database);
        QCOMPARE(entries(dir.path()), QStringList({u"fresh.txt"_s, u"input"_s, u"quran.txt"_s}));
    } else {
        QCOMPARE(testsupport::readFile(existing), kOldDatabase);
        QCOMPARE(entries(dir.path()), QStringList({u"input"_s, u"quran.txt"_s}));
    }
}

// With --lossy what the encoding cannot hold becomes "?" and a "#" inside a verse "＃" in UTF-8
// and "?" in Windows-1252; stderr counts each, and says nothing when nothing was replaced.
void ConverterTest::lossyReplacesAndCounts_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<QString>("report");

    QTest::newRow("Windows-1252: letters and a #")
        << QStringList{u"--encoding"_s, u"windows-1252"_s}
        << QByteArray(R"([{"id":1,"verses":[{"id":1,"translation":"Ba\u0131 \u0627 ?"},)"
                      R"({"id":2,"translation":"\ud83d\ude00 caf\u00e9 #1"}]}])")
        << QByteArray("001.001 Ba? ? ?#001.002 ? caf\xe9 ?1#")
        << u"quranconv: replaced 3 characters that Windows-1252 cannot hold with \"?\"\n"
           u"quranconv: replaced 1 \"#\" inside verses with \"?\"\n"_s;
    QTest::newRow("UTF-8: damaged Bengali, each # a fullwidth one")
        << QStringList() << testsupport::readFile(QFINDTESTDATA("fixtures/damaged-bengali.json"))
        << QByteArray(kMark + "003.125 হߦ＃2468;ব#003.126 অ ＃#")
        << u"quranconv: replaced 2 \"#\" inside verses with \"＃\" (U+FF03)\n"_s;
    QTest::newRow("nothing to replace")
        << QStringList() << oneVerse("fine") << QByteArray("001.001 fine#") << QString();
}

void ConverterTest::lossyReplacesAndCounts() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, database);
    QFETCH(QString, report);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = testsupport::writeFile(dir.filePath(u"input.json"_s), input);
    const QString output = testsupport::writeFile(dir.filePath(u"quran.txt"_s), kOldDatabase);
    const Run run = runTool(QStringList{u"--lossy"_s} + options + QStringList{in, output});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, report);
    QCOMPARE(testsupport::readFile(output), database);
}

void ConverterTest::refusesUnreadableInput() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name's escape character must not reach a terminal as it is.
    const QString missing = dir.filePath(u"missing\x1b[2J.json"_s);
    const QString existing = testsupport::writeFile(dir.filePath(u"quran.txt"_s), kOldDatabase);

    for (const QString& input : {missing, dir.path()}) {
        const Run run = runTool({input, existing});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QString shown = input;
        shown.replace(u'\x1b', u"\\x1B"_s);
        QVERIFY2(run.err.startsWith(u"quranconv: cannot read \""_s + shown + u"\": "),
                 qPrintable(run.err));
        QVERIFY(!run.err.contains(u'\x1b'));
    }
    QCOMPARE(testsupport::readFile(existing), kOldDatabase);
    QCOMPARE(entries(dir.path()), QStringList({u"quran.txt"_s}));
}

// Outputs that would lose the user's data: the input itself, by its name or another, and a file of
// the kernel's whose size it does not tell, whose old text no backup could keep.
void ConverterTest::refusesTargets_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the input") << u"input.json"_s << u"it is the input file"_s;
    QTest::newRow("a link to the input") << u"link.txt"_s << u"it is the input file"_s;
    QTest::newRow("procfs") << u"/proc/version"_s << u"does not report its size"_s;
    QTest::newRow("sysfs") << u"/sys/kernel/uevent_seqnum"_s << u"does not report its size"_s;
}

void ConverterTest::refusesTargets() {
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray json = oneVerse("text");
    const QString input = testsupport::writeFile(dir.filePath(u"input.json"_s), json);
    QVERIFY(QFile::link(input, dir.filePath(u"link.txt"_s)));
    const QString path = QDir(dir.path()).filePath(target);
    if (!QFileInfo::exists(path)) {
        QSKIP("no such file on this system");
    }
    const QByteArray before = testsupport::readFile(path);

    const Run run = runTool({input, path});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(u"quranconv: will not write \""_s + path + u"\": "_s) &&
                 run.err.contains(refusal),
             qPrintable(run.err));
    QCOMPARE(testsupport::readFile(path), before);
    QCOMPARE(testsupport::readFile(input), json);
    QCOMPARE(entries(dir.path()), QStringList({u"input.json"_s, u"link.txt"_s}));
}

// The signal is made to wait, held back, before the tool starts: it is there the whole time the
// tool writes, and must not let the new database in nor leave its temporary file behind. The
// tool then ends by that signal, as it would have at once.
void ConverterTest::signalDuringTheWriteLeavesTheTarget_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("secondName");
    QTest::newRow("SIGTERM, replaced by a rename") << int(SIGTERM) << false;
    QTest::newRow("SIGINT, replaced by a rename") << int(SIGINT) << false;
    QTest::newRow("SIGHUP, written over in place") << int(SIGHUP) << true;
}

void ConverterTest::signalDuringTheWriteLeavesTheTarget() {
    QFETCH(int, signal);
    QFETCH(bool, secondName);
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QVERIFY(dir.isValid() && runtime.isValid());
    const QString input = testsupport::writeFile(dir.filePath(u"input.json"_s), oneVerse("new"));
    const QString output = testsupport::writeFile(dir.filePath(u"quran.txt"_s), kOldDatabase);
    if (secondName) {
        QCOMPARE(::link(QFile::encodeName(output).constData(),
                        QFile::encodeName(dir.filePath(u"other.txt"_s)).constData()),
                 0);
    }
    const Run run = runTool({input, output}, runtime.path(), [signal] {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, nullptr);
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    });
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(run.exitCode, signal);
    QCOMPARE(testsupport::readFile(output), kOldDatabase);
    QStringList left = entries(dir.path());
    left.removeAll(u"other.txt"_s);
    QCOMPARE(left, QStringList({u"input.json"_s, u"quran.txt"_s}));
    // The copy of the old text kept beside it meanwhile is gone too, and none was kept elsewhere.
    QCOMPARE(entries(runtime.path()), QStringList());
}

// The kernel sends the signal the moment the write commits, at the first change of the file
// written over in place or at the rename over it: a signal the tool holds back then must not end
// it as a failure, since the database holds the new text; SIGKILL, which nothing holds back, must
// leave the old text beside the database.
void ConverterTest::signalOnceTheWriteBegan_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("SIGTERM, written over in place") << int(SIGTERM) << true;
    QTest::newRow("SIGINT, replaced by a rename") << int(SIGINT) << false;
    QTest::newRow("SIGKILL, written over in place") << int(SIGKILL) << true;
}

void ConverterTest::signalOnceTheWriteBegan() {
    QFETCH(int, signal);
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QVERIFY(dir.isValid() && runtime.isValid());
    const QByteArray old = "001.001 the old text, longer than the new#";
    const QString input = testsupport::writeFile(dir.filePath(u"input.json"_s), oneVerse("new"));
    const QString output = testsupport::writeFile(dir.filePath(u"quran.txt"_s), old);
    const QString otherName = dir.filePath(u"other.txt"_s);
    if (inPlace) {
        QCOMPARE(
            ::link(QFile::encodeName(output).constData(), QFile::encodeName(otherName).constData()),
            0);
    }
    const QByteArray watched = QFile::encodeName(inPlace ? output : dir.path());
    const Run run = runTool({input, output}, runtime.path(), [&] {
        // Inherited by the tool, which knows nothing of it.
        const int events = inotify_init1(0);
        inotify_add_watch(events, watched.constData(), inPlace ? IN_MODIFY : IN_MOVED_TO);
        fcntl(events, F_SETOWN, getpid());
        fcntl(events, F_SETSIG, signal);
        fcntl(events, F_SETFL, O_ASYNC);
    });
    QStringList left = entries(dir.path());
    left.removeAll(u"other.txt"_s);
    if (signal == SIGKILL) {
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(run.exitCode, SIGKILL);
        QCOMPARE(entries(runtime.path()), QStringList());
        QVERIFY(testsupport::readFile(output) != old);
        QCOMPARE(left.size(), 3);
        QVERIFY2(
            QRegularExpression(u"^backup-quran\\.txt-[A-Za-z0-9]{6}$"_s).match(left[0]).hasMatch(),
            qPrintable(left.join(u' ')));
        QCOMPARE(testsupport::readFile(dir.filePath(left[0])), old);
        return;
    }
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, u"quranconv: SIG"_s + QString::fromUtf8(sigabbrev_np(signal)) +
                          u" came once the database was being written, and it was written whole\n");
    QCOMPARE(testsupport::readFile(output), QByteArray("001.001 new#"));
    QCOMPARE(left, QStringList({u"input.json"_s, u"quran.txt"_s}));
    QCOMPARE(entries(runtime.path()), QStringList());
}

void ConverterTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage =
        u"usage: quranconv [--lossy] [--encoding windows-1252|utf-8] [--field NAME] <input> "
        u"<output>\n"_s;
    QTest::newRow("--help on standard output")
        << QStringList{u"--help"_s} << 0 << usage << QString();
    QTest::newRow("no files") << QStringList() << 2 << QString() << usage;
    QTest::newRow("one file") << QStringList{u"a.json"_s} << 2 << QString() << usage;
    QTest::newRow("unknown option, escaped")
        << QStringList{u"--x\x1b[2J\u202e"_s, u"a"_s, u"b"_s} << 2 << QString()
        << u"quranconv: unknown option \"--x\\x1B[2J\\u{202E}\"\n"_s + usage;
    QTest::newRow("unknown encoding")
        << QStringList{u"--encoding=latin1"_s, u"a"_s, u"b"_s} << 2 << QString()
        << u"quranconv: --encoding is windows-1252 or utf-8, not \"latin1\"\n"_s;
    QTest::newRow("an option's value twice")
        << QStringList{u"--field=a"_s, u"--field"_s, u"b"_s, u"a"_s, u"b"_s} << 2 << QString()
        << u"quranconv: --field is given twice\n"_s;
    QTest::newRow("a value missing") << QStringList{u"a"_s, u"b"_s, u"--encoding"_s} << 2
                                     << QString() << u"quranconv: --encoding needs a value\n"_s;
}

void ConverterTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = runTool(arguments);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.out).startsWith(out) && (out.isEmpty() == run.out.isEmpty()),
             run.out.constData());
    QCOMPARE(run.err, err);
}

// A new database, or one replaced by a rename, needs no backup; one written over in place (it has
// a second name) keeps its old text beside it, and that copy is gone once the new text is whole.
// The user's private folder is never made.
void ConverterTest::noBackupLeftAndNoPrivateFolder() {
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QVERIFY(dir.isValid() && runtime.isValid());
    const QString first = testsupport::writeFile(dir.filePath(u"first.json"_s), oneVerse("first"));
    const QString second =
        testsupport::writeFile(dir.filePath(u"second.json"_s), oneVerse("second"));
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
    QCOMPARE(entries(runtime.path()), QStringList());
    QCOMPARE(entries(dir.path()),
             QStringList({u"first.json"_s, u"other-name.txt"_s, u"quran.txt"_s, u"second.json"_s}));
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
