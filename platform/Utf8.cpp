// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

namespace platform::utf8 {

// Decodes the one UTF-8 sequence that starts at in; the lead byte is read without a look at
// available, so at least one byte must be there.
Sequence read(const unsigned char* in, qsizetype available) {
    const unsigned char lead = in[0];
    const int length = sequenceLength(lead);
    if (length == 1) {
        return {lead, 1, true};
    }
    // The second byte's range excludes overlong forms, surrogates and what lies past U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const bool fits =
            i < available && isContinuation(in[i]) && (i > 1 || (in[1] >= low && in[1] <= high));
        if (!fits) {
            // Only the bytes that fitted are counted, so reading can resume at the offending one:
            // E2 82 41 gives length 2.
            return {0, i, false};
        }
        character = (character << 6) | (in[i] & 0x3F);
    }
    return length == 0 ? Sequence{0, 1, false} : Sequence{character, length, true};
}

}  // namespace platform::utf8
