// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseMessages.h"

#include "text/Text.h"

namespace data::DatabaseMessages {

namespace {

// Gives the one-line messages a common form: the opening words, the path, then the state. With
// named set, q.txt and "is missing" give: the database "q.txt" is missing. The window's box is
// worded apart from it.
QString line(const QString& path, bool named, QStringView state) {
    return u"the database " + (named ? u'"' + path + u'"' : path) + u' ' + state;
}

}  // namespace

QString missing(const QString& path, bool named) {
    return line(path, named, u"is missing");
}

// Quotes the path without asking, as the box is for a named database.
QString missingBox(const QString& path) {
    // A line break as every other box has it.
    return u"Sorry ! The Quran database is missing." + text::kCrLf + u'"' + path + u'"';
}

QString notRegularFile(const QString& path, bool named) {
    return line(path, named, u"is not a regular file");
}

QString notReachable(const QString& path, bool named, const QString& reason) {
    // The joined text is made a QString first because line() takes a view; the temporary lives
    // until line() has returned its own string.
    return line(path, named, QString(u"cannot be reached (" + reason + u')'));
}

QString cannotBeRead(const QString& path, bool named, const QString& reason) {
    return line(path, named, QString(u"cannot be read (" + reason + u')'));
}

QString holdsNoVerse(const QString& path, bool named) {
    return line(path, named, u"holds no verse");
}

}  // namespace data::DatabaseMessages
