#include "ReaderFixture.h"

#include "Fixture.h"
#include "data/Module1.h"
#include "platform/RichTextBox.h"
#include "ui/LabelButton.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace readertest {

QByteArray database(const QStringList& records) {
    QByteArray bytes;
    for (const QString& record : records) {
        bytes += record.toLatin1() + '#';
    }
    return bytes;
}

QStringList numberedRecords(int surat, int count) {
    QStringList records;
    for (int ayat = 1; ayat <= count; ++ayat) {
        records << QStringLiteral("%1.%2 text %2")
                       .arg(surat, 3, 10, QLatin1Char('0'))
                       .arg(ayat, 3, 10, QLatin1Char('0'));
    }
    return records;
}

QString describe(const testsupport::Box& box) {
    const QString icon = box.icon == platform::Icon::Critical ? QStringLiteral("critical")
                                                              : QStringLiteral("information");
    return box.caption + u" | " + icon + u" | " + box.text;
}

QStringList describe(const QList<testsupport::Box>& boxes) {
    QStringList lines;
    for (const testsupport::Box& box : boxes) {
        lines << describe(box);
    }
    return lines;
}

ReaderFixture::ReaderFixture(const QByteArray& databaseBytes)
    : form([this] { ++gotoMainScreenRuns; },
           [this] {
               ++quitRuns;
               if (quitProgram) {
                   quitProgram();
               }
           }) {
    if (!dir_.isValid()) {
        qFatal("no temporary folder");
    }
    Module1::DatabasePath =
        testsupport::writeFile(dir_.filePath(QStringLiteral("quran.txt")), databaseBytes);
    Module1::FillSuratNames();
    form.load();
    form.show();
}

void ReaderFixture::useDatabase(const QString& path) {
    Module1::DatabasePath = path;
}

void ReaderFixture::placeDatabase(const QString& place) {
    if (place == u"missing") {
        useDatabase(folder() + u"/gone.txt");
    } else if (place == u"folder") {
        const QString path = folder() + u"/quran-folder";
        QDir().mkdir(path);
        useDatabase(path);
    }
}

void ReaderFixture::click(int index) {
    auto* button = form.findChild<ui::LabelButton*>(QStringLiteral("CommandButton_%1").arg(index));
    if (button == nullptr) {
        qFatal("no command %d", index);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void ReaderFixture::selectSurat(int n) {
    if (n == 0) {
        suratList()->clearSelection();
    } else {
        suratList()->setCurrentRow(n - 1);
    }
}

void ReaderFixture::chooseAyatSurat(int n) {
    suratList1()->setCurrentIndex(n - 1);
}

void ReaderFixture::setAyatNo(const QString& text) {
    ayatNo()->setText(text);
}

QListWidget* ReaderFixture::suratList() {
    return form.findChild<QListWidget*>(QStringLiteral("SuratList"));
}

QComboBox* ReaderFixture::suratList1() {
    return form.findChild<QComboBox*>(QStringLiteral("SuratList1"));
}

QLineEdit* ReaderFixture::ayatNo() {
    return form.findChild<QLineEdit*>(QStringLiteral("AyatNo"));
}

QLabel* ReaderFixture::status() {
    return form.findChild<QLabel*>(QStringLiteral("lblSuratDescription"));
}

platform::RichTextBox* ReaderFixture::results() {
    return form.findChild<platform::RichTextBox*>(QStringLiteral("txtResults"));
}

}  // namespace readertest
