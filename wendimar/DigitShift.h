// A constant added to numbers held as decimal digit text, eight digits in
// one 64-bit word, without converting them to binary and back: for numbers
// that are only shifted by a constant and written again.
#pragma once

#include <cstdint>

#include "shared/bits/DigitWords.h"

namespace digitwords {

// Adds `constant` to numbers of up to eight digits. The digits are added as
// byte values 0 to 9, units in the lowest byte; adding 0xF6 to every byte in
// one 64-bit addition makes each byte that reaches ten carry into the next,
// as a decimal carry does, and the bytes that did not carry get their 0xF6
// back. A negative constant is added as its ten's complement, 10^8 plus it:
// then the carry out of the top byte means a sum that is not negative. A
// byte that carried holds its digit, one that did not 0xF6 or more: the
// top bit of the top byte tells whether it carried.
class DigitShift {
public:
  explicit DigitShift(long long constant) {
    constexpr long long kLimit = 100000000;  // 10^8
    if (constant <= -kLimit || constant >= kLimit) return;  // no sum of eight digits
    const bool negative = constant < 0;
    const auto complement = static_cast<std::uint32_t>(constant + (negative ? kLimit : 0));
    addend_ += bytes16::byteSwap(digitBytes(complement));  // a digit and 0xF6 fit a byte
    carried_ = negative ? 0 : 1ULL << 63;
  }

  // `digits` (digit values 0 to 9, one a byte, units in the lowest byte)
  // plus the constant: true with the digit values of the sum, the same way,
  // when it is neither below 0 nor beyond eight digits; false otherwise.
  bool add(std::uint64_t digits, std::uint64_t& sum) const {
    const std::uint64_t carried = digits + addend_;
    sum = carried - ((carried >> 7) & kEach) * 0xF6;  // bytes still above 0x7F did not carry
    return ((carried ^ carried_) >> 63) == 0;
  }

private:
  // The top bit of the top byte of a sum in range: set for a constant that
  // is not negative (no carry), clear for one that is. Without a usable
  // constant nothing carries out (eight nines plus 0xF6 each stay within
  // their bytes), so a clear bit fails every sum.
  std::uint64_t addend_ = kEach * 0xF6;  // the constant's digits, and 0xF6 in every byte
  std::uint64_t carried_ = 0;
};

// The digit values of the number that the first `count` characters of
// `word` write (all digits, 1 <= count <= 8), units in the lowest byte.
inline std::uint64_t leadingDigitValues(std::uint64_t word, unsigned count) {
  // The digits moved to the top, then turned so the units come lowest.
  return bytes16::byteSwap((word - kEach * '0') << ((0U - 8 * count) & 63));
}

// The low four bits of the last `count` bytes of a word (1 <= count <= 8):
// there a digit holds its value.
inline std::uint64_t trailingNibbles(unsigned count) { return (kEach * 0x0F) << (64 - 8 * count); }

// The digit values of the number in the bytes of `nibbles`
// (trailingNibbles) of `word`, all digits, units in the lowest byte: read
// from a word that ends where the number does, whatever comes before it.
inline std::uint64_t trailingDigitValues(std::uint64_t word, std::uint64_t nibbles) {
  return bytes16::byteSwap(word & nibbles);
}

// The same of a "%8d" column of blanks then digits: a blank's low four
// bits are 0, as are those of a leading zero.
inline std::uint64_t columnDigitValues(std::uint64_t word) {
  return trailingDigitValues(word, trailingNibbles(8));
}

// The bits of the leading zeros of a sum of DigitShift::add that "%d" drops:
// eight a zero digit, none of the last digit.
inline unsigned zeroBits(std::uint64_t sum) {
  return static_cast<unsigned>(bytes16::leadingZeros(sum | 1)) & ~7U;
}

// The sums of DigitShift::add that "%d" writes in `count` characters
// (1 to 8): those from `least` on and below `least + span` (modulo 2^64),
// the first digit not a zero unless it is the only one.
struct SumsOfLength {
  explicit SumsOfLength(unsigned count)
      : least(count == 1 ? 0 : 1ULL << (8 * count - 8)),
        span((count == 8 ? 0 : 1ULL << (8 * count)) - least) {}
  bool holds(std::uint64_t sum) const { return sum - least < span; }

  std::uint64_t least;
  std::uint64_t span;
};

// `word` with the number in its bytes of `nibbles` (trailingDigitValues)
// replaced by "%d" of a sum of as many digits (SumsOfLength): a digit's
// four high bits are those of '0', the sum's digits go into the low four.
inline std::uint64_t withTrailingSum(std::uint64_t word, std::uint64_t nibbles, std::uint64_t sum) {
  return (word & ~nibbles) | bytes16::byteSwap(sum);
}

// "%d" of a sum at `at`, which must have room for eight characters; returns
// the end of the number.
inline char* printSum(char* at, std::uint64_t sum) {
  const unsigned zeros = zeroBits(sum);
  store(at, (bytes16::byteSwap(sum) | kEach * '0') >> zeros);
  return at + 8 - zeros / 8;
}

// "%8d" of a sum at `at`: its leading zeros turned into blanks ('0' - 0x10).
inline char* printSumColumn(char* at, std::uint64_t sum) {
  const std::uint64_t blanks = (1ULL << zeroBits(sum)) - 1;
  store(at, (bytes16::byteSwap(sum) | kEach * '0') - (blanks & kEach * 0x10));
  return at + 8;
}

}  // namespace digitwords
