#pragma once

#include "search/Form1.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class RichTextBox;
}

namespace ui {
class LabelButton;
}

namespace bench {

// The real search screen, loaded and shown, with its controls found by name and worked the way a
// user works them.
class SearchScreen {
public:
    SearchScreen();

    // Enters text and picks the case mode and the scope (surat 0: the whole text).
    void setQuery(const QString& text, bool caseSensitive, int surat);
    void clickSearch() const;
    void clickSave() const;
    // Empties the results box and lets the events that follow run, as on a screen just opened.
    void clearResults() const;
    // Paints the results box now instead of at the next frame.
    void paintResults() const;
    // Lets events run until the box's document holds the whole text of the box, each line break
    // as one paragraph end; false when it does not within a few seconds.
    [[nodiscard]] bool waitUntilDocumentWhole() const;

    [[nodiscard]] platform::RichTextBox& results() const { return *results_; }
    // The result count a closing box reports, or -1 when the box is not a search's closing box.
    [[nodiscard]] static int matchCount(const QString& closingBox);

private:
    search::Form1 form_;
    QLineEdit* searchText_;
    QRadioButton* caseSensitive_;
    QRadioButton* caseInsensitive_;
    QRadioButton* onlySurat_;
    QRadioButton* fullText_;
    QComboBox* suratList_;
    platform::RichTextBox* results_;
    ui::LabelButton* search_;
    ui::LabelButton* save_;
};

}  // namespace bench
