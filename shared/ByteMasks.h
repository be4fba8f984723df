// Characters of a text compared 16 at a time (SSE2, which every x86-64
// processor has), the results gathered as bits: bit i for the character i
// places on.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace bytemasks {

inline __m128i load(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
inline void store(char* at, __m128i chars) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at), chars);
}

// 0xFF in each byte that holds `ch`, 0 in the others.
inline __m128i equal(__m128i chars, char ch) { return _mm_cmpeq_epi8(chars, _mm_set1_epi8(ch)); }

// 0xFF in each byte from `first` to `last` (characters from '\t' to '\r',
// digits; fewer than all 256), in one subtraction and one compare: the
// distance of a byte from `first`, less 128, is a signed byte below the
// range's width less 128 just for the bytes of the range.
inline __m128i within(__m128i chars, char first, char last) {
  const auto width = static_cast<unsigned char>(last - first) + 1;
  const __m128i shifted = _mm_sub_epi8(chars, _mm_set1_epi8(static_cast<char>(first ^ 0x80)));
  return _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(width - 128)), shifted);
}

inline __m128i digits(__m128i chars) { return within(chars, '0', '9'); }

// The top bits of the 16 bytes of `marks`.
inline std::uint64_t bits(__m128i marks) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(marks)));
}

// The bits of the kCount characters at `at` (a multiple of 16, at most 64)
// that mark(chars) marks, 16 at a time.
template <unsigned kCount = 64, class Mark>
std::uint64_t bitsOf(const char* at, Mark mark) {
  static_assert(kCount % 16 == 0 && kCount <= 64, "whole blocks of 16 within one word");
  std::uint64_t result = 0;
  for (unsigned block = 0; block < kCount; block += 16) {
    result |= bits(mark(load(at + block))) << block;
  }
  return result;
}

// The sum of the 16 bytes of `counts`, each read as a number from 0 to 255.
inline std::size_t laneSum(__m128i counts) {
  const __m128i halves = _mm_sad_epu8(counts, _mm_setzero_si128());
  return static_cast<std::size_t>(_mm_cvtsi128_si64(halves)) +
         static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(halves, halves)));
}

// The number of bits set.
inline unsigned bitCount(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<unsigned>((x * 0x0101010101010101ULL) >> 56);
}

// The number of characters `ch` in the text [begin, end).
std::size_t countOf(char ch, const char* begin, const char* end);

}  // namespace bytemasks
