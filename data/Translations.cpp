// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace data {

namespace {

// Far above an index of every text there is: anything larger is not ours.
constexpr qsizetype kMaxIndexBytes = 256 * 1024;
constexpr qsizetype kFields = 6;

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The whole index, opened as a file the user may have put there: without waiting on a pipe, and
// only when it is a regular file of a sane size.
std::variant<QByteArray, QString> indexBytes(const QString& path) {
    const platform::FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        if (errno == ENOENT) {
            return u"the list of translations " + path + u" is missing";
        }
        return u"the list of translations " + path + u" cannot be read (" + reason(errno) + u')';
    }
    struct stat st {};
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxIndexBytes) {
        return u"the list of translations " + path + u" is not a regular file of at most " +
               QString::number(kMaxIndexBytes / 1024) + u" KB";
    }
    QByteArray bytes(kMaxIndexBytes + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (ssize_t n = 0; got < bytes.size(); got += n) {
        n = ::read(file.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) {
            n = 0;
            continue;
        }
        if (n < 0) {
            return u"the list of translations " + path + u" cannot be read (" + reason(errno) +
                   u')';
        }
        if (n == 0) {
            break;
        }
    }
    if (got > kMaxIndexBytes) {
        return u"the list of translations " + path + u" has grown past " +
               QString::number(kMaxIndexBytes / 1024) + u" KB";
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace

std::variant<Translations, QString> Translations::read(const QString& programFolder) {
    const QString path = programFolder + u'/' + kFileName;
    std::variant<QByteArray, QString> bytes = indexBytes(path);
    if (const QString* error = std::get_if<QString>(&bytes)) {
        return *error;
    }
    Translations index;
    const QList<QByteArray> lines = std::get<QByteArray>(bytes).split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        if (lines[number].isEmpty() && number == lines.size() - 1) {
            break;
        }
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

const Translation* Translations::find(QStringView code) const {
    for (const Translation& entry : entries_) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace data
