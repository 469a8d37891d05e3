// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace widgets {
class ProgressBar;
class RichTextBox;
}  // namespace widgets

namespace search::screen {
class Form1;
}

namespace ui {
class LabelButton;
}

namespace testsupport::screens {

// Works a search screen it does not own the way a user works it, each control found by its name.
class SearchScreenDriver {
public:
    explicit SearchScreenDriver(search::screen::Form1& screen) : screen_(screen) {}

    // The result count a closing box reports, or -1 when the box is not a search's closing box.
    [[nodiscard]] static int matchCount(const QString& closingBox);

    [[nodiscard]] QLineEdit* searchText() const;
    [[nodiscard]] QRadioButton* option(const char* name) const;
    [[nodiscard]] QComboBox* suratList() const;
    [[nodiscard]] QCheckBox* wholeWords() const;
    [[nodiscard]] widgets::RichTextBox* results() const;
    [[nodiscard]] widgets::ProgressBar* progress() const;
    [[nodiscard]] ui::LabelButton* button(int index) const;

    // A left click on command index (search::screen::Form1::kSearch and the others).
    void click(int index) const;
    // Replaces the search text: typed when it is ASCII, which is all key clicks carry, else pasted.
    void enterText(const QString& text) const;
    // Enters text and picks the case mode and the scope (surat 0: the whole text).
    void setQuery(const QString& text, bool caseSensitive, int surat = 0) const;
    // setQuery, then a click on Search.
    void search(const QString& text, bool caseSensitive, int surat = 0) const;

private:
    search::screen::Form1& screen_;
};

}  // namespace testsupport::screens
