#include "ReaderScreen.h"

#include "ControlLookup.h"
#include "platform/RichTextBox.h"
#include "ui/LabelButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace bench {

ReaderScreen::ReaderScreen()
    : form_([] {}, [] {}),
      suratList_(control<QListWidget>(form_, "SuratList")),
      ayatNo_(control<QLineEdit>(form_, "AyatNo")),
      ayatSurat_(control<QComboBox>(form_, "SuratList1")),
      description_(control<QLabel>(form_, "lblSuratDescription")),
      results_(control<platform::RichTextBox>(form_, "txtResults")),
      viewSurat_(control<ui::LabelButton>(form_, "CommandButton_0")),
      viewAyat_(control<ui::LabelButton>(form_, "CommandButton_1")) {
    form_.load();
    form_.show();
    if (!QTest::qWaitForWindowExposed(&form_)) {
        throw std::runtime_error("the reader screen never showed");
    }
}

void ReaderScreen::showSurat(int surat) const {
    suratList_->setCurrentRow(surat - 1);
    QTest::mouseClick(viewSurat_, Qt::LeftButton);
}

void ReaderScreen::showAyat(int surat, const QString& ayat) const {
    ayatNo_->setText(ayat);
    ayatSurat_->setCurrentIndex(surat - 1);
    QTest::mouseClick(viewAyat_, Qt::LeftButton);
}

void ReaderScreen::clearResults() const {
    results_->setText(QString());
    QCoreApplication::processEvents();
}

const QString& ReaderScreen::resultText() const {
    return results_->text();
}

int ReaderScreen::ayatCount() const {
    const QString text = description_->text();
    const qsizetype at = text.lastIndexOf(QStringLiteral("Ayats : "));
    return at < 0 ? -1 : text.sliced(at + 8).toInt();
}

}  // namespace bench
