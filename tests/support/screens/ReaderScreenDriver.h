// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace widgets {
class RichTextBox;
}

namespace reader::screen {
class Form2;
}

namespace testsupport::screens {

// Works a reader screen it does not own the way a user works it, each control found by its name.
class ReaderScreenDriver {
public:
    explicit ReaderScreenDriver(reader::screen::Form2& screen) : screen_(screen) {}

    [[nodiscard]] QListWidget* suratList() const;
    [[nodiscard]] QComboBox* suratList1() const;
    [[nodiscard]] QLineEdit* ayatNo() const;
    // The status label above the results.
    [[nodiscard]] QLabel* status() const;
    [[nodiscard]] widgets::RichTextBox* results() const;

    // A left click on command index (reader::screen::Form2::kViewSurat and the others).
    void click(int index) const;
    // Selects surat n in the surat list (0: nothing selected).
    void selectSurat(int n) const;
    // Chooses surat n in the ayat view's drop-down list (0: nothing chosen).
    void chooseAyatSurat(int n) const;
    void setAyatNo(const QString& text) const;
    // selectSurat, then a click on the surat's View.
    void showSurat(int n) const;
    // Enters ayat, chooses surat, then a click on the ayat's View.
    void showAyat(int surat, const QString& ayat) const;

private:
    reader::screen::Form2& screen_;
};

}  // namespace testsupport::screens
