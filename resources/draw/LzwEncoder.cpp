#include "LzwEncoder.h"

#include <QHash>

namespace draw {

namespace {

constexpr int maxCodeBits = 12;
constexpr int tableSize = 1 << maxCodeBits;

}  // namespace

QByteArray LzwEncoder::encode(const QByteArray& indices, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    QByteArray bytes;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](int code, int codeWidth) {
        pending |= quint32(code) << pendingBits;
        for (pendingBits += codeWidth; pendingBits >= 8; pendingBits -= 8) {
            bytes.append(char(pending & 0xff));
            pending >>= 8;
        }
    };
    const auto finish = [&] {
        if (pendingBits > 0)
            bytes.append(char(pending & 0xff));
        return bytes;
    };
    QHash<int, int> table;
    int next = endCode + 1;
    int width = minCodeSize + 1;
    // The decoder widens its codes once its table reaches the current limit; it adds an entry
    // one code later than this side does, hence the limit is passed, not just met.
    const auto grow = [&] {
        if (++next > (1 << width) && width < maxCodeBits)
            ++width;
    };

    put(clearCode, width);
    if (indices.isEmpty()) {
        put(endCode, width);
        return finish();
    }
    int prefix = quint8(indices[0]);
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int pixel = quint8(indices[i]);
        const int key = (prefix << 8) | pixel;
        const auto found = table.constFind(key);
        if (found != table.cend()) {
            prefix = *found;
            continue;
        }
        put(prefix, width);
        table.insert(key, next);
        grow();
        if (next == tableSize) {
            put(clearCode, width);
            table.clear();
            next = endCode + 1;
            width = minCodeSize + 1;
        }
        prefix = pixel;
    }
    put(prefix, width);
    // The decoder still adds an entry for that last code, which may widen the end code.
    grow();
    put(endCode, width);
    return finish();
}

}  // namespace draw
