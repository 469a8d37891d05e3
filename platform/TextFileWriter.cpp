#include "TextFileWriter.h"

#include "Cp1252.h"
#include "RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// Unbuffered, so that a short write (a full disk, a file-size limit) is seen here and not lost in
// a later flush that may still report success.
void writeAll(QFileDevice& file, const QByteArray& bytes) {
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        throw RuntimeError(QStringLiteral("Only %1 of %2 bytes could be written (%3).")
                               .arg(qMax<qint64>(written, 0))
                               .arg(bytes.size())
                               .arg(file.error() == QFileDevice::NoError
                                        ? QStringLiteral("the disk may be full")
                                        : file.errorString()));
    }
}

// For what cannot be replaced by renaming a new file over it. A regular file's old bytes are put
// back should the write fail, so even then a failed save does not leave it cut short.
void writeInPlace(const QString& path, const QByteArray& bytes, bool keepOld) {
    QFile file(path);
    QByteArray old;
    if (keepOld) {
        if (!file.open(QIODevice::ReadOnly)) {
            throw RuntimeError(file.errorString());
        }
        old = file.readAll();
        file.close();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        throw RuntimeError(file.errorString());
    }
    try {
        writeAll(file, bytes);
    } catch (const RuntimeError&) {
        if (keepOld && file.resize(0)) {
            file.seek(0);
            file.write(old);
        }
        throw;
    }
}

}  // namespace

void printLineToFile(const QString& path, const QString& text) {
    writeFileAtomically(path, cp1252::encode(text) + QByteArrayLiteral("\r\n"));
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.isDir()) {
        throw RuntimeError(QStringLiteral("It is a folder."));
    }
    // A device or pipe cannot be replaced; nor can a file in a folder that refuses the new file,
    // though the file itself may still be written.
    if (info.exists() && (!info.isFile() || !QFileInfo(info.absolutePath()).isWritable())) {
        writeInPlace(path, bytes, info.isFile());
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw RuntimeError(file.errorString());
    }
    writeAll(file, bytes);
    if (!file.commit()) {
        throw RuntimeError(file.errorString());
    }
}

}  // namespace platform
