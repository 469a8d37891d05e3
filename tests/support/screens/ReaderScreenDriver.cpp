// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderScreenDriver.h"

#include "Controls.h"
#include "reader/screen/Form2.h"
#include "widgets/RichTextBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace testsupport::screens {

// Works a reader screen through its widgets, holding nothing but a reference to the screen. Each
// accessor looks its control up by name again at every call, and the small setters change one
// control through them. showSurat and showAyat put the input in place first and click the command
// last.
QListWidget* ReaderScreenDriver::suratList() const {
    return control<QListWidget>(screen_, QStringLiteral("SuratList"));
}

QComboBox* ReaderScreenDriver::suratList1() const {
    return control<QComboBox>(screen_, QStringLiteral("SuratList1"));
}

QLineEdit* ReaderScreenDriver::ayatNo() const {
    return control<QLineEdit>(screen_, QStringLiteral("AyatNo"));
}

QLabel* ReaderScreenDriver::status() const {
    return control<QLabel>(screen_, QStringLiteral("lblSuratDescription"));
}

widgets::RichTextBox* ReaderScreenDriver::results() const {
    return control<widgets::RichTextBox>(screen_, QStringLiteral("txtResults"));
}

void ReaderScreenDriver::click(int index) const {
    clickCommand(screen_, index);
}

void ReaderScreenDriver::selectSurat(int n) const {
    // Surats count from 1 and rows from 0, so surat 2 is row 1. Zero has a branch of its own
    // because clearSelection deselects the row, though it leaves the current row where it was.
    if (n == 0) {
        suratList()->clearSelection();
    } else {
        suratList()->setCurrentRow(n - 1);
    }
}

void ReaderScreenDriver::chooseAyatSurat(int n) const {
    // No branch is needed for 0 here: it gives index -1, which a QComboBox takes as nothing
    // chosen.
    suratList1()->setCurrentIndex(n - 1);
}

void ReaderScreenDriver::setAyatNo(const QString& text) const {
    ayatNo()->setText(text);
}

void ReaderScreenDriver::showSurat(int n) const {
    selectSurat(n);
    click(reader::screen::Form2::kViewSurat);
}

void ReaderScreenDriver::showAyat(int surat, const QString& ayat) const {
    setAyatNo(ayat);
    chooseAyatSurat(surat);
    click(reader::screen::Form2::kViewAyat);
}

}  // namespace testsupport::screens
