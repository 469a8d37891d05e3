#pragma once

#include <QByteArray>
#include <QString>

// Databases and expected texts shared by the search tests.
namespace fixtures {

inline const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// Record i of a numbered database: 300 ayats to a surat.
inline QString verse(int i) {
    return QString::asprintf("%03d.%03d verse number %d", i / 300 + 1, i % 300 + 1, i);
}

inline QByteArray numbered(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += verse(i).toLatin1() + '#';
    }
    return bytes;
}

// The result text of a search that every record of numbered(count) matches.
inline QString allNumbered(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += kCrLf2 + verse(i);
    }
    return text;
}

inline QString found(const QString& text, int count, const QString& surat = QString()) {
    return QStringLiteral("Your search for \"") + text + u'"' +
           (surat.isEmpty() ? QString() : QStringLiteral(" in \"") + surat + u'"') +
           QStringLiteral(" returned ") + QString::number(count) + QStringLiteral(" results !");
}

inline QString notFound(const QString& text) {
    return QStringLiteral("Your search for ") + text + QStringLiteral(" returned no results !");
}

}  // namespace fixtures
