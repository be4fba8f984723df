// Scanning of text the way the C library's sscanf conversions read it.
#pragma once

#include <cstddef>
#include <string_view>

// True for the characters isspace() accepts in the "C" locale.
constexpr bool isCSpace(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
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
  // Length of the number "%lf" would take at the cursor after white space,
  // and the text that strtod would convert of it; 0 when there is none.
  std::size_t floatField(std::size_t start, std::string_view& number) const;

  std::string_view text_;
  std::size_t pos_ = 0;
};
