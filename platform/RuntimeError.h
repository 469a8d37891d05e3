// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A failing platform operation; the requests' error traps catch it (as std::exception).
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    [[nodiscard]] const QString& reason() const { return reason_; }

private:
    QString reason_;
};

}  // namespace platform
