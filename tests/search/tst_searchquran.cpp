// The search screen on the real database beside the program, checked against a plain reading of
// that file, with the time from the click to the painted results.
#include "BoxText.h"
#include "SearchFixtures.h"
#include "SearchScreenDriver.h"
#include "data/Module1.h"
#include "platform/Cp1252.h"
#include "platform/RichTextBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTest>

namespace {

// The records of the database, each without its "#"; the text after the last "#" is none.
QStringList databaseRecords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    const QByteArray bytes = file.readAll();
    QString text;
    for (const char byte : bytes) {
        text += platform::cp1252::decode(static_cast<unsigned char>(byte));
    }
    QStringList records = text.split(u'#');
    records.removeLast();
    return records;
}

}  // namespace

class SearchQuranTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Module1::FillSuratNames();
        Module1::DatabasePath =
            QCoreApplication::applicationDirPath() + QStringLiteral("/quran.txt");
        records_ = databaseRecords(Module1::DatabasePath);
        QCOMPARE(records_.size(), 6236);
    }

    void searchesTheRealDatabase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("surat");
        QTest::addColumn<int>("ayats");  // the surat's known length, 0 for the whole text
        QTest::newRow("the, any case") << "the" << false << 0 << 0;
        QTest::newRow("mercy, case-sensitive") << "mercy" << true << 0 << 0;
        QTest::newRow("surat 1") << "." << false << 1 << 7;
        QTest::newRow("surat 114") << "." << false << 114 << 6;
    }

    void searchesTheRealDatabase() {
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(int, surat);
        QFETCH(int, ayats);

        const QString code = QString::asprintf("%03d", surat);
        QString expected;
        int count = 0;
        bool reached = false;
        for (const QString& record : std::as_const(records_)) {
            if (surat != 0) {
                if (!record.startsWith(code)) {
                    if (reached) {
                        break;
                    }
                    continue;
                }
                reached = true;
            }
            if (record.contains(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)) {
                expected += fixtures::kCrLf2 + record;
                ++count;
            }
        }
        if (ayats != 0) {
            QCOMPARE(count, ayats);
        }

        testsupport::FakeHooks hooks;
        SearchScreenDriver screen;
        screen.form.showScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.form));
        QElapsedTimer clock;
        qint64 painted = 0;
        hooks.onBox = [&](const testsupport::Box&) {
            screen.results()->viewport()->grab();
            painted = clock.elapsed();
        };
        clock.start();
        screen.search(text, caseSensitive, surat);

        const QString in = surat == 0 ? QString() : Module1::SuratNames[std::size_t(surat)];
        QCOMPARE(hooks.boxes,
                 QList<testsupport::Box>({{fixtures::found(text, count, in),
                                           platform::Icon::Information, "Search Complete !"}}));
        QCOMPARE(screen.results()->text(), expected);
        qInfo("%d results, click to painted results: %lld ms", count, painted);

        // The box stays responsive with the whole result in it.
        clock.restart();
        QScrollBar* bar = screen.results()->verticalScrollBar();
        for (int step = 1; step <= 20; ++step) {
            bar->setValue(bar->maximum() * step / 20);
            screen.results()->viewport()->grab();
        }
        screen.results()->selectAll();
        screen.results()->viewport()->grab();
        qInfo("20 scrolls and a select-all, each painted: %lld ms", clock.elapsed());
    }

private:
    QStringList records_;
};

QTEST_MAIN(SearchQuranTest)
#include "tst_searchquran.moc"
