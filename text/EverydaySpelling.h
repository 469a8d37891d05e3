// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace text {

// A text in the Arabic script as it is spelt every day, read by rules from the letters of the
// mushaf's (Uthmani) spelling, for a reader who types what they know: ٱلصَّلَوٰة as الصلاة,
// يَـٰٓأَيُّهَا as يا أيها, ٱلۡقُرۡءَان as القرآن. Each unit of the reading remembers the stretch
// of the text it stands for, so that a hit found in it marks the letters shown.
class EverydaySpelling {
public:
    // A run of whole words of a text that the rules change, from start to end in UTF-16 units,
    // the space before them included, and where the word of the change it was found for ends.
    struct Change {
        qsizetype start;
        qsizetype end;
        qsizetype wordEnd;
    };

    // The words around the first unit at or after from that a rule reads, widened by `words`
    // words on each side: a hit that takes in a changed letter and holds that many spaces lies
    // inside them. None when the rules change nothing from there on. marksCount: the search text
    // holds a mark, so that a tatweel, which the loose reading skips with the marks otherwise,
    // is read. Time linear in what it passes.
    [[nodiscard]] static std::optional<Change> nextChange(QStringView text, qsizetype from,
                                                          qsizetype words, bool marksCount);

    // Reads text afresh, reusing the buffers of the last reading.
    void read(QStringView text);

    [[nodiscard]] QStringView text() const { return spelt_; }
    // Where the stretch that a unit of the reading stands for begins and ends in the text read:
    // it ends where the next one begins.
    [[nodiscard]] qsizetype start(qsizetype unit) const {
        return units_[static_cast<std::size_t>(unit)].start;
    }
    [[nodiscard]] qsizetype end(qsizetype unit) const {
        const auto next = static_cast<std::size_t>(unit) + 1;
        return next < units_.size() ? units_[next].start : end_;
    }

private:
    // A unit of the reading and where its stretch begins: eight bytes a unit, as a word may be as
    // long as a record.
    struct Unit {
        char16_t unit;
        std::uint32_t start;
    };
    // One pass of a rule over units_: rule(i) reads units from i on, writes what they read as and
    // tells how many it read, or 0 where it does not apply.
    template <typename Rule>
    void apply(Rule&& rule);

    std::vector<Unit> units_;
    std::size_t written_ = 0;
    qsizetype end_ = 0;
    QString spelt_;
};

}  // namespace text
