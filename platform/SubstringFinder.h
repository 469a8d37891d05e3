// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>

namespace platform::text {

// The runtime's substring search from position 1, prepared once for a text that is then looked for
// in many: a whole-text search tries every record of the database, and Qt's own search both
// prepares itself on every call and sends every unit of a case-insensitive search through the
// Unicode tables. The text comparison ignores letter case for all of Unicode.
class SubstringFinder {
public:
    // Where a hit may stand. The screens find what() anywhere; the command line's --word asks for
    // whole words: a hit neither preceded nor followed by a letter or digit.
    enum class Extent { Anywhere, WholeWord };

    SubstringFinder(const QString& what, Compare compare, Extent extent = Extent::Anywhere);

    // Where a hit stands, in UTF-16 units from 0, and how many units of the searched text it
    // takes: a marker marks that length, which need not be what()'s.
    struct Hit {
        qsizetype start;
        qsizetype length;
    };

    [[nodiscard]] const QString& what() const { return what_; }
    // 1-based position of the first occurrence of what() in s that begins at the 1-based start or
    // after it, 0 when there is none; an empty what() is found at start. The characters before
    // start still count for the whole-word test.
    [[nodiscard]] qsizetype position(QStringView s, qsizetype start = 1) const;
    // The first hit in s that begins at the 0-based from or after it, as position() finds it.
    [[nodiscard]] std::optional<Hit> hit(QStringView s, qsizetype from = 0) const;

private:
    // 0-based place of the first occurrence at from or after it, -1 when there is none.
    [[nodiscard]] qsizetype find(QStringView s, qsizetype from) const;
    [[nodiscard]] bool standsAlone(QStringView s, qsizetype at) const;
    template <bool kFoldsAscii>
    qsizetype filterSearch(QStringView s) const;

    QString what_;
    Compare compare_;
    Extent extent_;
    // What a hit must read, unit by unit, after folding when case is ignored.
    std::u16string pattern_;
    // Case is ignored and what() is plain ASCII: folded here; any other ignoring search is Qt's.
    bool foldsAscii_ = false;
};

}  // namespace platform::text
