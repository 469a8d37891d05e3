#include "SearchScreen.h"

#include "ControlLookup.h"
#include "platform/RichTextBox.h"
#include "ui/LabelButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

namespace bench {

namespace {

constexpr qint64 kSettleMilliseconds = 10000;

}  // namespace

SearchScreen::SearchScreen()
    : form_([] {}, [] {}),
      searchText_(control<QLineEdit>(form_, "txtSearchText")),
      caseSensitive_(control<QRadioButton>(form_, "optCaseS")),
      caseInsensitive_(control<QRadioButton>(form_, "optCaseI")),
      onlySurat_(control<QRadioButton>(form_, "optOnlySurat")),
      fullText_(control<QRadioButton>(form_, "optFullQuran")),
      suratList_(control<QComboBox>(form_, "SuratList")),
      results_(control<platform::RichTextBox>(form_, "txtResults")),
      search_(control<ui::LabelButton>(form_, "CommandButton_0")),
      save_(control<ui::LabelButton>(form_, "CommandButton_1")) {
    form_.load();
    form_.show();
    if (!QTest::qWaitForWindowExposed(&form_)) {
        throw std::runtime_error("the search screen never showed");
    }
}

void SearchScreen::setQuery(const QString& text, bool caseSensitive, int surat) {
    searchText_->setText(text);
    (caseSensitive ? caseSensitive_ : caseInsensitive_)->click();
    (surat == 0 ? fullText_ : onlySurat_)->click();
    suratList_->setCurrentIndex(surat - 1);
}

void SearchScreen::clickSearch() const {
    QTest::mouseClick(search_, Qt::LeftButton);
}

void SearchScreen::clickSave() const {
    QTest::mouseClick(save_, Qt::LeftButton);
}

void SearchScreen::clearResults() const {
    results_->setText(QString());
    QCoreApplication::processEvents();
}

void SearchScreen::paintResults() const {
    results_->viewport()->repaint();
}

bool SearchScreen::waitUntilDocumentWhole() const {
    const QString& text = results_->text();
    const qsizetype shown = text.size() - text.count(QStringLiteral("\r\n"));
    QElapsedTimer clock;
    clock.start();
    // A document counts one paragraph end more than it has line breaks.
    while (results_->document()->characterCount() - 1 < shown) {
        if (clock.elapsed() > kSettleMilliseconds) {
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

int SearchScreen::matchCount(const QString& closingBox) {
    static const QRegularExpression found(QStringLiteral(R"( returned (\d+) results !$)"));
    if (const QRegularExpressionMatch match = found.match(closingBox); match.hasMatch()) {
        return match.captured(1).toInt();
    }
    return closingBox.endsWith(QStringLiteral(" returned no results !")) ? 0 : -1;
}

}  // namespace bench
