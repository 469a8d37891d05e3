// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtHooks.h"

#include "InputFile.h"
#include "PrivateFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QtHooks realHooks;
Hooks* current = &realHooks;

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

Hooks& hooks() {
    return *current;
}

void endProgram(int status, const QString& errorLine) {
    hooks().endProgram(status, errorLine);
    std::abort();  // resuming here would let a scan go on after the program ended
}

Hooks* setHooks(Hooks* h) {
    Hooks* previous = current;
    current = h ? h : &realHooks;
    return previous;
}

void QtHooks::messageBox(const QString& text, Icon icon, const QString& caption) {
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // Texts carry what the user typed or chose, such as a search text or a path.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtHooks::saveFileName(const QString& title, const QString& filter,
                              const QString& initialName) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, initialName,
                                        qtFilter(filter));
}

void QtHooks::beep() {
    QApplication::beep();
}

void QtHooks::yield() {
    QCoreApplication::processEvents();
}

void QtHooks::endProgram(int status, const QString& errorLine) {
    closeAllFiles();
    if (!errorLine.isEmpty()) {
        std::fputs(qPrintable(errorLine + u'\n'), stderr);
    }
    // At once: no handler, destructor or pending event of the running scan may run after this.
    std::_Exit(status);
}

QString QtHooks::applicationFolder() {
    return QCoreApplication::applicationDirPath();
}

QString QtHooks::privateFolder() {
    static const QString folder = userPrivateFolder();
    return folder;
}

}  // namespace platform
