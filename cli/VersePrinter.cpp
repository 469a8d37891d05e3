// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersePrinter.h"

#include "data/VerseKey.h"
#include "text/PrintLine.h"
#include "text/TerminalText.h"
#include "text/Text.h"

#include <QList>

namespace cli {

namespace {

// grep's marks around a hit: bold red, and the rest of the line cleared to the same background.
constexpr QByteArrayView kHitStart = "\x1b[01;31m\x1b[K";
constexpr QByteArrayView kHitEnd = "\x1b[m\x1b[K";

void appendJsonString(QString& out, QStringView text) {
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'"':
                out += u"\\\"";
                break;
            case u'\\':
                out += u"\\\\";
                break;
            case u'\n':
                out += u"\\n";
                break;
            case u'\r':
                out += u"\\r";
                break;
            case u'\t':
                out += u"\\t";
                break;
            case u'\b':
                out += u"\\b";
                break;
            case u'\f':
                out += u"\\f";
                break;
            default:
                // The C1 controls, which a terminal acts on, and the two line separators, which
                // some readers of JSON Lines take as line ends.
                if (c.unicode() < 0x20 || (c.unicode() >= 0x80 && c.unicode() <= 0x9F) ||
                    c.unicode() == 0x2028 || c.unicode() == 0x2029) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
                } else {
                    out += c;
                }
        }
    }
    out += u'"';
}

// A record without a well-formed key belongs to no surat: its numbers are null, its text whole.
QString jsonLine(QStringView record) {
    QString out = QStringLiteral("{\"surat\":");
    QStringView text = record;
    if (const std::optional<data::VerseKey> key = data::VerseKey::read(record)) {
        out += QString::number(key->surat) + u",\"ayat\":" + QString::number(key->ayat);
        text = record.sliced(data::VerseKey::kLength);
        if (text.startsWith(u' ')) {
            text = text.sliced(1);
        }
    } else {
        out += u"null,\"ayat\":null";
    }
    out += u",\"text\":";
    appendJsonString(out, text);
    return out + u"}\n";
}

}  // namespace

VersePrinter::VersePrinter(Format format, text::Encoding encoding, Terminal terminal,
                           StandardOutput& output)
    : format_(format),
      encoding_(encoding),
      colour_(terminal.colour && format == Format::Lines),
      escape_(terminal.escape),
      output_(output) {}

void VersePrinter::mark(const search::Query& query) {
    if (colour_) {
        marks_ = query.finder();
    }
}

void VersePrinter::add(const QString& record) {
    ++verses_;
    switch (format_) {
        case Format::Lines:
            appendLine(record);
            output_.write(out_);
            out_.resize(0);
            break;
        case Format::Json:
            output_.write(jsonLine(record).toUtf8());
            break;
        case Format::AsSaved:
            output_.write(encoded(QString(text::kCrLf % text::kCrLf % record)));
            break;
        case Format::Count:
            break;
    }
}

void VersePrinter::addSaved(const QString& resultText) {
    ++verses_;
    output_.write(encoded(resultText));
}

// As saved: the save's bytes, but on a terminal what it would act on shown escaped; the line
// breaks stay, they are the layout.
QByteArray VersePrinter::encoded(const QString& text) const {
    if (!escape_) {
        return text::encode(text, encoding_);
    }
    QString shown;
    shown.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c != U'\r' && c != U'\n' && c != U'\t' && text::actedOnByTerminal(c)) {
            shown += QLatin1StringView(text::terminalEscape(c));
        } else {
            shown += QString::fromUcs4(&c, 1);
        }
    }
    return text::encode(shown, encoding_);
}

bool VersePrinter::finish() {
    if (format_ == Format::Count) {
        output_.write(QByteArray(QByteArray::number(verses_) + '\n'));
    } else if (format_ == Format::AsSaved && verses_ > 0) {
        // The save writes its text as one print line.
        output_.write(text::printLine(QString(), encoding_));
    }
    return output_.flush();
}

// Each line break (CR LF, or a CR or LF alone) becomes one space; hits never overlap, taken from
// the left as grep takes them. Written as UTF-8 straight into the output through a pointer: a
// string and an encoding for every line cost more than the search.
void VersePrinter::appendLine(const QString& record) {
    QList<qsizetype> bounds;  // start, end, start, end...
    if (marks_) {
        for (const text::SubstringFinder::Hit& hit : marks_->hits(record)) {
            if (bounds.isEmpty() || hit.start >= bounds.last()) {
                bounds << hit.start << hit.start + hit.length;
            }
        }
    }
    const auto* units = reinterpret_cast<const char16_t*>(record.utf16());
    const auto escaped = [this](char16_t unit) {
        return escape_ && unit != u'\t' && unit != u'\r' && unit != u'\n' &&
               text::actedOnByTerminal(unit);
    };
    qsizetype escapes = 0;
    for (qsizetype i = 0; escape_ && i < record.size(); ++i) {
        escapes += escaped(units[i]) ? 1 : 0;
    }
    const qsizetype start = out_.size();
    // At most three bytes a character (four a pair), eight an escape, the marks, and the LF.
    out_.resize(start + 3 * record.size() + 8 * escapes + bounds.size() * kHitStart.size() + 1);
    char* next = out_.data() + start;
    const auto put = [&next](auto bytes) {
        for (const auto c : bytes) {
            *next++ = static_cast<char>(c);
        }
    };
    qsizetype bound = 0;
    for (qsizetype i = 0;; ++i) {
        for (; bound < bounds.size() && bounds[bound] == i; ++bound) {
            put(bound % 2 == 0 ? kHitStart : kHitEnd);
        }
        if (i == record.size()) {
            break;
        }
        const char16_t unit = units[i];
        const bool markAfter = bound < bounds.size() && bounds[bound] == i + 1;
        if (escaped(unit)) {
            put(text::terminalEscape(unit));
        } else if (unit < 0x80) {
            if (unit != u'\r' && unit != u'\n') {
                *next++ = static_cast<char>(unit);
                continue;
            }
            *next++ = ' ';
            if (unit == u'\r' && i + 1 < record.size() && units[i + 1] == u'\n' && !markAfter) {
                ++i;
            }
        } else if (unit < 0x800) {
            *next++ = static_cast<char>(0xC0 | (unit >> 6));
            *next++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < record.size() &&
                   QChar::isLowSurrogate(units[i + 1]) && !markAfter) {
            // A character beyond U+FFFF: one four-byte sequence, never its two halves.
            const char32_t point = QChar::surrogateToUcs4(unit, units[++i]);
            *next++ = static_cast<char>(0xF0 | (point >> 18));
            *next++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            *next++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *next++ = static_cast<char>(0x80 | (point & 0x3F));
        } else {
            // A half of a pair standing alone is no character: shown as the replacement one.
            const char16_t shown = QChar::isSurrogate(unit) ? char16_t(0xFFFD) : unit;
            *next++ = static_cast<char>(0xE0 | (shown >> 12));
            *next++ = static_cast<char>(0x80 | ((shown >> 6) & 0x3F));
            *next++ = static_cast<char>(0x80 | (shown & 0x3F));
        }
    }
    *next++ = '\n';
    out_.truncate(next - out_.constData());
}

}  // namespace cli
