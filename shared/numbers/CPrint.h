// Formatting of numbers the way the C library's printf conversions write them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/bits/DigitWords.h"

// One printf conversion each. The exponent forms write at least three
// exponent digits (1.500000e+000), the form every output of the suite uses on
// every platform. Each writes at `at`, which must have room() characters, and
// returns the end of what it wrote.
namespace cprint {

// Room for any conversion with this precision and field width.
constexpr std::size_t room(int precision, int width) {
  // A double in fixed notation has at most 309 digits before the point.
  const std::size_t text = 312 + static_cast<std::size_t>(precision < 0 ? 0 : precision);
  const std::size_t field = static_cast<std::size_t>(width < 0 ? 0 : width);
  return text > field ? text : field;
}

// "%d", or "%<width>d" right-aligned with blanks; also "%lld" of a 64-bit
// value, for counts and numbers computed beyond the 32-bit range. Up to
// eight characters past the end of a "%d" may be overwritten, within the room.
char* d(char* at, long long value, int width = 0);
// "%<width>.<precision>f"; "%f" and "%0.6f" are precision 6, width 0.
char* f(char* at, double value, int precision, int width = 0);
// "%<width>.<precision>e" ("%0.6e", "%10.6e"), or "%...E" when upper.
char* e(char* at, double value, int precision, int width = 0, bool upper = false);

// "%<width>.<precision>f" as a string, for messages printed with "%s": the
// C library's own conversion differs between platforms.
std::string fText(double value, int precision, int width = 0);

// The same conversions appended to a string, for messages.
void d(std::string& out, long long value, int width = 0);
void f(std::string& out, double value, int precision, int width = 0);
void e(std::string& out, double value, int precision, int width = 0, bool upper = false);

namespace detail {

// "%d" and "%8d" of a number below 10^8 in magnitude (below 10^7 for a
// negative "%8d"), from its eight digits with leading zeros in one word:
// stored whole, the leading zeros turned into blanks (and one of them into
// the sign) for "%8d", or shifted out for "%d".
inline char* shortNumber(char* at, bool negative, std::uint32_t magnitude, int width) {
  using namespace digitwords;
  const std::uint64_t digits = digitBytes(magnitude);
  // Leading zeros; the last digit always stays, also for 0.
  const auto zeros = static_cast<unsigned>(bytes16::trailingZeros(digits | 1ULL << 56)) / 8;
  const std::uint64_t text = digits | kEach * '0';
  if (width == 0) {
    *at = '-';
    at += negative ? 1 : 0;
    store(at, text >> (8 * zeros));
    return at + 8 - zeros;
  }
  // The low `zeros` bytes become blanks ('0' - 0x10), the one before the
  // first digit a minus sign ('-' - ' ' more).
  const std::uint64_t blanks = (1ULL << (8 * zeros)) - 1;
  const std::uint64_t sign = negative ? std::uint64_t{'-' - ' '} << (8 * (zeros - 1)) : 0;
  store(at, text - (blanks & kEach * 0x10) + sign);
  return at + 8;
}

// Every other "%d": digit by digit.
char* anyNumber(char* at, long long value, int width);

}  // namespace detail

// The fields the suite writes most, plain numbers and "%8d" columns that the
// number and its sign fill at most, are inline.
inline char* d(char* at, long long value, int width) {
  // Numbers that are not negative come first: they need no sign.
  if ((width == 0 || width == 8) && static_cast<unsigned long long>(value) < 100000000U) {
    return detail::shortNumber(at, false, static_cast<std::uint32_t>(value), width);
  }
  const bool negative = value < 0;
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
  if ((width == 0 || width == 8) &&
      magnitude < (width == 0 || !negative ? 100000000U : 10000000U)) {
    return detail::shortNumber(at, negative, static_cast<std::uint32_t>(magnitude), width);
  }
  return detail::anyNumber(at, value, width);
}

}  // namespace cprint
