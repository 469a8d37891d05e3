// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "platform/SmallFile.h"

#include <cstring>

namespace data {

namespace {

// Far above an index of every text there is: anything larger is not ours.
constexpr qsizetype kMaxIndexBytes = 256 * 1024;
// Must match the members of Translation, which read() fills from fields 0 to 5.
constexpr qsizetype kFields = 6;

// strerror() answers in the locale's encoding, hence the local 8-bit conversion.
QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The whole index, a file the user may have put there.
std::variant<QByteArray, QString> indexBytes(const QString& path) {
    using platform::SmallFile;
    // The limit is handed to the reader, so an oversized file is refused there and not loaded
    // whole first.
    std::variant<QByteArray, SmallFile::Failure> bytes = SmallFile::read(path, kMaxIndexBytes);
    const SmallFile::Failure* failure = std::get_if<SmallFile::Failure>(&bytes);
    if (failure == nullptr) {
        return std::get<QByteArray>(std::move(bytes));
    }
    const QString limit = QString::number(kMaxIndexBytes / 1024) + u" KB";
    switch (failure->refusal) {
        case SmallFile::Refusal::Missing:
            return u"the list of translations " + path + u" is missing";
        case SmallFile::Refusal::Unreadable:
            return u"the list of translations " + path + u" cannot be read (" +
                   reason(failure->error) + u')';
        case SmallFile::Refusal::NotRegularOrTooLarge:
            return u"the list of translations " + path + u" is not a regular file of at most " +
                   limit;
        // Leaves the switch for the return below it, which keeps the function returning a value on
        // every path.
        case SmallFile::Refusal::Grown:
            break;
    }
    return u"the list of translations " + path + u" has grown past " + limit;
}

}  // namespace

// One damaged line refuses the whole index: the caller gets every entry or an error line, not a
// part of the list. An empty file is no error and gives an index without entries.
std::variant<Translations, QString> Translations::read(const QString& programFolder) {
    const QString path = programFolder + u'/' + kFileName;
    std::variant<QByteArray, QString> bytes = indexBytes(path);
    if (const QString* error = std::get_if<QString>(&bytes)) {
        return *error;
    }
    Translations index;
    const QList<QByteArray> lines = std::get<QByteArray>(bytes).split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        // Splitting text that ends in a line feed leaves an empty last piece, and only that one is
        // skipped. An empty line further up has one field instead of six and is reported as
        // damaged.
        if (lines[number].isEmpty() && number == lines.size() - 1) {
            break;
        }
        // Empty pieces are kept by the split, so a missing translator or source still counts as a
        // field. The count is tested first below, which keeps the indexing that follows within the
        // list.
        const QStringList fields = QString::fromUtf8(lines[number]).split(u'\t');
        // A file name with a folder in it would lead out of the program's folder.
        if (fields.size() != kFields || fields[0].isEmpty() || fields[5].isEmpty() ||
            fields[5].contains(u'/') || fields[5].startsWith(u'.')) {
            return u"the list of translations " + path + u" is damaged at line " +
                   QString::number(number + 1);
        }
        index.entries_.append({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return index;
}

// The match is exact, case included, and the first entry wins when a code occurs twice, which
// read() does not refuse. The pointer leads into entries_, so it is good only while this index
// lives unchanged.
const Translation* Translations::find(QStringView code) const {
    for (const Translation& entry : entries_) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace data
