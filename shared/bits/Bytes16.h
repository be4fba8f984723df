// Byte-parallel work on blocks of 16 characters, and the bit scans of the
// fast paths: the one place where the processor shows. On x86-64 the blocks
// are SSE2 registers and the scans the compiler's bit instructions; the
// portable twin below is plain C++ and gives the same results everywhere
// (the build option SUITE_PORTABLE_BLOCKS selects it on x86-64 too, so that
// it is tested there). Nothing outside this header and its source names an
// intrinsic or a compiler builtin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(SUITE_PORTABLE_BLOCKS)
#define SUITE_SSE2_BLOCKS 1
#include <emmintrin.h>
#endif

namespace bytes16 {

// The first byte of a 64-bit word in memory is its lowest: the word
// tricks of the fast paths count on it.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the first character of a word is its lowest byte");

#ifdef SUITE_SSE2_BLOCKS

using Block = __m128i;

inline Block load(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }
inline void store(void* at, Block block) { _mm_storeu_si128(static_cast<__m128i*>(at), block); }
// The first eight bytes of a block.
inline void storeLow(void* at, Block block) { _mm_storel_epi64(static_cast<__m128i*>(at), block); }
inline Block splat(char ch) { return _mm_set1_epi8(ch); }
inline Block zero() { return _mm_setzero_si128(); }
inline Block bitAnd(Block a, Block b) { return _mm_and_si128(a, b); }
inline Block bitOr(Block a, Block b) { return _mm_or_si128(a, b); }
// ~a & b
inline Block andNot(Block a, Block b) { return _mm_andnot_si128(a, b); }
// Bytewise, modulo 256.
inline Block add(Block a, Block b) { return _mm_add_epi8(a, b); }
inline Block sub(Block a, Block b) { return _mm_sub_epi8(a, b); }
// 0xFF in each byte where a == b, else 0.
inline Block equal(Block a, Block b) { return _mm_cmpeq_epi8(a, b); }
// 0xFF in each byte where a > b as signed bytes, else 0.
inline Block greater(Block a, Block b) { return _mm_cmpgt_epi8(a, b); }
// The larger of each pair of bytes, as unsigned bytes.
inline Block maxUnsigned(Block a, Block b) { return _mm_max_epu8(a, b); }
// The top bits of the 16 bytes: bit i of byte i.
inline std::uint64_t topBits(Block block) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(block)));
}
// The sum of the 16 bytes, each read as a number from 0 to 255.
inline std::size_t byteSum(Block block) {
  const __m128i halves = _mm_sad_epu8(block, _mm_setzero_si128());
  return static_cast<std::size_t>(_mm_cvtsi128_si64(halves)) +
         static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(halves, halves)));
}

// The values of the six columns of eight characters at `at`, each the
// decimal value of the low four bits of its characters (blanks give 0):
// the numbers of a shell card in the columns of "%8d".
inline void columnValues(const char* at, std::uint32_t numbers[6]) {
  const auto fours = [](const char* from) {
    const __m128i digits = _mm_and_si128(load(from), _mm_set1_epi8(0x0F));
    // Each 16-bit lane: ten times its first digit (the low byte) plus its second.
    const __m128i tens =
        _mm_mullo_epi16(_mm_and_si128(digits, _mm_set1_epi16(0xFF)), _mm_set1_epi16(10));
    const __m128i pairs = _mm_add_epi16(tens, _mm_srli_epi16(digits, 8));
    // Each 32-bit lane: a hundred times its first pair plus its second.
    return _mm_madd_epi16(pairs, _mm_set1_epi32(1 << 16 | 100));
  };
  // The fours (below 10^4) narrowed to 16 bits, then ten thousand times the
  // first of each column plus its second.
  const __m128i byFour = _mm_set1_epi32(1 << 16 | 10000);
  const __m128i last = fours(at + 32);
  store(numbers, _mm_madd_epi16(_mm_packs_epi32(fours(at), fours(at + 16)), byFour));
  storeLow(numbers + 4, _mm_madd_epi16(_mm_packs_epi32(last, last), byFour));
}

// Bit scans of a word that is not 0.
inline unsigned trailingZeros(std::uint64_t word) {
  return static_cast<unsigned>(__builtin_ctzll(word));
}
inline unsigned leadingZeros(std::uint64_t word) {
  return static_cast<unsigned>(__builtin_clzll(word));
}
// The bytes of a word in the other order.
inline std::uint64_t byteSwap(std::uint64_t word) { return __builtin_bswap64(word); }

#else

// Sixteen bytes, each operation a loop over them.
struct Block {
  std::uint8_t bytes[16];
};

template <typename Op>
inline Block eachByte(Block a, Block b, Op op) {
  Block result;
  for (int i = 0; i < 16; ++i) result.bytes[i] = static_cast<std::uint8_t>(op(a.bytes[i], b.bytes[i]));
  return result;
}

inline Block load(const void* at) {
  Block block;
  std::memcpy(block.bytes, at, 16);
  return block;
}
inline void store(void* at, Block block) { std::memcpy(at, block.bytes, 16); }
inline void storeLow(void* at, Block block) { std::memcpy(at, block.bytes, 8); }
inline Block splat(char ch) {
  Block block;
  std::memset(block.bytes, static_cast<unsigned char>(ch), 16);
  return block;
}
inline Block zero() { return splat(0); }
inline Block bitAnd(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) { return x & y; });
}
inline Block bitOr(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) { return x | y; });
}
inline Block andNot(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) { return ~x & y; });
}
inline Block add(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) { return x + y; });
}
inline Block sub(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) { return x - y; });
}
inline Block equal(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) { return x == y ? 0xFF : 0; });
}
inline Block greater(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) {
    return static_cast<std::int8_t>(x) > static_cast<std::int8_t>(y) ? 0xFF : 0;
  });
}
inline Block maxUnsigned(Block a, Block b) {
  return eachByte(a, b, [](unsigned x, unsigned y) { return x > y ? x : y; });
}
inline std::uint64_t topBits(Block block) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 16; ++i) bits |= static_cast<std::uint64_t>(block.bytes[i] >> 7) << i;
  return bits;
}
inline std::size_t byteSum(Block block) {
  std::size_t sum = 0;
  for (std::uint8_t byte : block.bytes) sum += byte;
  return sum;
}

inline void columnValues(const char* at, std::uint32_t numbers[6]) {
  for (int column = 0; column < 6; ++column) {
    std::uint32_t value = 0;
    for (int place = 0; place < 8; ++place) {
      value = value * 10 + (static_cast<unsigned char>(at[8 * column + place]) & 0x0FU);
    }
    numbers[column] = value;
  }
}

// The place of the one bit set in `bit`, by a de Bruijn sequence: its
// top six bits after the multiplication are different for every place.
inline unsigned placeOfBit(std::uint64_t bit) {
  static constexpr unsigned char kPlaces[64] = {
      0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
      43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
      44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
  return kPlaces[(bit * 0x03F79D71B4CB0A89ULL) >> 58];
}
inline unsigned trailingZeros(std::uint64_t word) { return placeOfBit(word & (0 - word)); }
inline unsigned leadingZeros(std::uint64_t word) {
  for (unsigned shift = 1; shift < 64; shift *= 2) word |= word >> shift;
  return 63 - placeOfBit(word ^ (word >> 1));
}
inline std::uint64_t byteSwap(std::uint64_t word) {
  std::uint64_t swapped = 0;
  for (int i = 0; i < 8; ++i, word >>= 8) swapped = swapped << 8 | (word & 0xFF);
  return swapped;
}

#endif

// The sixteen bytes 0, 1, 2, ..., 15.
inline Block places() {
  static constexpr unsigned char kPlaces[16] = {0, 1, 2,  3,  4,  5,  6,  7,
                                                8, 9, 10, 11, 12, 13, 14, 15};
  return load(kPlaces);
}

// a - b into `difference`, true when it wraps below 0.
inline bool subtractWraps(std::uint64_t a, std::uint64_t b, std::uint64_t& difference) {
  difference = a - b;
  return a < b;
}

}  // namespace bytes16
