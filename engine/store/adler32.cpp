#include "engine/store/adler32.h"

#include <zlib.h>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint32_t Base = 65521;

#if defined(__SSE2__)
// Vectors of 16 bytes summed before the sums are reduced: small enough that no 32-bit lane of
// the running sums can overflow.
constexpr size_t VectorsPerRound = 256;

uint64_t SumOfLanes(__m128i v) {
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
    return static_cast<uint64_t>(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
}
#endif

}  // namespace

uint32_t Adler32(uint32_t adler, const unsigned char* data, size_t size) {
#if defined(__SSE2__)
    uint64_t a = adler & 0xFFFF;
    uint64_t b = adler >> 16;
    const __m128i zero = _mm_setzero_si128();
    // Byte i of a vector adds (16 - i) times itself to the second sum within the vector.
    const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (size >= 16) {
        const size_t vectors = std::min(size / 16, VectorsPerRound);
        __m128i bytes = zero;     // the bytes' sum so far
        __m128i earlier = zero;   // the sum of `bytes` before each vector
        __m128i weighted = zero;  // each byte times its weight within its vector
        for (size_t v = 0; v < vectors; ++v, data += 16) {
            const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
            earlier = _mm_add_epi32(earlier, bytes);
            bytes = _mm_add_epi32(bytes, _mm_sad_epu8(in, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(in, zero), weightsLow));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(in, zero), weightsHigh));
        }
        b += 16 * vectors * a + 16 * SumOfLanes(earlier) + SumOfLanes(weighted);
        a += SumOfLanes(bytes);
        a %= Base;
        b %= Base;
        size -= vectors * 16;
    }
    for (; size > 0; --size) {
        a += *data++;
        b += a;
    }
    return static_cast<uint32_t>((b % Base) << 16 | (a % Base));
#else
    uLong sum = adler;
    while (size > 0) {
        const auto part = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        sum = adler32(sum, data, part);
        data += part;
        size -= part;
    }
    return static_cast<uint32_t>(sum);
#endif
}
