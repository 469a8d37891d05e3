// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

#include "VectorLoopGuard.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace text {

// Decodes UTF-8 in two ways: one character at a time in readUtf8(), and on x86 eight bytes at a
// time in decodeWithShuffles(), for ASCII and two-byte characters. The vector loop stops before
// the first block it cannot take whole and returns the bytes used and the units stored, so that
// reading can go on from exactly there. decodeUtf8() goes through readUtf8() alone and puts U+FFFD
// for each ill-formed stretch. readUtf8() looks at in[0] before any check of length, so at least
// one byte must be available.
Utf8Sequence readUtf8(const unsigned char* in, qsizetype available) {
    const unsigned char lead = in[0];
    const int length = utf8SequenceLength(lead);
    if (length == 1) {
        return {lead, 1, true};
    }
    // The second byte's range excludes overlong forms, surrogates and what lies past U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the payload bits of the lead: five for a length of 2, four for 3, three for 4. With D8
    // A7 this gives 0x18, and the loop makes it 0x18 << 6 | 0x27 = U+0627.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const bool fits = i < available && isUtf8Continuation(in[i]) &&
                          (i > 1 || (in[1] >= low && in[1] <= high));
        if (!fits) {
            // The i bytes before the misfit are the stretch to pass over, and the misfit itself is
            // read anew as a possible lead: E2 82 41 gives 2 here, then "A".
            return {0, i, false};
        }
        character = (character << 6) | (in[i] & 0x3F);
    }
    // A byte that begins no character still counts as one byte, so that a caller stepping by bytes
    // moves on.
    return length == 0 ? Utf8Sequence{0, 1, false} : Utf8Sequence{character, length, true};
}

#if defined(__x86_64__) || defined(__i386__)

namespace {

// For each set of eight lanes to keep, the byte shuffle that moves the kept 16-bit lanes to the
// front, in order.
struct Shuffles {
    // The alignment is required by _mm_load_si128, which faults on an address that is not a
    // multiple of 16.
    alignas(16) unsigned char masks[256][16];
};

constexpr Shuffles makeShuffles() {
    Shuffles table{};
    for (int keep = 0; keep < 256; ++keep) {
        int to = 0;
        for (int lane = 0; lane < 8; ++lane) {
            // A kept lane takes two byte indices, low byte first. For keep = 0b101 the mask begins
            // 0, 1, 4, 5, which puts lane 2 right behind lane 0.
            if ((keep & (1 << lane)) != 0) {
                table.masks[keep][2 * to] = static_cast<unsigned char>(2 * lane);
                table.masks[keep][2 * to + 1] = static_cast<unsigned char>(2 * lane + 1);
                ++to;
            }
        }
        for (; to < 8; ++to) {
            // An index with its top bit set makes the shuffle write zero, so the lanes behind the
            // kept ones come out as 0.
            table.masks[keep][2 * to] = table.masks[keep][2 * to + 1] = 0x80;
        }
    }
    return table;
}

constexpr Shuffles kShuffles = makeShuffles();

// Built for SSSE3 and POPCNT whatever the rest of the program is built for, so it may be called
// only once the processor is known to have both.
__attribute__((target("ssse3,popcnt"))) Utf8Run decodeWithShuffles(const unsigned char* in,
                                                                   qsizetype available,
                                                                   char16_t* out, qsizetype room,
                                                                   unsigned char stop) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i stops = _mm_set1_epi8(static_cast<char>(stop));
    const __m128i topBits = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i continuationBits = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i firstLead = _mm_set1_epi8(static_cast<char>(0xC2));
    const __m128i leadSpan = _mm_set1_epi8(0xDF - 0xC2);
    const __m128i leadPayload = _mm_set1_epi16(0x1F);
    const __m128i continuationPayload = _mm_set1_epi16(0x3F);
    qsizetype pos = 0;
    qsizetype stored = 0;
    // 1 when the last eight bytes ended with a lead, whose continuation begins these and was
    // decoded with it: the step is always eight bytes, so that no load waits on the one before.
    unsigned carried = 0;
    // Sixteen bytes are loaded though eight are used, since the ninth may complete a character led
    // by the eighth. Each store writes eight units even when fewer count, hence the room asked
    // for.
    while (pos + 16 <= available && stored + 8 <= room) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, stops)) & 0xFF) != 0) {
            break;
        }
        const auto beyondAscii = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        const __m128i low = _mm_unpacklo_epi8(bytes, zero);
        // Never taken while carried is 1: the first byte is then a continuation, whose top bit is
        // set. So carried needs no reset here.
        if ((beyondAscii & 0xFF) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + stored), low);
            pos += 8;
            stored += 8;
            continue;
        }
        const __m128i continuationBytes =
            _mm_cmpeq_epi8(_mm_and_si128(bytes, topBits), continuationBits);
        // A range test by unsigned wrap-around: C2 to DF become 0 to 0x1D, and others land above
        // that, as 0x41 does at 0x7F and E0 at 0x1E. The minimum with 0x1D then equals the value
        // just for leads.
        const __m128i fromLead = _mm_sub_epi8(bytes, firstLead);
        const __m128i leadBytes = _mm_cmpeq_epi8(_mm_min_epu8(fromLead, leadSpan), fromLead);
        const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(continuationBytes));
        const auto leads = static_cast<unsigned>(_mm_movemask_epi8(leadBytes));
        // Each of the eight bytes ASCII, a lead of two bytes or the continuation right after one,
        // the ninth too when the eighth leads.
        const unsigned expected = (leads << 1) | carried;
        // Leaving here keeps pos at the start of this block, none of which has been stored. Bit 8
        // is tested apart because the ninth byte matters only when the eighth is a lead.
        if (((beyondAscii ^ (leads | continuations)) & 0xFF) != 0 ||
            ((continuations ^ expected) & 0xFF) != 0 || (expected & ~continuations & 0x100) != 0) {
            break;
        }
        // Lane by lane the byte that follows, so that a lead's lane can build its whole character:
        // D8 beside A7 gives 0x0627. The lanes of ASCII keep low instead.
        const __m128i next = _mm_unpacklo_epi8(_mm_srli_si128(bytes, 1), zero);
        const __m128i pair = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(low, leadPayload), 6),
                                          _mm_and_si128(next, continuationPayload));
        const __m128i leadLanes = _mm_unpacklo_epi8(leadBytes, leadBytes);
        const __m128i units =
            _mm_or_si128(_mm_and_si128(leadLanes, pair), _mm_andnot_si128(leadLanes, low));
        // A continuation's lane is dropped, as its bits are already in the lane of its lead.
        const unsigned keep = ~continuations & 0xFF;
        const __m128i shuffle =
            _mm_load_si128(reinterpret_cast<const __m128i*>(kShuffles.masks[keep]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + stored),
                         _mm_shuffle_epi8(units, shuffle));
        pos += 8;
        stored += __builtin_popcount(keep);
        carried = (leads >> 7) & 1;
    }
    // A continuation decoded with the last block's final lead lies just past pos, and is counted
    // so that it is not read again.
    return {pos + carried, stored};
}

}  // namespace

Utf8Run decodeUtf8ShortForms(const unsigned char* in, qsizetype available, char16_t* out,
                             qsizetype room, unsigned char stop) {
    static const bool hasShuffles =
        __builtin_cpu_supports("ssse3") != 0 && __builtin_cpu_supports("popcnt") != 0;
    if (!hasShuffles) {
        return {0, 0};
    }
    guardVectorLoop();
    return decodeWithShuffles(in, available, out, room, stop);
}

#else

Utf8Run decodeUtf8ShortForms(const unsigned char*, qsizetype, char16_t*, qsizetype, unsigned char) {
    return {0, 0};
}

#endif

QString decodeUtf8(QByteArrayView bytes) {
    QString text;
    // Enough for the whole result: no sequence gives more UTF-16 units than it has bytes, U+FFFD
    // for a single bad byte included.
    text.reserve(bytes.size());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = readUtf8(in + at, bytes.size() - at);
        const char32_t point = sequence.wellFormed ? sequence.character : U'\uFFFD';
        text += QStringView(QChar::fromUcs4(point));
        at += sequence.bytes;
    }
    return text;
}

}  // namespace text
