#pragma once

#include "reader/Form2.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace platform {
class RichTextBox;
}

namespace ui {
class LabelButton;
}

namespace bench {

// The real reader screen, loaded and shown, with its controls found by name and worked the way a
// user works them.
class ReaderScreen {
public:
    ReaderScreen();

    // Selects surat (1 to 114) in the list and clicks its View.
    void showSurat(int surat) const;
    // Enters ayat, picks surat (1 to 114) in the drop-down list and clicks its View.
    void showAyat(int surat, const QString& ayat) const;
    // Empties the results box and lets the events that follow run, as on a screen just opened.
    void clearResults() const;

    [[nodiscard]] const QString& resultText() const;
    // The ayat count the description shows after a surat is displayed, or -1.
    [[nodiscard]] int ayatCount() const;

private:
    reader::Form2 form_;
    QListWidget* suratList_;
    QLineEdit* ayatNo_;
    QComboBox* ayatSurat_;
    QLabel* description_;
    platform::RichTextBox* results_;
    ui::LabelButton* viewSurat_;
    ui::LabelButton* viewAyat_;
};

}  // namespace bench
