// Scanning of text the way the C library's sscanf conversions read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/bits/DigitWords.h"

// True for the characters isspace() accepts in the "C" locale.
// (A bit set of ' ', '\t', '\n', '\v', '\f' and '\r' tested in one step.)
constexpr bool isCSpace(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code <= ' ' && ((0x100003E00ULL >> code) & 1U) != 0;
}

// A cursor over one text. Each call reads one conversion of a scanf format:
// on success it stores the value, moves past what it read and returns true;
// on failure it stores nothing, does not move and returns false. A format is
// a chain of calls joined with &&, so fields are assigned left to right up to
// the first that fails and later ones keep their values, as with sscanf:
//
//   // "%d%c%d": a range token such as 5-8
//   CScan scan(token);
//   if (scan.d(first) && scan.c(separator) && scan.d(last)) { ... }
//
// Differences from the C library, where its behaviour is undefined: "%d"
// fails on a number outside the 32-bit signed range, and the text may hold
// any bytes (a NUL is an ordinary character, not the end of the text).
class CScan {
public:
  explicit CScan(std::string_view text) : text_(text) {}

  // "%d": white space, an optional sign, decimal digits.
  bool d(int& value);
  // "%*d"
  bool skipD();
  // "%lf": white space, then what strtod reads (decimal or hexadecimal
  // numbers, inf, infinity, nan), with the characters glibc's scanf takes
  // beyond it: "1e+" reads as 1 and consumes all three characters.
  bool lf(double& value);
  // "%e" into a float: as "%lf", rounded once to single precision.
  bool e(float& value);
  // "%*lf": moves past what "%lf" reads, without converting it (what strtod
  // would convert of it is never asked for).
  bool skipLf();
  // "%c": exactly one character, white space included.
  bool c(char& value);
  // "%*c"
  bool skipC();
  // "%s": white space, then the run of characters up to the next white
  // space or the end of the text; the token is a view into the text.
  bool s(std::string_view& token);
  // A blank in a format: skips any white space, including none.
  void space();
  // A literal character in a format: true when it is the next character.
  bool literal(char ch);

  // "%*c" between the numbers of a node card: a "+" or "-" in the separator
  // position is not taken, so it begins the next number; the separator
  // still counts as read. Any other character is taken as "%*c" takes it.
  bool skipSeparatorKeepingSign();

  // True when only white space is left (where sscanf would report EOF for
  // the next numeric or "%s" conversion).
  bool onlySpaceLeft() const;
  std::string_view rest() const { return text_.substr(pos_); }
  std::size_t position() const { return pos_; }

private:
  struct FloatField;
  // The number "%lf" would take at `start` (after white space): false when
  // there is none. With `kValue` false only its length is found.
  template <bool kValue>
  bool floatField(std::size_t start, FloatField& field) const;
  // "%lf" or "%e", by the conversion of Real.
  template <typename Real>
  bool real(Real& value);

  std::string_view text_;
  std::size_t pos_ = 0;
};

namespace cscan {

// "%d" of any text, with white space of every kind and runs of any length:
// as integer() below.
const char* anyInteger(const char* at, const char* begin, const char* end, int& value);

// "%d" at `at` in the text [begin, end): on success stores the value and
// returns the end of the number; on failure stores nothing and returns
// null. For the card scans, which walk a line with one pointer; CScan::d is
// this. The common case, a short number after blanks or none within the
// eight characters at `at`, is read from one word (shared/bits/DigitWords.h).
inline const char* integer(const char* at, const char* begin, const char* end, int& value) {
  using namespace digitwords;
  std::uint64_t word = window(at, begin, end);
  unsigned taken = 0;
  unsigned signs = 0;
  bool negative = false;
  if (static_cast<unsigned char>(static_cast<char>(word) - '0') > 9) {
    const unsigned blanks = leadingBlanks(word);
    if (blanks == 8) return anyInteger(at, begin, end, value);
    word >>= 8 * blanks;
    const auto first = static_cast<char>(word);
    signs = first == '-' || first == '+' ? 1 : 0;
    word >>= 8 * signs;
    taken = blanks + signs;
    negative = first == '-';
  }
  const unsigned digits = leadingDigits(word);
  // No digit where the word shows one must be (after a sign, or after the
  // blanks, unless other white space follows them): the conversion fails
  // without the general path. The zero bytes past the text are no white
  // space.
  if (digits == 0 && taken < 8 && (signs == 1 || !isCSpace(static_cast<char>(word)))) {
    return nullptr;
  }
  taken += digits;
  // The digits must end within the word or right after it.
  if (digits == 0 ||
      (taken == 8 && at + 8 != end && static_cast<unsigned char>(at[8] - '0') <= 9)) {
    return anyInteger(at, begin, end, value);
  }
  const auto magnitude = static_cast<int>(digitsValue(word, digits));
  value = negative ? -magnitude : magnitude;
  return at + taken;
}

}  // namespace cscan

// "%d" sits on every program's hot path, so it is inline.
inline bool CScan::d(int& value) {
  const char* const begin = text_.data();
  const char* const stop = cscan::integer(begin + pos_, begin, begin + text_.size(), value);
  if (stop == nullptr) return false;
  pos_ = static_cast<std::size_t>(stop - begin);
  return true;
}

inline bool CScan::skipD() {
  int ignored = 0;
  return d(ignored);
}

inline bool CScan::c(char& value) {
  if (pos_ >= text_.size()) return false;
  value = text_[pos_++];
  return true;
}

inline bool CScan::skipC() {
  if (pos_ >= text_.size()) return false;
  ++pos_;
  return true;
}

inline bool CScan::skipSeparatorKeepingSign() {
  if (pos_ >= text_.size()) return false;
  if (text_[pos_] != '-' && text_[pos_] != '+') ++pos_;
  return true;
}
