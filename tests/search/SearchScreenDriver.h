#pragma once

#include "search/Form1.h"

#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class ProgressBar;
class RichTextBox;
}  // namespace platform

namespace ui {
class LabelButton;
}

// A loaded search screen with its controls found by name, worked the way a user works them.
class SearchScreenDriver {
public:
    explicit SearchScreenDriver(std::function<void()> quitProgram = [] {});

    [[nodiscard]] QLineEdit* searchText() const;
    [[nodiscard]] QRadioButton* option(const char* name) const;
    [[nodiscard]] QComboBox* suratList() const;
    [[nodiscard]] platform::RichTextBox* results() const;
    [[nodiscard]] platform::ProgressBar* progress() const;
    [[nodiscard]] ui::LabelButton* button(int index) const;

    // A mouse click on label button index.
    void click(int index) const;
    // Types text, picks the case mode and the scope (surat 0: the whole text), clicks Search.
    void search(const QString& text, bool caseSensitive, int surat = 0) const;

    int mainScreenShown = 0;
    search::Form1 form;
};
