// Scanning of text the way the C library's sscanf conversions read it.
#pragma once

#include <cstddef>
#include <string_view>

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

// "%d" sits on every program's hot path, so it is inline.
inline bool CScan::d(int& value) {
  const char* at = text_.data() + pos_;
  const char* const end = text_.data() + text_.size();
  while (at != end && isCSpace(*at)) ++at;
  bool negative = false;
  if (at != end && (*at == '-' || *at == '+')) {
    negative = *at == '-';
    ++at;
  }
  auto digit = [](char ch) { return static_cast<unsigned>(ch - '0'); };
  if (at == end || digit(*at) > 9) return false;
  // The magnitude may reach 2^31 (for INT_MIN); past that the number does
  // not fit and the conversion fails.
  constexpr unsigned long long limit = 2147483648ULL;
  unsigned long long magnitude = 0;
  do {
    magnitude = magnitude * 10 + digit(*at);
    if (magnitude > limit) return false;
    ++at;
  } while (at != end && digit(*at) <= 9);
  if (!negative && magnitude == limit) return false;
  value = static_cast<int>(negative ? -static_cast<long long>(magnitude)
                                    : static_cast<long long>(magnitude));
  pos_ = static_cast<std::size_t>(at - text_.data());
  return true;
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
