// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace text {

// A text as the case-insensitive comparison reads it, one key per letter: canonically decomposed,
// case folded and decomposed again, the combining characters that are not marks put back onto
// their letter as NFC would, the madda and hamzas (U+0653 to U+0655) carried by the key of the
// letter they stand on, the four apostrophes and the four double quotes each one key, the letters
// of the Persian and Urdu keyboards read as Arabic writes them, the Arabic-Indic digits as ASCII
// ones, œ and æ as two letters, İ as i, ё as е and traditional Chinese as simplified. The marks
// (accents on Latin letters, the Arabic marks and tatweel, the soft hyphen) are kept or skipped as
// the search text asks. Each key remembers the stretch of the text it was read from: the whole
// letter with everything standing on it and the marks skipped after it, so that a hit marks them
// too.
class FoldedText {
public:
    // The dagger alef of a text read for a search text that holds none is matched in two readings:
    // dropped, and read as an alef. Both: the keys of the two at once, those of one reading alone
    // marked as such.
    enum class Dagger : std::uint8_t { Kept, Dropped, AsAlef, Both };

    // The Turkish dotless ı and a capital I alone, which Turkish pairs with it. ByText: ı as
    // itself, and I as ı where the text holds a ı, as i where it holds none; Paired: both as ı;
    // AsI: both as i.
    enum class Dotless : std::uint8_t { ByText, Paired, AsI };

    struct Rules {
        bool keepsMarks = true;
        // Alef wasla, alef maksura, teh marbuta and yeh barree as themselves, or read as alef,
        // yeh, heh and yeh.
        bool keepsWasla = true;
        bool keepsMaksura = true;
        bool keepsMarbuta = true;
        bool keepsBarree = true;
        Dotless dotless = Dotless::ByText;
        Dagger dagger = Dagger::Kept;
        // The madda and hamzas a letter keeps: those the search text puts on that letter, looked
        // up for every letter read that carries one, however many letters the search text holds.
        // A search text is read keeping all of them.
        bool keepsAllHamzas = true;
        QHash<char32_t, std::uint32_t> hamzasKept;
    };

    // The longest text read: far above a record's longest.
    static constexpr qsizetype kMaxLength = qsizetype{1} << 30;

    // Reads text, of at most kMaxLength units, afresh, reusing the buffers of the last reading.
    void read(QStringView text, const Rules& rules);
    // Gives back the buffers, which a long text leaves large.
    void release();

    // A key: the letter's code point, and above it the madda and hamzas it carries.
    [[nodiscard]] const std::vector<std::uint32_t>& keys() const { return keys_; }
    // Where the stretch of a key begins and ends in the text, in UTF-16 units.
    [[nodiscard]] qsizetype start(std::size_t key) const;
    [[nodiscard]] qsizetype end(std::size_t key) const;
    // Read with Dagger::Both: whether a key is of the reading that drops the dagger alefs alone, or
    // of the one that reads them as alefs alone.
    [[nodiscard]] bool onlyDropped(std::size_t key) const { return bit(onlyDropped_, key); }
    [[nodiscard]] bool onlyAsAlef(std::size_t key) const { return bit(onlyAsAlef_, key); }
    // Whether the last text read holds a mark, or a dagger alef.
    [[nodiscard]] bool heldMark() const { return heldMark_; }
    [[nodiscard]] bool heldDagger() const { return heldDagger_; }

    // The rules by which the texts searched for this one, read with the default rules, are read;
    // their dagger alefs are dropped (the other reading reads them as alef).
    [[nodiscard]] Rules rulesForSearched() const;

    // Whether point is one of the signs that stand after a space, where a verse of the Arabic text
    // places them, and that a reading skipping the marks skips with the one space after them.
    [[nodiscard]] static bool isSignWithSpace(char32_t point);

    // The alef that an alef wasla and a dagger alef read as, where they do.
    static constexpr char32_t kAlef = U'\u0627';

    // How one UTF-16 unit of a searched text reads whatever stands around it, under rules that
    // drop every madda and hamza a letter carries and keep or drop the dagger alef: as one
    // letter's key (which closes the letter before), skipped as standing on the letter before
    // (the marks skipped, and one of the three signs that take the space after them too), a
    // dagger alef dropped (an alef on its letter in the second reading), a Mark kept (a key on the
    // letter before, among its other marks by combining class), a mark kept that is a letter of
    // its own (a MarkLetter, which carries no madda or hamza), a madda or Hamza (skipped, or a
    // Mark on a MarkLetter), or Context where what stands around it counts.
    enum class Alone : std::uint8_t {
        Context,
        Key,
        Skipped,
        Mark,
        SkippedWithSpace,
        Dagger,
        MarkLetter,
        Hamza
    };
    struct AloneReading {
        Alone kind;
        std::uint32_t key;
        std::uint8_t combiningClass = 0;  // of a Mark or Hamza
    };
    [[nodiscard]] static AloneReading readAlone(char16_t unit, const Rules& rules);
    // Whether units read alone under rules: Context for every unit otherwise. A madda or hamza
    // kept would hang on the letter it stands on.
    [[nodiscard]] static bool readsAlone(const Rules& rules);

    // One code point of a text decomposed and folded, with what it is to the reading.
    struct Unit {
        char32_t point;
        std::uint8_t combiningClass;
        std::uint8_t traits;
    };

private:
    // A unit of the character that takes the text from start to end.
    void add(const Unit& unit, qsizetype start, qsizetype end, const Rules& rules);
    // characterLength: the letter ends with the character it begins at, that many units long, as
    // the first of two letters that one character folds into does; 0: it ends where the next
    // letter begins, or with the text.
    void closeLetter(const Rules& rules, qsizetype characterLength = 0);
    [[nodiscard]] std::size_t readLetter(const std::uint32_t* units, std::size_t count,
                                         std::uint32_t* keys, const Rules& rules, Dagger dagger);
    void markReadings(std::size_t first, bool startsWithLetter);
    void pairCapitalI();
    void addLetter(std::size_t firstKey, qsizetype characterLength);
    static bool bit(const std::vector<std::uint64_t>& bits, std::size_t key) {
        return (bits[key / 64] >> (key % 64) & 1) != 0;
    }
    [[nodiscard]] std::size_t letterOf(std::size_t key) const;

    // The keys read, and after them the letter being read: its first unit, then what stands on
    // it, in text order, each packed into 32 bits. Closing the letter reads them into its keys in
    // place, so a letter with a long run of marks takes no more than its keys.
    std::vector<std::uint32_t> keys_;
    std::size_t letter_ = 0;  // where the letter being read begins in keys_
    // The positions are kept once a letter, not a key: where the stretch of each letter that gave
    // keys begins, and above it the length of the character it ends with, if it does.
    std::vector<std::uint32_t> letters_;
    // A bit for each key that is its letter's first, and for each 64 keys the letters begun
    // before them: a key's letter in constant time.
    std::vector<std::uint64_t> firsts_;
    std::vector<std::uint32_t> lettersBefore_;
    // With Dagger::Both, a bit for each key of one reading alone, and the units of a letter with a
    // dagger alef and their keys read dropped.
    std::vector<std::uint64_t> onlyDropped_;
    std::vector<std::uint64_t> onlyAsAlef_;
    std::vector<std::uint32_t> letterCopy_;
    std::vector<std::uint32_t> letterKeys_;
    qsizetype size_ = 0;
    qsizetype letterStart_ = 0;
    bool letterOnLatin_ = false;
    // After U+06DD, U+06DE or U+06E9 skipped as marks, the one space after them is skipped too.
    bool skipsSpace_ = false;
    bool heldMark_ = false;
    bool heldDagger_ = false;
};

}  // namespace text
