// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"

#include "platform/DisplayName.h"
#include "platform/ErrorLine.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace widgets {

namespace {

// Creates the application with a temporary message handler, which stores Qt's messages in a list
// on the stack and turns a fatal one into a single line on stderr and exit status 1.
struct Message {
    QtMsgType type;
    QString text;
};

QList<Message>* held = nullptr;

void whileConnecting(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(platform::errorLine(platform::noDisplayReason()) + u'\n'), stderr);
        std::_Exit(1);
    }
    held->append({type, text});
}

}  // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
    QList<Message> messages;
    held = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(whileConnecting);
    auto application = std::make_unique<QApplication>(argc, argv);
    // The earlier handler comes back before the replay: whileConnecting would append to the list
    // being read, or through a null pointer.
    qInstallMessageHandler(previous);
    held = nullptr;
    for (const Message& message : messages) {
        qt_message_output(message.type, QMessageLogContext(), message.text);
    }
    return application;
}

}  // namespace widgets
