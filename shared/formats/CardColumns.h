// Six numbers in the columns of "%8d", as a shell card holds them, looked at
// 48 characters at once with SSE2; and the line of "%16.8f" values that
// follows a card in a shell section, passed over 16 characters at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/bits/ByteMasks.h"
#include "shared/bits/DigitWords.h"

namespace cardcolumns {

constexpr std::size_t kWidth = 48;  // six columns of eight characters

// The blanks and the digits among the 48 characters at a place, as bits:
// bit i for the character i places on, so column c is bits 8c to 8c + 7.
struct ColumnBits {
  std::uint64_t blanks = 0;
  std::uint64_t digits = 0;
};

namespace detail {

namespace bm = bytemasks;

constexpr std::uint64_t kFirstOfEach = 0x010101010101ULL;  // each column's first character
constexpr std::uint64_t kLastOfEach = kFirstOfEach << 7;   // and its last
constexpr std::uint64_t kAll = (std::uint64_t{1} << kWidth) - 1;

}  // namespace detail

// The bits of the 48 characters at `at`, all of which are read.
inline ColumnBits columnBits(const char* at) {
  using namespace detail;
  ColumnBits bits;
  bits.blanks = bm::bitsOf<kWidth>(at, [](bytes16::Block chars) { return bm::equal(chars, ' '); });
  bits.digits = bm::bitsOf<kWidth>(at, bm::digits);
  return bits;
}

// True when the bits show six numbers as "%8d" writes those that are not
// negative and the next number does not run into: in every column blanks
// (or none), then digits up to its last character, and a blank first in
// every column after the first. "%d" then reads exactly one number a
// column. (The character after the last column is the caller's to check.)
inline bool holdsNumbers(const ColumnBits& bits) {
  using namespace detail;
  // With a digit last in every column, a column's blanks are below 0x80, so
  // adding one to them stays in the column: the sum shares no bit with
  // them exactly when they are a run from the column's start.
  // Each term is zero when its condition holds: one test for all four.
  const std::uint64_t misses = (~bits.digits & kLastOfEach) | ((bits.blanks | bits.digits) ^ kAll) |
                               (bits.blanks & (bits.blanks + kFirstOfEach)) |
                               (~bits.blanks & (kFirstOfEach - 1));
  return misses == 0;
}

// The number of the first column of characters that holdsNumbers accepts.
// A blank's low four bits are zero and a digit's are its value, so the
// word's low halves of bytes are the number's digits behind zeros.
inline std::uint32_t firstValue(const char* at) {
  return digitwords::packedValue(digitwords::load(at) & digitwords::kEach * 0x0F);
}

// The numbers of the six columns of characters that holdsNumbers accepts,
// each below 10^8, read the same way a 16-character part at a time.
inline void values(const char* at, std::uint32_t numbers[6]) { bytes16::columnValues(at, numbers); }

// The first digits of the columns of characters that holdsNumbers accepts
// that are a zero before another digit, as "%8d" never writes a number
// ("00000012", "      01"): for each such column c, a bit among 8c to 8c + 7.
inline std::uint64_t leadingZeros(const char* at, const ColumnBits& bits) {
  using namespace detail;
  const std::uint64_t zeros =
      bm::bitsOf<kWidth>(at, [](bytes16::Block chars) { return bm::equal(chars, '0'); });
  // One added to a column's blanks is the bit of its first digit; a zero
  // that is the column's last character is the number 0 itself.
  return zeros & (bits.blanks + kFirstOfEach) & ~kLastOfEach;
}

// A line of four "%16.8f" values, as a thickness line holds them, and its "\n".
constexpr std::size_t kDecimalLine = 65;

// kDecimalLine when the `size` characters at `at` begin with a line of
// that length that begins with blanks (or none), then digits (or none) and
// a '.' within its first 16 characters, as a line of "%16.8f" values does;
// else 0. Such a line holds no shell card: "%d" stops at the '.' (or fails
// on it), and no "%d" reads a '.'.
inline std::size_t decimalLineLength(const char* at, std::size_t size) {
  using namespace detail;
  if (size < kDecimalLine) return 0;
  const bytes16::Block chars = bm::load(at);
  const std::uint64_t blanks = bm::bits(bm::equal(chars, ' '));
  const std::uint64_t digits = bm::bits(bm::digits(chars));
  // One added to the leading blanks is the bit of the character after
  // them; added to the digits from there on, it carries past them.
  const std::uint64_t afterBlanks = ~blanks & (blanks + 1);
  const std::uint64_t afterDigits = ~digits & (digits + afterBlanks);
  if ((bm::bits(bm::equal(chars, '.')) & afterDigits) == 0) return 0;
  const std::uint64_t ends = bm::bitsOf(at, [](bytes16::Block part) { return bm::equal(part, '\n'); });
  return ends == 0 && at[kDecimalLine - 1] == '\n' ? kDecimalLine : 0;
}

}  // namespace cardcolumns
