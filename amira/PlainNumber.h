// Vertex numbers copied as their own text, for the converters that only shift
// them by one or negate them.
#pragma once

#include <cstdint>

#include "shared/numbers/CPrint.h"
#include "shared/bits/DigitWords.h"

// A number written plainly: one to seven decimal digits, the first not 0
// (1 to 9999999), with no sign. Such a text is exactly what "%d" prints of
// its value, so the value plus or minus nothing needs no conversion at all,
// and the value less one only a change of its last digit.
struct PlainNumber {
  std::uint64_t text = 0;  // the digits from the lowest byte on, then other bytes
  unsigned length = 0;

  int value() const { return static_cast<int>(digitwords::digitsValue(text, length)); }
};

namespace plainnumber {

// The plain number at `at` in the text [begin, end): stores it and returns
// its end, or returns null when the text there is no plain number (white
// space, a sign, a leading 0, eight or more digits: a number for "%d").
inline const char* scan(const char* at, const char* begin, const char* end, PlainNumber& number) {
  const std::uint64_t word = digitwords::window(at, begin, end);
  const unsigned length = digitwords::leadingDigits(word);
  // Seven digits at most, so that the digits end within the word.
  if (length == 0 || length == 8 || static_cast<char>(word) == '0') return nullptr;
  number.text = word;
  number.length = length;
  return at + length;
}

// "%d" of the number's value; overwrites up to eight characters from `at`
// (within the room of a "%d", cprint::room).
inline char* write(char* at, PlainNumber number) {
  digitwords::store(at, number.text);
  return at + number.length;
}

// "%d" of the number's value less one; overwrites up to eight characters
// from `at` (within the room of a "%d", cprint::room).
inline char* writeLessOne(char* at, PlainNumber number) {
  const unsigned lastShift = 8 * (number.length - 1);
  if (static_cast<char>(number.text >> lastShift) == '0') {
    // 10 -> 9, 2000 -> 1999: the digits before change too.
    return cprint::d(at, number.value() - 1LL);
  }
  digitwords::store(at, number.text - (std::uint64_t{1} << lastShift));
  return at + number.length;
}

}  // namespace plainnumber
