// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FoldedText.h"
#include "Text.h"
#include "UnitKeyReader.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace text {

// The runtime's substring search from position 1, prepared once for a text that is then looked for
// in many: a whole-text search tries every record of the database. The binary comparison matches
// unit for unit. The text comparison ignores letter case for all of Unicode and compares loosely,
// as FoldedText reads both texts; a text of ASCII alone is read unit by unit, as it always reads
// the same. Either way the search takes time linear in both texts, whatever they hold.
class SubstringFinder {
public:
    // Where a hit may stand. The screens find what() anywhere; the command line's --word asks for
    // whole words: a hit neither preceded nor followed by a letter or digit, a mark counting as
    // part of the letter before it.
    enum class Extent { Anywhere, WholeWord };
    // How the text comparison reads a text in the Arabic script: as it is written, and also in
    // everyday spelling (EverydaySpelling), a hit of either reading counting, once where both
    // mark the same letters.
    enum class Readings { Written, WrittenAndEveryday };

    SubstringFinder(const QString& what, Compare compare, Extent extent = Extent::Anywhere,
                    Readings readings = Readings::WrittenAndEveryday);

    // Where a hit stands, in UTF-16 units from 0, and how many units of the searched text it
    // takes: the marks inside it and right after its last letter included, so it need not be as
    // long as what().
    struct Hit {
        qsizetype start;
        qsizetype length;
    };

    // 1-based position of the first occurrence of what() in s that begins at the 1-based start or
    // after it, 0 when there is none; an empty what() is found at start. The characters before
    // start still count for the whole-word test.
    [[nodiscard]] qsizetype position(QStringView s, qsizetype start = 1) const;
    // Whether s holds what(): position(s) > 0, told sooner where the written reading finds it.
    [[nodiscard]] bool holds(QStringView s) const;
    // Every hit in s, overlapping ones too, by where they start, the longer first where two start
    // at one place; none for an empty what().
    [[nodiscard]] QList<Hit> hits(QStringView s) const;
    // The hits that hits() lists, handed to take one at a time in the same order: a long text with
    // many hits needs no list of them.
    void eachHit(QStringView s, const std::function<void(Hit)>& take) const;

private:
    struct Everyday;

    // Whether a search text may meet what the everyday rules write.
    [[nodiscard]] static bool meetsEveryday(QStringView what);
    // position() and eachHit() in the written reading alone.
    [[nodiscard]] qsizetype writtenPosition(QStringView s, qsizetype start) const;
    // The everyday reading's first hit from start on that begins before `before`, 1-based; 0 for
    // none.
    [[nodiscard]] qsizetype everydayPosition(QStringView s, qsizetype start,
                                             qsizetype before) const;
    void writtenHits(QStringView s, const std::function<void(Hit)>& take) const;
    // Hands take every occurrence in s, until it answers false; the second reading of a text with
    // a dagger alef starts over, so true comes back when the hits may be out of order. firstOnly:
    // only the first hit that take accepts counts, so the hits before it may come again.
    template <typename Take>
    bool forEachOccurrence(QStringView s, bool firstOnly, Take&& take) const;
    template <bool kFoldsAscii, bool kOneKeyEach, typename Take>
    bool unitSearch(QStringView s, Take&& take) const;
    template <typename Take>
    void keySearch(Take&& take) const;
    [[nodiscard]] std::optional<qsizetype> firstByUnits(QStringView s, qsizetype from) const;
    // eachHit() over a text that both readings of the dagger alef search.
    void bothReadings(QStringView s, const std::function<void(Hit)>& take) const;
    // Gives back the buffers of the reading of s when s is long: another finder that reads it, as
    // the command line's marks do, would add its own to them.
    void releaseLong(QStringView s) const;

    QString what_;
    Compare compare_;
    Extent extent_;
    // What a hit must read, unit by unit (the binary comparison, or ASCII folded), and where the
    // search goes on after a partial match of each length.
    std::u16string units_;
    std::vector<qsizetype> unitFallback_;
    // The text comparison: what() as read, and how the searched text is read.
    std::vector<std::uint32_t> keys_;
    std::vector<qsizetype> keyFallback_;
    FoldedText::Rules rules_;
    bool asciiKeys_ = false;
    // The reading of the text being searched, kept for its buffers.
    mutable FoldedText reading_;
    // The reading unit by unit, where the search text allows it.
    mutable std::optional<UnitKeyReader> byUnits_;
    bool keysHoldAlef_ = false;
    // The longest run of keys without an alef, a yeh or a space (findKeyRun()), empty where the
    // search text does not tell one; whether the written reading of the text searched last, read
    // by units, held it.
    enum class KeyRun : std::uint8_t { Untold, Held, Missing };
    void findKeyRun();
    // Whether the everyday reading of s may hold the search text, by the key run or the letters:
    // asked right after the written reading of s.
    [[nodiscard]] bool everydayMayFind(QStringView s) const;
    std::vector<std::uint32_t> keyRun_;
    std::vector<qsizetype> keyRunFallback_;
    mutable KeyRun keyRunSeen_ = KeyRun::Untold;
    // The everyday reading, where the search text may meet what its rules write; shared by the
    // copies of a finder, as the search text is the same.
    std::shared_ptr<Everyday> everyday_;
};

}  // namespace text
