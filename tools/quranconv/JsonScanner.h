// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <deque>
#include <functional>

namespace quranconv {

// A string of the JSON text as it reads, and the offset in the text of the first character in it
// that a verse may not hold (isRefusedControl), raw or escaped; -1 when there is none.
struct JsonString {
    QString text;
    qsizetype control = -1;
};

// Reads JSON text (RFC 8259, in UTF-8) one value at a time, checking each on the way, so that a
// document of any size is read without a tree of it in memory. Throws platform::RuntimeError naming
// line and column of what is not JSON, of a key an object gives twice (which a tree would keep only
// once) and of values nested more deeply than any translation needs.
class JsonScanner {
public:
    explicit JsonScanner(QByteArrayView json) : json_(json) {}

    // The first byte of the next value, after white space; 0 at the end.
    [[nodiscard]] char peek();
    [[nodiscard]] qsizetype offset() const { return at_; }
    void seek(qsizetype offset) { at_ = offset; }

    // The value at the cursor, which must be of that kind.
    [[nodiscard]] JsonString readString();
    [[nodiscard]] double readNumber();
    // Whatever the value, checked and passed over.
    void skipValue();
    // member is called with the cursor at each member's value, which it must read or skip. The key
    // it is given is overwritten by the next one.
    void readObject(const std::function<void(const QString& key)>& member);
    // As readObject, for each element from 0.
    void readArray(const std::function<void(qsizetype index)>& element);
    // Refuses anything but white space after the document.
    void finish();

    // "line L, column C" of an offset, columns counted in characters as an editor shows them.
    [[nodiscard]] QString lineAndColumn(qsizetype offset) const;

private:
    [[noreturn]] void refuseAt(qsizetype offset, const QString& reason) const;
    // Refuses the byte at the cursor, which is not what was expected there.
    [[noreturn]] void unexpected(const QString& expected) const;
    void expect(char c);
    void enter();
    // Whether an object that starts at start gives key before the key at keyAt.
    [[nodiscard]] bool givenBefore(qsizetype start, qsizetype keyAt, const QString& key);
    // Moves past the string at the cursor, decoding it into text unless that is null.
    qsizetype scanString(QString* text);
    void scanEscape(QString* text, qsizetype& control);
    [[nodiscard]] char32_t scanUtf8(qsizetype& at) const;
    void scanLiteral(QByteArrayView literal);

    QByteArrayView json_;
    qsizetype at_ = 0;
    int depth_ = 0;
    // Only of text already checked to be UTF-8, and with a mark at its start kept as text.
    QStringDecoder utf8_{QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    // The key being read at each depth, kept so that reading keys allocates nothing.
    std::deque<QString> keys_;
};

}  // namespace quranconv
