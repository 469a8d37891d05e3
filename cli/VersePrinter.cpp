// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersePrinter.h"

#include "data/VerseKey.h"
#include "text/PrintLine.h"
#include "text/Text.h"

#include <QList>

namespace cli {

namespace {

// grep's marks around a hit: bold red, and the rest of the line cleared to the same background.
constexpr QStringView kHitStart = u"\x1b[01;31m\x1b[K";
constexpr QStringView kHitEnd = u"\x1b[m\x1b[K";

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
                // The two line separators too, which some readers of JSON Lines take as line ends.
                if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029) {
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

VersePrinter::VersePrinter(Format format, text::Encoding encoding, bool colour,
                           StandardOutput& output)
    : format_(format),
      encoding_(encoding),
      colour_(colour && format == Format::Lines),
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
            output_.write(text::encode(QString(text::kCrLf % text::kCrLf % record), encoding_));
            break;
        case Format::Count:
            break;
    }
}

void VersePrinter::addSaved(const QString& resultText) {
    ++verses_;
    output_.write(text::encode(resultText, encoding_));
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
    const qsizetype start = out_.size();
    // At most three bytes a character, the marks, and the LF.
    out_.resize(start + 3 * record.size() + bounds.size() * kHitStart.size() + 1);
    char* next = out_.data() + start;
    const auto mark = [&next](QStringView marks) {
        for (const QChar c : marks) {
            *next++ = static_cast<char>(c.unicode());
        }
    };
    const auto* units = reinterpret_cast<const char16_t*>(record.utf16());
    qsizetype bound = 0;
    for (qsizetype i = 0;; ++i) {
        for (; bound < bounds.size() && bounds[bound] == i; ++bound) {
            mark(bound % 2 == 0 ? kHitStart : kHitEnd);
        }
        if (i == record.size()) {
            break;
        }
        const char16_t unit = units[i];
        if (unit < 0x80) {
            if (unit != u'\r' && unit != u'\n') {
                *next++ = static_cast<char>(unit);
                continue;
            }
            *next++ = ' ';
            const bool pair = unit == u'\r' && i + 1 < record.size() && units[i + 1] == u'\n';
            if (pair && (bound == bounds.size() || bounds[bound] != i + 1)) {
                ++i;
            }
        } else if (unit < 0x800) {
            *next++ = static_cast<char>(0xC0 | (unit >> 6));
            *next++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            // Every character read from the database is one of Windows-1252's, none a surrogate.
            *next++ = static_cast<char>(0xE0 | (unit >> 12));
            *next++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *next++ = static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    *next++ = '\n';
    out_.truncate(next - out_.constData());
}

}  // namespace cli
