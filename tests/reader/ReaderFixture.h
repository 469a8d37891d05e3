#pragma once

#include "FakeHooks.h"
#include "reader/Form2.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace platform {
class RichTextBox;
}

namespace readertest {

// The records joined as a database: each one ended by its own "#".
QByteArray database(const QStringList& records);
// count records of one surat, keys SSS.001 upwards, each with a short text.
QStringList numberedRecords(int surat, int count);
// Each box as "caption | icon | text", so a failed comparison shows what was seen.
QStringList describe(const QList<testsupport::Box>& boxes);
QString describe(const testsupport::Box& box);

// A loaded reader screen, shown, over a database written into its own temporary folder.
class ReaderFixture {
public:
    explicit ReaderFixture(const QByteArray& databaseBytes = {});

    // Points the program at path instead of the fixture file.
    void useDatabase(const QString& path);
    // Where the program then finds its database: "file" (the fixture), "missing" (a path with
    // nothing there) or "folder" (a folder in its place).
    void placeDatabase(const QString& place);
    [[nodiscard]] QString folder() const { return dir_.path(); }

    // A mouse click on the caption of command index, as the user makes it.
    void click(int index);
    // Selects surat n in the surat list (0: nothing selected).
    void selectSurat(int n);
    // Chooses surat n in the ayat view's drop-down list (0: nothing chosen).
    void chooseAyatSurat(int n);
    void setAyatNo(const QString& text);

    [[nodiscard]] QListWidget* suratList();
    [[nodiscard]] QComboBox* suratList1();
    [[nodiscard]] QLineEdit* ayatNo();
    [[nodiscard]] QLabel* status();
    [[nodiscard]] platform::RichTextBox* results();

    int gotoMainScreenRuns = 0;
    // What Exit does; counted in quitRuns before it runs.
    std::function<void()> quitProgram;
    int quitRuns = 0;
    reader::Form2 form;

private:
    QTemporaryDir dir_;
};

}  // namespace readertest
