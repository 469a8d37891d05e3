// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace platform {

// The whole of a small file that someone else may have put in place: opened without waiting on a
// pipe, and read only when fstat finds a regular file of a size that is sane for it.
class SmallFile {
public:
    enum class Refusal { Missing, Unreadable, NotRegularOrTooLarge, Grown };
    struct Failure {
        Refusal refusal;
        int error = 0;  // errno, when the file is missing or unreadable
    };

    // Its bytes, at most maxBytes of them, or why not.
    [[nodiscard]] static std::variant<QByteArray, Failure> read(const QString& path,
                                                                qsizetype maxBytes);
};

}  // namespace platform
