// Characters of a text compared 16 at a time (Bytes16.h: SSE2 on x86-64,
// plain C++ elsewhere), the results gathered as bits: bit i for the
// character i places on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/bits/Bytes16.h"

namespace bytemasks {

using bytes16::Block;

inline Block load(const char* at) { return bytes16::load(at); }
inline void store(char* at, Block chars) { bytes16::store(at, chars); }

// 0xFF in each byte that holds `ch`, 0 in the others.
inline Block equal(Block chars, char ch) { return bytes16::equal(chars, bytes16::splat(ch)); }

// 0xFF in each byte from `first` to `last` (characters from '\t' to '\r',
// digits; fewer than all 256), in one subtraction and one compare: the
// distance of a byte from `first`, less 128, is a signed byte below the
// range's width less 128 just for the bytes of the range.
inline Block within(Block chars, char first, char last) {
  const auto width = static_cast<unsigned char>(last - first) + 1;
  const Block shifted = bytes16::sub(chars, bytes16::splat(static_cast<char>(first ^ 0x80)));
  return bytes16::greater(bytes16::splat(static_cast<char>(width - 128)), shifted);
}

inline Block digits(Block chars) { return within(chars, '0', '9'); }

// The top bits of the 16 bytes of `marks`.
inline std::uint64_t bits(Block marks) { return bytes16::topBits(marks); }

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
inline std::size_t laneSum(Block counts) { return bytes16::byteSum(counts); }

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
