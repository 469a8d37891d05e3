// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "platform/InstanceLock.h"

#include <QFile>
#include <QtGlobal>

namespace testsupport {

QString lockFileIn(const QString& folder) {
    return folder + u'/' + QLatin1String(platform::InstanceLock::kFileName);
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Opening with WriteOnly empties an existing file. A short write counts as a failure too, so
    // no test runs on a truncated fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(path));
    }
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray database(const QStringList& records, text::Encoding encoding) {
    // A UTF-8 database says so by its byte-order mark.
    QByteArray bytes = encoding == text::Encoding::Utf8 ? "\xEF\xBB\xBF" : "";
    for (const QString& record : records) {
        // The mark follows the last record as well, so no text is left after the final "#".
        bytes += text::encode(record, encoding) + '#';
    }
    return bytes;
}

QStringList numberedRecords(int surat, int count, const QString& text) {
    QStringList records;
    for (int ayat = 1; ayat <= count; ++ayat) {
        // Both numbers are padded with zeros to three digits: surat 2, ayat 15 gives "002.015".
        const QString key =
            QStringLiteral("%1.%2").arg(surat, 3, 10, QChar(u'0')).arg(ayat, 3, 10, QChar(u'0'));
        // The replacement works on a copy, so each round starts again from the text with its %1
        // intact.
        records << key + u' ' + QString(text).replace(QStringLiteral("%1"), QString::number(ayat));
    }
    return records;
}

QString listed(const QStringList& records) {
    QString text;
    for (const QString& record : records) {
        // The break goes before the record, so a list that is not empty starts with one, and an
        // empty list gives an empty text.
        text += u"\r\n\r\n" + record;
    }
    return text;
}

}  // namespace testsupport
