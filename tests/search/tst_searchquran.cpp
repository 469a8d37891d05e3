// SPDX-License-Identifier: GPL-3.0-or-later
// The search screen on the real database beside the program, checked against a plain reading of
// that file through the system's own Windows-1252 converter.
#include "BoxText.h"
#include "Fixture.h"
#include "SearchFixtures.h"
#include "SearchScreenFixture.h"
#include "Windows1252.h"
#include "data/Module1.h"
#include "widgets/RichTextBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

using testsupport::screens::SearchScreenFixture;

namespace {

// The records of the database, each without its "#"; the text after the last "#" is none. UTF-8
// after a byte-order mark, Windows-1252 otherwise.
QStringList databaseRecords(const QString& path) {
    const QByteArray bytes = testsupport::readFile(path);
    const QByteArray bom("\xEF\xBB\xBF");
    QStringList records = (bytes.startsWith(bom) ? QString::fromUtf8(bytes.sliced(bom.size()))
                                                 : testsupport::decodeWindows1252(bytes))
                              .split(u'#');
    records.removeLast();
    return records;
}

// text with its marks dropped and its case folded, as a plain reading of the loose comparison of
// an ASCII search text.
QString plain(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (!c.isMark()) {
            out += c;
        }
    }
    return out.toCaseFolded();
}

}  // namespace

class SearchQuranTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Module1::FillSuratNames();
        database_ = QCoreApplication::applicationDirPath() + QStringLiteral("/quran.txt");
        records_ = databaseRecords(database_);
        // A wrong or shortened database stops the run here, before any search is compared with it.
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
                expected += testsupport::kCrLf2 + record;
                ++count;
            }
        }
        if (ayats != 0) {
            QCOMPARE(count, ayats);
        }

        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture;
        fixture.useDatabase(database_);
        fixture.form.showScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.form));
        fixture.screen.search(text, caseSensitive, surat);

        const QString in = surat == 0 ? QString() : Module1::SuratNames[std::size_t(surat)];
        QCOMPARE(hooks.boxes,
                 QList<testsupport::Box>({{testsupport::found(text, count, in),
                                           hooks::Icon::Information, "Search Complete !"}}));
        QCOMPARE(fixture.screen.results()->text(), expected);
    }

    // The screen's whole words on the shipped translations, against a plain reading of each file:
    // a word is not preceded or followed by a letter or digit once its marks are dropped.
    void wholeWords_onTheShippedTexts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeWords");
        QTest::newRow("Spanish fe, anywhere") << "quran-es.txt"
                                              << "fe" << false;
        QTest::newRow("Spanish fe, as a word") << "quran-es.txt"
                                               << "fe" << true;
        QTest::newRow("Indonesian api, anywhere") << "quran-id.txt"
                                                  << "api" << false;
        QTest::newRow("Indonesian api, as a word") << "quran-id.txt"
                                                   << "api" << true;
        QTest::newRow("Turkish din, as a word") << "quran-tr.txt"
                                                << "din" << true;
    }
    void wholeWords_onTheShippedTexts() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, wholeWords);
        const QString path = QCoreApplication::applicationDirPath() + u'/' + file;
        const QRegularExpression word(u"(?<![\\p{L}\\p{N}])"_qs + QRegularExpression::escape(text) +
                                      u"(?![\\p{L}\\p{N}])"_qs);
        QStringList matches;
        for (const QString& record : databaseRecords(path)) {
            const QString read = plain(record);
            if (wholeWords ? read.contains(word) : read.contains(text)) {
                matches << record;
            }
        }
        QVERIFY(matches.size() > 20);

        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture;
        fixture.useDatabase(path);
        fixture.screen.wholeWords()->setChecked(wholeWords);
        fixture.screen.search(text, false);
        QCOMPARE(hooks.boxes,
                 QList<testsupport::Box>({{testsupport::found(text, int(matches.size())),
                                           hooks::Icon::Information, "Search Complete !"}}));
        QCOMPARE(fixture.screen.results()->text(), testsupport::listed(matches));
    }

private:
    QString database_;
    QStringList records_;
};

QTEST_MAIN(SearchQuranTest)
#include "tst_searchquran.moc"
