#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace bench {

// The control named name within screen; a screen that lacks it cannot be measured.
template <typename Control>
Control* control(const QObject& screen, const char* name) {
    auto* found = screen.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return found;
}

}  // namespace bench
