// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonScanner.h"

#include "Verse.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace quranconv {

namespace {

// Far deeper than quran-json's three levels, and shallow enough that the recursion that reads them
// stays well inside the stack.
constexpr int kDeepest = 512;

// Reads JSON straight from its bytes and hands members and elements to callbacks as they come,
// building no tree. The methods share one position, at_: peek() moves it over blanks to the next
// byte, and the read, skip and scan methods move it past what they take. A callback must take
// exactly the one value that at_ stands before, since readObject() and readArray() look for a
// comma or the closing bracket right after it. Errors go through refuse() or refuseAt(), which the
// code relies on not to return. The position goes back only in givenBefore(), which restores it.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for what is no hexadecimal digit, a value scanEscape() also uses for the end of the
// input, so that one test covers both.
int hexDigit(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

QString hexByte(uchar byte) {
    return QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

}  // namespace

// The '\0' for the end looks the same as a NUL byte in the input, so where the difference matters,
// as in finish() and unexpected(), at_ is compared with the size instead.
char JsonScanner::peek() {
    while (at_ < json_.size() &&
           (json_[at_] == ' ' || json_[at_] == '\t' || json_[at_] == '\n' || json_[at_] == '\r')) {
        ++at_;
    }
    return at_ < json_.size() ? json_[at_] : '\0';
}

JsonString JsonScanner::readString() {
    if (peek() != '"') {
        unexpected(QStringLiteral("a string"));
    }
    JsonString string;
    string.control = scanString(&string.text);
    return string;
}

double JsonScanner::readNumber() {
    (void)peek();
    const qsizetype start = at_;
    const auto next = [this] { return at_ < json_.size() ? json_[at_] : '\0'; };
    const auto digits = [&] {
        const qsizetype from = at_;
        while (isDigit(next())) {
            ++at_;
        }
        return at_ > from;
    };
    at_ += next() == '-' ? 1 : 0;
    // A leading zero stands alone: of "012" only the 0 is taken, and the "1" left behind is
    // refused by whatever reads on, as neither a comma nor a closing bracket.
    bool valid = next() == '0' ? (++at_, true) : digits();
    if (valid && next() == '.') {
        ++at_;
        valid = digits();
    }
    if (valid && (next() == 'e' || next() == 'E')) {
        ++at_;
        at_ += next() == '+' || next() == '-' ? 1 : 0;
        valid = digits();
    }
    bool ok = false;
    const double number = valid ? json_.sliced(start, at_ - start).toDouble(&ok) : 0;
    // Catches a number too large for a double too: 1e999 fits the grammar but has no finite value.
    if (!ok || !std::isfinite(number)) {
        refuseAt(start, QStringLiteral("illegal number"));
    }
    return number;
}

// Checks the value as strictly as reading it would, repeated keys and UTF-8 included. It recurses
// through readObject() and readArray(), whose enter() bounds the depth.
void JsonScanner::skipValue() {
    switch (peek()) {
        case '{':
            readObject([this](const QString&) { skipValue(); });
            return;
        case '[':
            readArray([this](qsizetype) { skipValue(); });
            return;
        case '"':
            scanString(nullptr);
            return;
        case 't':
            scanLiteral("true");
            return;
        case 'f':
            scanLiteral("false");
            return;
        case 'n':
            scanLiteral("null");
            return;
        default:
            if (peek() == '-' || isDigit(peek())) {
                (void)readNumber();
                return;
            }
            unexpected(QStringLiteral("a value"));
    }
}

void JsonScanner::readObject(const std::function<void(const QString& key)>& member) {
    enter();
    const auto leave = qScopeGuard([this] { --depth_; });
    // Each depth has its own key buffer, so a nested object leaves the outer key alone while
    // member() still uses it. The reference is held while deeper objects may enlarge keys_, so the
    // container must keep references valid when it grows at its end.
    keys_.resize(std::max(keys_.size(), size_t(depth_)));
    QString& key = keys_[size_t(depth_ - 1)];
    (void)peek();
    const qsizetype start = at_;
    expect('{');
    // Of the keys so far only a hash each, so that an object of millions of keys stays small; the
    // keys themselves are compared only when a hash comes again. The seed is the process's own, so
    // that no file can make the hashes of its keys come again.
    QSet<size_t> hashes;
    if (peek() == '}') {
        ++at_;
        return;
    }
    for (;;) {
        if (peek() != '"') {
            unexpected(QStringLiteral("a key in quotes"));
        }
        const qsizetype keyAt = at_;
        key.resize(0);
        scanString(&key);
        const size_t hash = qHash(key, QHashSeed::globalSeed());
        // An equal hash alone proves nothing, so givenBefore() then compares the keys themselves;
        // two different keys that share a hash are both let through.
        if (hashes.contains(hash) && givenBefore(start, keyAt, key)) {
            refuse(lineAndColumn(keyAt), u"the key \"" + key + u"\" is given twice in one object");
        }
        hashes.insert(hash);
        expect(':');
        member(key);
        const char next = peek();
        // After a comma the loop asks for a quote again, so the trailing comma of {"a":1,} is
        // refused at the brace.
        if (next != ',' && next != '}') {
            unexpected(QStringLiteral("\",\" or \"}\""));
        }
        ++at_;
        if (next == '}') {
            return;
        }
    }
}

void JsonScanner::readArray(const std::function<void(qsizetype index)>& element) {
    enter();
    const auto leave = qScopeGuard([this] { --depth_; });
    expect('[');
    if (peek() == ']') {
        ++at_;
        return;
    }
    for (qsizetype index = 0;; ++index) {
        element(index);
        const char next = peek();
        if (next != ',' && next != ']') {
            unexpected(QStringLiteral("\",\" or \"]\""));
        }
        ++at_;
        if (next == ']') {
            return;
        }
    }
}

// Blanks may follow the document, and nothing else. Testing the position rather than peek()'s
// result also refuses a trailing NUL byte.
void JsonScanner::finish() {
    (void)peek();
    if (at_ < json_.size()) {
        refuseAt(at_, QStringLiteral("more follows the end of the document"));
    }
}

// Lines end at '\n', and columns count characters rather than bytes, by passing over UTF-8
// continuation bytes. Where the second line begins with a quoted two-byte letter, the byte after
// the closing quote is at offset 4 in its line but in column 4, not 5.
QString JsonScanner::lineAndColumn(qsizetype offset) const {
    offset = qBound(qsizetype(0), offset, json_.size());
    const qsizetype lineStart = json_.first(offset).lastIndexOf('\n') + 1;
    qsizetype column = 1;
    for (qsizetype i = lineStart; i < offset; ++i) {
        column += (static_cast<uchar>(json_[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return u"line " + QString::number(json_.first(lineStart).count('\n') + 1) + u", column " +
           QString::number(column);
}

void JsonScanner::refuseAt(qsizetype offset, const QString& reason) const {
    refuse(u"the input is not valid JSON: " + lineAndColumn(offset), reason);
}

void JsonScanner::unexpected(const QString& expected) const {
    refuseAt(at_, u"expected " + expected + (at_ < json_.size() ? u"" : u" before the end"));
}

void JsonScanner::expect(char c) {
    if (peek() != c) {
        unexpected(u'"' + QChar(c) + u'"');
    }
    ++at_;
}

// Reads the object again from its brace up to keyAt, comparing each earlier key and skipping its
// value. This costs time in proportion to what came before, but runs only when a hash comes again.
// at_ is put back at the end, so that the caller goes on after the key it had just read.
bool JsonScanner::givenBefore(qsizetype start, qsizetype keyAt, const QString& key) {
    const qsizetype resume = at_;
    at_ = start + 1;
    bool given = false;
    while (!given && peek() == '"' && at_ < keyAt) {
        QString earlier;
        scanString(&earlier);
        given = earlier == key;
        expect(':');
        skipValue();
        at_ += peek() == ',' ? 1 : 0;
    }
    at_ = resume;
    return given;
}

// Objects and arrays count alike. The depth is raised before the test, so 512 levels pass and the
// next is refused; the callers lower it again by a scope guard, however they are left.
void JsonScanner::enter() {
    if (++depth_ > kDeepest) {
        refuseAt(at_, u"values nested more than " + QString::number(kDeepest) + u" deep");
    }
}

// Raw text between escapes is decoded a run at a time, once it is known to be UTF-8.
qsizetype JsonScanner::scanString(QString* text) {
    ++at_;  // the opening quote
    // The offset of the first character that isRefusedControl() names, or -1. It is returned
    // instead of refused here, which leaves the decision to the caller; skipValue() ignores it.
    qsizetype control = -1;
    // A byte-order mark that starts a string is the mark of a text pasted in, not a character of
    // it, and is dropped, as Tanzil's lines drop it.
    qsizetype run = json_.sliced(at_).startsWith("\xEF\xBB\xBF") ? at_ + 3 : at_;
    // Appends the bytes from run to at_. These are whole characters, as scanUtf8() moves at_ only
    // past complete ones, so no half of one is left over between runs. After a dropped byte-order
    // mark run is ahead of at_ at first, and the comparison keeps that from counting as a run.
    const auto decodeRun = [&] {
        if (text != nullptr && at_ > run) {
            // UTF-8 never has fewer bytes than UTF-16 has units.
            const qsizetype size = text->size();
            text->resize(size + at_ - run);
            const QChar* end =
                utf8_.appendToBuffer(text->data() + size, json_.sliced(run, at_ - run));
            // Cuts off the room that was not needed: D8 A7 is given two units and fills one.
            text->truncate(end - text->constData());
        }
    };
    for (;;) {
        if (at_ >= json_.size()) {
            refuseAt(at_, QStringLiteral("the text ends inside a string"));
        }
        const auto byte = static_cast<uchar>(json_[at_]);
        if (byte == '"') {
            decodeRun();
            ++at_;
            return control;
        }
        if (byte == '\\') {
            // The raw text before the escape must be appended first, or the escape's character
            // would land ahead of it. The next run then starts after the escape.
            decodeRun();
            scanEscape(text, control);
            run = at_;
        } else if (byte < 0x20) {
            // RFC 8259, 7; Qt's parser lets them through. One there is most likely a file cut or
            // joined wrongly.
            refuseAt(at_, u"a control character (\\x" + hexByte(byte) +
                              u") stands unescaped in a string");
        } else if (byte < 0x80) {
            control = control < 0 && isRefusedControl(byte) ? at_ : control;
            ++at_;
        } else {
            const qsizetype start = at_;
            const char32_t character = scanUtf8(at_);
            control = control < 0 && isRefusedControl(character) ? start : control;
        }
    }
}

// A \u escape stands for one UTF-16 unit, a surrogate among them, as Qt's parser reads it.
void JsonScanner::scanEscape(QString* text, qsizetype& control) {
    const qsizetype start = at_;
    const char kind = start + 1 < json_.size() ? json_[start + 1] : '\0';
    char16_t unit = 0;
    at_ += 2;
    switch (kind) {
        case '"':
        case '\\':
        case '/':
            unit = char16_t(kind);
            break;
        case 'b':
            unit = u'\b';
            break;
        case 'f':
            unit = u'\f';
            break;
        case 'n':
            unit = u'\n';
            break;
        case 'r':
            unit = u'\r';
            break;
        case 't':
            unit = u'\t';
            break;
        case 'u':
            for (int i = 0; i < 4; ++i, ++at_) {
                const int digit = at_ < json_.size() ? hexDigit(json_[at_]) : -1;
                if (digit < 0) {
                    refuseAt(start, QStringLiteral("\\u needs four hexadecimal digits"));
                }
                unit = char16_t(unit * 16 + digit);
            }
            break;
        default:
            refuseAt(start, QStringLiteral("an escape that JSON does not have"));
    }
    control = control < 0 && isRefusedControl(unit) ? start : control;
    if (text != nullptr) {
        text->append(QChar(unit));
    }
}

// The character whose UTF-8 starts at at, which is moved past it; only the shortest form of a
// character that is not a surrogate is UTF-8 (Unicode, table 3-7).
char32_t JsonScanner::scanUtf8(qsizetype& at) const {
    const auto lead = static_cast<uchar>(json_[at]);
    int length = 0;
    char32_t character = 0;
    // The bounds of the second byte, narrowed below for four leads: E0 9F would be an overlong
    // form, ED A0 a surrogate, F0 8F overlong again and F4 90 past U+10FFFF.
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    }
    for (int i = 1; i < length; ++i) {
        // The end of the input reads as 0, which is below any lower bound, so a character cut
        // short is refused like a malformed one.
        const auto byte = at + i < json_.size() ? static_cast<uchar>(json_[at + i]) : 0;
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) {
            length = 0;
            break;
        }
        character = (character << 6) | (byte & 0x3F);
    }
    // Reached with 0 by a bad lead, such as a stray continuation or C0, as well as by a bad later
    // byte. at has not moved yet, so the error names the character's first byte.
    if (length == 0) {
        refuseAt(at, QStringLiteral("invalid UTF-8 in a string"));
    }
    at += length;
    return character;
}

// Looks no further than the literal: in "truex" the "x" is left for the next read, which refuses
// it.
void JsonScanner::scanLiteral(QByteArrayView literal) {
    if (!json_.sliced(at_).startsWith(literal)) {
        unexpected(QStringLiteral("a value"));
    }
    at_ += literal.size();
}

}  // namespace quranconv
