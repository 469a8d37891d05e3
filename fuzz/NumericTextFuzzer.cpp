// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds isNumeric and format000 any text, and the same whole number written in every accepted form.
#include "text/Text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using text::format000;
using text::isNumeric;

// Any key is a minus sign or none, then at least three digits, and never "-000".
bool wellFormedKey(const QString& key) {
    const qsizetype digitsFrom = key.startsWith(u'-') ? 1 : 0;
    if (key.size() - digitsFrom < 3 || key == u"-000") {
        return false;
    }
    for (qsizetype i = digitsFrom; i < key.size(); ++i) {
        if (key[i] < u'0' || key[i] > u'9') {
            return false;
        }
    }
    return true;
}

void checkAnyText(const QString& text) {
    if (isNumeric(text) && !wellFormedKey(format000(text))) {
        __builtin_trap();
    }
}

// A run of zeros or a shift of the point: mostly short, now and then far past the 17 digits a
// double holds, so that a reading that gives up on long text shows. Zero once the input runs out.
int runLength(FuzzedDataProvider& in) {
    return in.ConsumeIntegralInRange(0, in.ConsumeBool() ? 400 : 4);
}

QString zeros(qsizetype count) {
    return QString(count, u'0');
}

// n (0 to 999) written as mantissa times ten to the power shift: the point moves left for a
// positive shift ("0.007e3") and zeros are added for a negative one ("7000e-3"); leading zeros, a
// bare or zero-padded fraction, spaces and the exponent's letter, sign and zeros all vary.
QString writtenForm(FuzzedDataProvider& in, int n, QChar sign) {
    const int shift = in.ConsumeBool() ? -runLength(in) : runLength(in);
    const QString digits = QString::number(n);
    QString whole;
    QString fraction;
    if (shift >= 0) {
        const QString padded = digits.rightJustified(shift + 1, u'0');
        whole = padded.left(padded.size() - shift);
        fraction = padded.right(shift);
    } else {
        whole = digits + zeros(-shift);
    }
    whole.prepend(zeros(runLength(in)));
    fraction.append(zeros(runLength(in)));
    if (!fraction.isEmpty() && whole.count(u'0') == whole.size() && in.ConsumeBool()) {
        whole.clear();  // ".007e3"
    }
    QString form = QString(in.ConsumeIntegralInRange(0, 3), u' ');
    if (!sign.isNull()) {
        form += sign;
    }
    form += whole;
    if (!fraction.isEmpty() || in.ConsumeBool()) {
        form += u'.' + fraction;
    }
    if (shift != 0 || in.ConsumeBool()) {
        form += in.ConsumeBool() ? u'e' : u'E';
        if (shift < 0) {
            form += u'-';
        } else if (in.ConsumeBool()) {
            form += shift == 0 && in.ConsumeBool() ? u'-' : u'+';
        }
        form += zeros(runLength(in)) + QString::number(std::abs(shift));
    }
    return form + QString(in.ConsumeIntegralInRange(0, 3), u' ');
}

QString key(int n) {
    return QString::number(n).rightJustified(3, u'0');
}

void checkWholeNumber(FuzzedDataProvider& in) {
    const int n = in.ConsumeIntegralInRange(0, 999);
    const QChar sign = in.PickValueInArray({QChar(), QChar(u'+'), QChar(u'-')});
    const QString form = writtenForm(in, n, sign);
    const QString expected = sign == u'-' && n != 0 ? u'-' + key(n) : key(n);
    if (!isNumeric(form) || format000(form) != expected) {
        __builtin_trap();
    }
    // Halves round away from zero.
    const QString half = QString::number(n) + u".5";
    if (format000(half) != key(n + 1) || format000(u'-' + half) != u'-' + key(n + 1)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    checkAnyText(QString::fromLatin1(bytes));
    checkAnyText(QString::fromUtf8(bytes));
    FuzzedDataProvider in(data, size);
    checkWholeNumber(in);
    return 0;
}
