// Eight characters of text held in one 64-bit word, the first character in
// the lowest byte, so that the integer conversions handle eight digits at once.
#pragma once

#include <cstdint>
#include <cstring>

#include "shared/bits/Bytes16.h"

namespace digitwords {

constexpr std::uint64_t kEach = 0x0101010101010101ULL;  // 1 in every byte
constexpr std::uint64_t kHigh = 0x8080808080808080ULL;  // the top bit of every byte

inline std::uint64_t load(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, 8);
  return word;
}

inline void store(char* at, std::uint64_t word) { std::memcpy(at, &word, 8); }

// The characters from `at` up to at most eight, zero bytes past `end`; reads
// only within [begin, end).
inline std::uint64_t window(const char* at, const char* begin, const char* end) {
  const auto left = end - at;
  if (left >= 8) return load(at);
  if (left <= 0) return 0;
  if (end - begin >= 8) return load(end - 8) >> (8 * (8 - left));
  std::uint64_t word = 0;
  for (auto i = left; i-- > 0;) word = word << 8 | static_cast<unsigned char>(at[i]);
  return word;
}

// How many of the leading bytes the top bits of `flags` pass over: the index
// of the first byte whose top bit is set, 8 when none is.
inline unsigned leadingClear(std::uint64_t flags) {
  return flags == 0 ? 8U : static_cast<unsigned>(bytes16::trailingZeros(flags)) / 8;
}

// The number of leading blanks (' ') of a word.
inline unsigned leadingBlanks(std::uint64_t word) {
  const std::uint64_t other = word ^ (kEach * ' ');
  return other == 0 ? 8U : static_cast<unsigned>(bytes16::trailingZeros(other)) / 8;
}

// The top bit set in every byte of a word that is no decimal digit.
inline std::uint64_t nonDigits(std::uint64_t word) {
  const std::uint64_t low = word & ~kHigh;  // adding to seven bits never carries
  const std::uint64_t pastNine = low + kEach * (0x80 - '9' - 1);
  const std::uint64_t fromZero = low + kEach * (0x80 - '0');
  return (word | pastNine | ~fromZero) & kHigh;
}

// The number of leading decimal digits of a word.
inline unsigned leadingDigits(std::uint64_t word) { return leadingClear(nonDigits(word)); }

// The value of the digit values (0 to 9, one a byte) of a word read as one
// number, the last byte its units: leading zero bytes do not change it.
// Each step adds ten (a hundred, ten thousand) times each lane to the lane
// above it in one multiplication, then keeps every other, wider lane.
inline std::uint32_t packedValue(std::uint64_t v) {
  v = (v * (1 + (10ULL << 8)) >> 8) & 0x00FF00FF00FF00FFULL;     // pairs
  v = (v * (1 + (100ULL << 16)) >> 16) & 0x0000FFFF0000FFFFULL;  // fours
  return static_cast<std::uint32_t>(v * (1 + (10000ULL << 32)) >> 32);
}

// The value of the first `count` characters of a word, all digits
// (1 <= count <= 8).
inline std::uint32_t digitsValue(std::uint64_t word, unsigned count) {
  // The digits moved to the top, behind zeros that do not change the value.
  return packedValue((word - kEach * '0') << (8 * (8 - count)));
}

// The eight decimal digits of `value` (below 10^8) with leading zeros, as
// digit values 0 to 9, one a byte.
inline std::uint64_t digitBytes(std::uint32_t value) {
  const std::uint64_t fours = value / 10000 | static_cast<std::uint64_t>(value % 10000) << 32;
  // Each four-digit half split into two pairs (x / 100 as x * 10486 >> 20).
  const std::uint64_t high2 = (fours * 10486 >> 20) & 0x0000007F0000007FULL;
  const std::uint64_t pairs = high2 | (fours - high2 * 100) << 16;
  // Each pair split into two digits (x / 10 as x * 103 >> 10).
  const std::uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000FULL;
  return tens | (pairs - tens * 10) << 8;
}

}  // namespace digitwords
