// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersePrinter.h"

#include "data/VerseKey.h"
#include "text/PrintLine.h"
#include "text/TerminalText.h"
#include "text/Text.h"

#include <QList>

#include <algorithm>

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

// Every character a terminal acts on is one unit, none a surrogate: the line breaks and tab,
// which the text's layout needs, aside.
bool VersePrinter::shownEscaped(char16_t unit) const {
    return escape_ && unit != u'\t' && unit != u'\r' && unit != u'\n' &&
           text::actedOnByTerminal(unit);
}

// As saved: the save's bytes, but on a terminal what it would act on shown escaped; the line
// breaks stay, they are the layout.
QByteArray VersePrinter::encoded(const QString& text) const {
    if (!escape_) {
        return text::encode(text, encoding_);
    }
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (shownEscaped(c.unicode())) {
            shown += QLatin1StringView(text::terminalEscape(c.unicode()));
        } else {
            shown += c;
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
// string and an encoding for every line cost more than the search. A long line goes out a piece
// at a time, each hit marked as the finder hands it, so that what a verse's printing holds does not
// grow with the verse.
void VersePrinter::appendLine(const QString& record) {
    const auto* units = reinterpret_cast<const char16_t*>(record.utf16());
    char* next = nullptr;
    const char* end = nullptr;
    // Room for bytes more, the line at hand written out first when it is long.
    const auto room = [&](qsizetype bytes) {
        if (end - next >= bytes) {
            return;
        }
        out_.truncate(next == nullptr ? out_.size() : next - out_.constData());
        if (out_.size() >= kPieceSize) {
            output_.write(out_);
            out_.resize(0);
        }
        const qsizetype size = out_.size();
        out_.resize(size + std::max(bytes, kPieceSize));
        next = out_.data() + size;
        end = out_.constData() + out_.size();
    };
    const auto put = [&](auto bytes) {
        room(bytes.size());
        for (const auto c : bytes) {
            *next++ = static_cast<char>(c);
        }
    };
    // The units from i to limit, where a mark or the end of the line stands.
    qsizetype i = 0;
    const auto putUntil = [&](qsizetype limit) {
        for (; i < limit; ++i) {
            // At most three bytes a character (four a pair), or an escape.
            room(8);
            const char16_t unit = units[i];
            if (shownEscaped(unit)) {
                put(text::terminalEscape(unit));
            } else if (unit < 0x80) {
                if (unit != u'\r' && unit != u'\n') {
                    *next++ = static_cast<char>(unit);
                    continue;
                }
                *next++ = ' ';
                if (unit == u'\r' && i + 1 < limit && units[i + 1] == u'\n') {
                    ++i;
                }
            } else if (unit < 0x800) {
                *next++ = static_cast<char>(0xC0 | (unit >> 6));
                *next++ = static_cast<char>(0x80 | (unit & 0x3F));
            } else if (QChar::isHighSurrogate(unit) && i + 1 < limit &&
                       QChar::isLowSurrogate(units[i + 1])) {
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
    };
    if (marks_) {
        marks_->eachHit(record, [&](text::SubstringFinder::Hit hit) {
            if (hit.start >= i) {
                putUntil(hit.start);
                put(kHitStart);
                putUntil(hit.start + hit.length);
                put(kHitEnd);
            }
        });
    }
    putUntil(record.size());
    put(QByteArrayView("\n"));
    out_.truncate(next - out_.constData());
}

}  // namespace cli
