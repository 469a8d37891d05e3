// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonCursor.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace ui {

namespace {

// The file's header takes 6 bytes and each directory entry 16, so cursorHotSpot needs at least 22
// bytes and reads x at offset 10 and y at 12.
constexpr qsizetype kDirectoryEntryOffset = 6;
// The header's type field is 1 for an icon and 2 for a cursor; an icon has no hot spot in those
// fields.
constexpr quint16 kCursorType = 2;

QCursor loadCursor() {
    QFile file(QStringLiteral(":/mirvane/hand.cur"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QCursor(Qt::PointingHandCursor);
    }
    const QByteArray bytes = file.readAll();
    const QImage image = QImage::fromData(bytes, "CUR");
    if (image.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    const QPoint hot = cursorHotSpot(bytes);
    return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
}

}  // namespace

const QCursor& buttonCursor() {
    // Built at the first call, not at program start, because a QPixmap needs the application
    // object to exist.
    static const QCursor cursor = loadCursor();
    return cursor;
}

QPoint cursorHotSpot(const QByteArray& curFile) {
    if (curFile.size() < kDirectoryEntryOffset + 16) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const uchar*>(curFile.constData());
    if (qFromLittleEndian<quint16>(bytes + 2) != kCursorType) {
        return {};
    }
    // In a cursor's directory entry the colour-plane and bit-count fields hold the hot spot.
    return QPoint(qFromLittleEndian<quint16>(bytes + kDirectoryEntryOffset + 4),
                  qFromLittleEndian<quint16>(bytes + kDirectoryEntryOffset + 6));
}

}  // namespace ui
