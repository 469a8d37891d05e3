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

}  // namespace

void printLineToFile(const QString& path, const QString& text) {
    writeFileAtomically(path, cp1252::encode(text) + QByteArrayLiteral("\r\n"));
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.isDir()) {
        throw RuntimeError(QStringLiteral("It is a folder."));
    }
    // A device or pipe cannot be replaced by renaming; write to it in place.
    if (info.exists() && !info.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            throw RuntimeError(device.errorString());
        }
        writeAll(device, bytes);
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
