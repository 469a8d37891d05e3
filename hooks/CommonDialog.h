// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace hooks {

// The Save dialog control: a title and filter fixed when the screen is built, and FileName.
class CommonDialog : public QObject {
    Q_OBJECT

public:
    CommonDialog(QString title, QString filter, QObject* parent = nullptr);

    [[nodiscard]] const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    [[nodiscard]] const QString& title() const { return title_; }
    [[nodiscard]] const QString& filter() const { return filter_; }

    // Runs the modal Save dialog; FileName holds the chosen path, or stays as it was on cancel.
    void showSave();

private:
    QString title_;
    QString filter_;
    QString fileName_;
};

}  // namespace hooks
