// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtHooks.h"

#include "ScriptFamilies.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

namespace widgets {

namespace {

// "Text Files|*.txt|All|*.*" is the old dialogs' filter form; Qt wants "Text Files (*.txt);;All
// (*.*)".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        entries << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') +
                       u')';
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace

// Qt's file dialog keeps the folders of past saves in the user's settings of "QtProject", read when
// it opens and written when it closes. Kept in a folder that cannot be made, they are neither.
QtHooks::QtHooks() {
    const QString nowhere = QStringLiteral("/dev/null/mirvane");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

void QtHooks::messageBox(const QString& text, hooks::Icon icon, const QString& caption) {
    QMessageBox box(
        icon == hooks::Icon::Critical ? QMessageBox::Critical : QMessageBox::Information, caption,
        text, QMessageBox::Ok, QApplication::activeWindow());
    // Texts carry what the user typed or chose, such as a search text or a path, in any script of
    // the texts: drawn in the results boxes' faces, a word keeps its letters joined.
    box.setTextFormat(Qt::PlainText);
    QFont font = box.font();
    font.setFamilies(scriptFamilies());
    box.setFont(font);
    box.exec();
}

QString QtHooks::saveFileName(const QString& title, const QString& filter,
                              const QString& initialName) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, initialName,
                                        qtFilter(filter), nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

void QtHooks::beep() {
    QApplication::beep();
}

}  // namespace widgets
