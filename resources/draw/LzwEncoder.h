#pragma once

#include <QByteArray>

namespace draw {

// GIF's flavour of LZW: codes start one bit wider than the pixel indices, grow to at most 12
// bits, and a clear code restarts the table whenever it fills up. Bits are packed low first.
class LzwEncoder {
public:
    static QByteArray encode(const QByteArray& indices, int minCodeSize);
};

}  // namespace draw
