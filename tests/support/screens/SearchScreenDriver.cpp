// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchScreenDriver.h"

#include "Controls.h"
#include "search/screen/Form1.h"
#include "widgets/ProgressBar.h"
#include "widgets/RichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace testsupport::screens {

// Works a search screen through its controls and reads the number of hits out of the text of a
// closing box. A search goes from enterText through setQuery, which adds the case mode, the scope
// and the surat, to the click on the search command.
int SearchScreenDriver::matchCount(const QString& closingBox) {
    // The pattern is built once and tied to the end of the text: a box that ends in " returned 12
    // results !" gives 12.
    static const QRegularExpression found(QStringLiteral(R"( returned (\d+) results !$)"));
    if (const QRegularExpressionMatch match = found.match(closingBox); match.hasMatch()) {
        return match.captured(1).toInt();
    }
    // The wording for no hits holds no digits, so it is tested apart.
    return closingBox.endsWith(QStringLiteral(" returned no results !")) ? 0 : -1;
}

QLineEdit* SearchScreenDriver::searchText() const {
    return control<QLineEdit>(screen_, QStringLiteral("txtSearchText"));
}

QRadioButton* SearchScreenDriver::option(const char* name) const {
    return control<QRadioButton>(screen_, QString::fromLatin1(name));
}

QComboBox* SearchScreenDriver::suratList() const {
    return control<QComboBox>(screen_, QStringLiteral("SuratList"));
}

QCheckBox* SearchScreenDriver::wholeWords() const {
    return control<QCheckBox>(screen_, QStringLiteral("chkWholeWords"));
}

widgets::RichTextBox* SearchScreenDriver::results() const {
    return control<widgets::RichTextBox>(screen_, QStringLiteral("txtResults"));
}

widgets::ProgressBar* SearchScreenDriver::progress() const {
    return control<widgets::ProgressBar>(screen_, QStringLiteral("ProgressBar"));
}

ui::LabelButton* SearchScreenDriver::button(int index) const {
    return commandButton(screen_, index);
}

void SearchScreenDriver::click(int index) const {
    clickCommand(screen_, index);
}

void SearchScreenDriver::enterText(const QString& text) const {
    QLineEdit* edit = searchText();
    edit->clear();
    // One character at 0x80 or above sends the whole text to insert, so no text is half typed. An
    // empty text passes all_of and types nothing, which leaves the field cleared.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QTest::keyClicks(edit, text);
    } else {
        edit->insert(text);
    }
}

void SearchScreenDriver::setQuery(const QString& text, bool caseSensitive, int surat) const {
    enterText(text);
    option(caseSensitive ? "optCaseS" : "optCaseI")->click();
    option(surat == 0 ? "optFullQuran" : "optOnlySurat")->click();
    // For the whole text this is index -1, so no surat stays chosen from an earlier query.
    suratList()->setCurrentIndex(surat - 1);
}

void SearchScreenDriver::search(const QString& text, bool caseSensitive, int surat) const {
    setQuery(text, caseSensitive, surat);
    click(search::screen::Form1::kSearch);
}

}  // namespace testsupport::screens
