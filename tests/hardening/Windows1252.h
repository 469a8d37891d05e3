#pragma once

#include <QByteArray>
#include <QString>

namespace windows1252 {

// The text the Windows-1252 code page makes of bytes; the five bytes it leaves undefined stand for
// the C1 controls of the same value.
QString decode(const QByteArray& bytes);

}  // namespace windows1252
