#include "shared/CScan.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isHexDigit(char ch) {
  return isDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}
char lower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

// True when `text` at `at` starts with `word`, letters compared without case.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

// The value of an unsigned number text that from_chars reports out of range:
// strtod's infinity when it lies beyond the largest finite value, its zero
// when it lies below the smallest subnormal one. Such a number is far from 1
// either way, so the place of its first nonzero digit and its exponent
// decide which, read from the text itself: a number may be as long as its
// line, and a copy of it might not fit in memory.
template <typename Real>
Real outOfRange(std::string_view body, bool hex) {
  constexpr long long kFar = 1000000000000000LL;  // saturates counts, past any range
  const char exponentChar = hex ? 'p' : 'e';
  // The power of the base (10, or 16 for hexadecimal) at the first nonzero
  // digit: + digits before the point from it on, - zeros after the point.
  long long place = 0;
  bool nonzero = false, afterPoint = false;
  std::size_t at = 0;
  for (; at < body.size() && lower(body[at]) != exponentChar; ++at) {
    if (body[at] == '.') {
      afterPoint = true;
    } else if (!nonzero && body[at] == '0') {
      if (afterPoint && place > -kFar) --place;
    } else {
      nonzero = true;
      if (afterPoint) break;
      if (place < kFar) ++place;
    }
  }
  at = body.find_first_of(hex ? "pP" : "eE", at);
  long long exponent = 0;
  if (at != std::string_view::npos) {
    bool negative = false;
    if (++at < body.size() && (body[at] == '-' || body[at] == '+')) negative = body[at++] == '-';
    for (; at < body.size() && isDigit(body[at]) && exponent < kFar; ++at) {
      exponent = exponent * 10 + (body[at] - '0');
    }
    if (negative) exponent = -exponent;
  }
  const long long magnitude = (hex ? 4 * place : place) + exponent;
  return magnitude > 0 ? std::numeric_limits<Real>::infinity() : Real{0};
}

// Converts the number text that floatField selected: an optional sign, then a
// decimal number, a hexadecimal number after "0x", "inf", "infinity" or "nan".
template <typename Real>
Real convert(std::string_view number) {
  bool negative = false;
  std::string_view body = number;
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  Real value{};
  if (startsWithNoCase(body, 0, "nan")) {
    value = std::numeric_limits<Real>::quiet_NaN();
  } else if (startsWithNoCase(body, 0, "inf")) {
    value = std::numeric_limits<Real>::infinity();
  } else {
    std::chars_format format = std::chars_format::general;
    if (body.size() >= 2 && body[0] == '0' && lower(body[1]) == 'x') {
      body.remove_prefix(2);
      format = std::chars_format::hex;
    }
    auto result = std::from_chars(body.data(), body.data() + body.size(), value, format);
    if (result.ec == std::errc::result_out_of_range) {
      value = outOfRange<Real>(body, format == std::chars_format::hex);
    } else if (result.ec != std::errc()) {
      value = 0;  // "0x" with no hexadecimal digit reads as 0
    }
  }
  return negative ? -value : value;
}

}  // namespace

bool CScan::skipD() {
  int ignored = 0;
  return d(ignored);
}

// Follows glibc's scanf: it gathers the characters that can continue a
// number (digits, one decimal point, one exponent letter with its sign) and
// then converts the longest prefix strtod accepts; characters gathered but
// not converted, such as a trailing "e+", are consumed all the same.
std::size_t CScan::floatField(std::size_t start, std::string_view& number) const {
  const std::string_view t = text_;
  std::size_t at = start;
  const std::size_t end = t.size();
  if (at >= end) return 0;
  bool gotSign = false;
  if (t[at] == '-' || t[at] == '+') {
    gotSign = true;
    ++at;
    if (at >= end) return 0;
  }
  if (lower(t[at]) == 'n') {
    if (!startsWithNoCase(t, at, "nan")) return 0;
    number = t.substr(start, at + 3 - start);
    return number.size();
  }
  if (lower(t[at]) == 'i') {
    if (!startsWithNoCase(t, at, "inf")) return 0;
    at += 3;
    if (at < end && lower(t[at]) == 'i') {
      if (!startsWithNoCase(t, at, "inity")) return 0;
      at += 5;
    }
    number = t.substr(start, at - start);
    return number.size();
  }
  bool hex = false;
  bool gotDigit = false;
  const std::size_t mantissa = at;
  if (t[at] == '0') {
    ++at;
    if (at < end && lower(t[at]) == 'x') {
      hex = true;
      ++at;
    } else {
      gotDigit = true;
    }
  }
  const char exponentChar = hex ? 'p' : 'e';
  bool gotDot = false;
  bool gotExponent = false;
  std::size_t exponentAt = 0;
  std::size_t exponentDigits = 0;
  for (; at < end; ++at) {
    const char ch = t[at];
    if (isDigit(ch)) {
      gotDigit = true;
      if (gotExponent) ++exponentDigits;
    } else if (!gotExponent && hex && isHexDigit(ch)) {
      gotDigit = true;
    } else if (gotExponent && at == exponentAt + 1 && (ch == '-' || ch == '+')) {
      // the exponent's sign
    } else if (gotDigit && !gotExponent && lower(ch) == exponentChar) {
      gotExponent = gotDot = true;
      exponentAt = at;
    } else if (ch == '.' && !gotDot) {
      gotDot = true;
    } else {
      break;
    }
  }
  const std::size_t gathered = at;
  if (gathered - start == (gotSign ? 1u : 0u)) return 0;
  if (hex && gathered - mantissa == 2) return 0;
  // The prefix strtod converts: the exponent only with a digit, and nothing
  // at all when the mantissa has no digit ("." or "-.").
  std::size_t converted = (gotExponent && exponentDigits == 0) ? exponentAt : gathered;
  if (!gotDigit) {
    if (!hex) return 0;
    converted = mantissa + 1;  // "0x." converts as the "0" before the x
  }
  number = t.substr(start, converted - start);
  return gathered - start;
}

bool CScan::lf(double& value) {
  std::size_t at = pos_;
  while (at < text_.size() && isCSpace(text_[at])) ++at;
  std::string_view number;
  const std::size_t length = floatField(at, number);
  if (length == 0) return false;
  value = convert<double>(number);
  pos_ = at + length;
  return true;
}

bool CScan::e(float& value) {
  std::size_t at = pos_;
  while (at < text_.size() && isCSpace(text_[at])) ++at;
  std::string_view number;
  const std::size_t length = floatField(at, number);
  if (length == 0) return false;
  value = convert<float>(number);
  pos_ = at + length;
  return true;
}

bool CScan::s(std::string_view& token) {
  std::size_t at = pos_;
  while (at < text_.size() && isCSpace(text_[at])) ++at;
  if (at >= text_.size()) return false;
  std::size_t stop = at;
  while (stop < text_.size() && !isCSpace(text_[stop])) ++stop;
  token = text_.substr(at, stop - at);
  pos_ = stop;
  return true;
}

void CScan::space() {
  while (pos_ < text_.size() && isCSpace(text_[pos_])) ++pos_;
}

bool CScan::literal(char ch) {
  if (pos_ >= text_.size() || text_[pos_] != ch) return false;
  ++pos_;
  return true;
}

bool CScan::onlySpaceLeft() const {
  for (std::size_t at = pos_; at < text_.size(); ++at) {
    if (!isCSpace(text_[at])) return false;
  }
  return true;
}
