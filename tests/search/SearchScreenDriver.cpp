/*
 * Finds the controls of a search form by object name and works them with simulated input. The
 * constructor loads the form first, because every accessor looks its control up afresh in the form
 * and a failed lookup ends the run. search() fills in the text, case mode and scope in turn, then
 * clicks button 0, so the screen can be inspected once it returns.
 */
#include "SearchScreenDriver.h"

#include "platform/ProgressBar.h"
#include "platform/RichTextBox.h"
#include "ui/LabelButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

template <typename Widget>
Widget* find(const QWidget& form, const QString& name) {
    auto* widget = form.findChild<Widget*>(name);
    // qFatal aborts the program and prints the name, so callers use the result without a null
    // check.
    if (widget == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return widget;
}

}  // namespace

SearchScreenDriver::SearchScreenDriver(std::function<void()> quitProgram)
    : form([this] { ++mainScreenShown; }, std::move(quitProgram)) {
    form.load();
}

QLineEdit* SearchScreenDriver::searchText() const {
    return find<QLineEdit>(form, QStringLiteral("txtSearchText"));
}

QRadioButton* SearchScreenDriver::option(const char* name) const {
    return find<QRadioButton>(form, QString::fromLatin1(name));
}

QComboBox* SearchScreenDriver::suratList() const {
    return find<QComboBox>(form, QStringLiteral("SuratList"));
}

platform::RichTextBox* SearchScreenDriver::results() const {
    return find<platform::RichTextBox>(form, QStringLiteral("txtResults"));
}

platform::ProgressBar* SearchScreenDriver::progress() const {
    return find<platform::ProgressBar>(form, QStringLiteral("ProgressBar"));
}

ui::LabelButton* SearchScreenDriver::button(int index) const {
    return find<ui::LabelButton>(form, QStringLiteral("CommandButton_") + QString::number(index));
}

void SearchScreenDriver::click(int index) const {
    QTest::mouseClick(button(index), Qt::LeftButton);
}

void SearchScreenDriver::search(const QString& text, bool caseSensitive, int surat) const {
    // Text left from an earlier search would otherwise stay in front of the new text.
    searchText()->clear();
    // Key clicks carry ASCII only; other letters arrive as if pasted.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QTest::keyClicks(searchText(), text);
    } else {
        searchText()->insert(text);
    }
    option(caseSensitive ? "optCaseS" : "optCaseI")->click();
    option(surat == 0 ? "optFullQuran" : "optOnlySurat")->click();
    // Surat 1 is at index 0; surat 0 gives index -1, which clears the selection.
    suratList()->setCurrentIndex(surat - 1);
    click(0);
}
