#include "shared/numbers/CScan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// Whether a number that from_chars found out of range is too large (rather
// than too small) for the type: the power of the base at its first non-zero
// digit, plus its exponent, is positive then. `body` is the number without
// sign and "0x": digits with an optional point, then an optional exponent.
bool overflows(std::string_view body, bool hex) {
  const char exponentChar = hex ? 'p' : 'e';
  std::size_t exponentAt = 0;
  while (exponentAt < body.size() && lower(body[exponentAt]) != exponentChar) ++exponentAt;
  const std::string_view mantissa = body.substr(0, exponentAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;  // zero is in range
  const long long leading = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
  long long exponent = 0;
  std::size_t at = exponentAt + 1;
  if (at < body.size()) {
    const bool negative = body[at] == '-';
    if (body[at] == '-' || body[at] == '+') ++at;
    // Saturated: far beyond any exponent that decides the range.
    for (; at < body.size() && isDigit(body[at]); ++at) {
      if (exponent < 1000000) exponent = exponent * 10 + (body[at] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return leading * (hex ? 4 : 1) + exponent > 0;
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
      value = overflows(body, format == std::chars_format::hex)
                  ? std::numeric_limits<Real>::infinity()
                  : Real{0};
    } else if (result.ec != std::errc()) {
      value = 0;  // "0x" with no hexadecimal digit reads as 0
    }
  }
  return negative ? -value : value;
}

}  // namespace

// White space eight blanks at a time, then other white space one by one;
// digits eight at a time.
const char* cscan::anyInteger(const char* at, const char* begin, const char* end, int& value) {
  using namespace digitwords;
  for (unsigned blanks = 8; blanks == 8; at += blanks) blanks = leadingBlanks(window(at, begin, end));
  while (at != end && isCSpace(*at)) ++at;
  bool negative = false;
  if (at != end && (*at == '-' || *at == '+')) {
    negative = *at == '-';
    ++at;
  }
  // The magnitude may reach 2^31 (for INT_MIN); past that the number does
  // not fit and the conversion fails. Below the limit, eight more digits
  // still fit 64 bits.
  constexpr std::uint64_t limit = 2147483648ULL;
  constexpr std::uint32_t scale[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  std::uint64_t magnitude = 0;
  const char* const digitsStart = at;
  for (unsigned digits = 8; digits == 8; at += digits) {
    const std::uint64_t word = window(at, begin, end);
    digits = leadingDigits(word);
    if (digits == 0) break;
    magnitude = magnitude * scale[digits] + digitsValue(word, digits);
    if (magnitude > limit) return nullptr;
  }
  if (at == digitsStart || (!negative && magnitude == limit)) return nullptr;
  value = static_cast<int>(negative ? -static_cast<long long>(magnitude)
                                    : static_cast<long long>(magnitude));
  return at;
}

// What floatField gathered of a real: its length, the text strtod would
// convert of it, and, for a plain decimal number, its value as digits times
// a power of ten.
struct CScan::FloatField {
  std::size_t length = 0;
  std::string_view number;
  // A decimal number of at most 19 digits, which `digits` holds exactly.
  bool plainDecimal = false;
  bool negative = false;
  std::uint64_t digits = 0;
  long long exponent = 0;
};

// Follows glibc's scanf: it gathers the characters that can continue a
// number (digits, one decimal point, one exponent letter with its sign) and
// then converts the longest prefix strtod accepts; characters gathered but
// not converted, such as a trailing "e+", are consumed all the same. With
// kValue, a decimal number's digits are read into `field` on the way;
// without, only `field.length` is set.
template <bool kValue>
bool CScan::floatField(std::size_t start, FloatField& field) const {
  const std::string_view t = text_;
  std::size_t at = start;
  const std::size_t end = t.size();
  if (at >= end) return false;
  bool gotSign = false;
  if (t[at] == '-' || t[at] == '+') {
    gotSign = true;
    field.negative = t[at] == '-';
    ++at;
    if (at >= end) return false;
  }
  const char lead = lower(t[at]);
  if (lead == 'n') {
    if (!startsWithNoCase(t, at, "nan")) return false;
    field.number = t.substr(start, at + 3 - start);
    field.length = field.number.size();
    return true;
  }
  if (lead == 'i') {
    if (!startsWithNoCase(t, at, "inf")) return false;
    at += 3;
    if (at < end && lower(t[at]) == 'i') {
      if (!startsWithNoCase(t, at, "inity")) return false;
      at += 5;
    }
    field.number = t.substr(start, at - start);
    field.length = field.number.size();
    return true;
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
  // The mantissa: a run of digits (hexadecimal ones after "0x"), then a
  // point and another run. The digits of a decimal number are gathered (with
  // kValue); a hexadecimal one is converted from its text. (Kept in locals, not in
  // `field`, which the text's characters could alias.)
  // Up to 19 digits, leading zeros included, fit `digits` exactly; with more
  // it wraps and is not used.
  std::size_t digitCount = 0;
  std::uint64_t digits = 0;
  long long scale = 0;  // the power of ten of the last digit in `digits`
  auto digitRun = [&](bool afterPoint) {
    const std::size_t first = at;
    if (hex) {
      while (at < end && isHexDigit(t[at])) ++at;
    } else {
      for (unsigned digit = 0; at < end && (digit = static_cast<unsigned>(t[at] - '0')) <= 9;
           ++at) {
        if constexpr (kValue) digits = digits * 10 + digit;
      }
    }
    digitCount += at - first;
    if (afterPoint) scale -= static_cast<long long>(at - first);
    if (at != first) gotDigit = true;
  };
  digitRun(false);
  if (at < end && t[at] == '.') {
    ++at;
    digitRun(true);
  }
  // The exponent: its letter after a digit, an optional sign, digits.
  bool gotExponent = false;
  bool negativeExponent = false;
  std::size_t exponentAt = 0;
  std::size_t exponentDigits = 0;
  long long exponent = 0;
  if (gotDigit && at < end && lower(t[at]) == (hex ? 'p' : 'e')) {
    gotExponent = true;
    exponentAt = at++;
    if (at < end && (t[at] == '-' || t[at] == '+')) {
      negativeExponent = t[at] == '-';
      ++at;
    }
    for (; at < end && isDigit(t[at]); ++at) {
      ++exponentDigits;
      // Saturated: far beyond any exponent that decides the value.
      if (kValue && exponent < 1000000) exponent = exponent * 10 + (t[at] - '0');
    }
  }
  const std::size_t gathered = at;
  if (gathered - start == (gotSign ? 1u : 0u)) return false;
  if (hex && gathered - mantissa == 2) return false;
  if (!gotDigit && !hex) return false;
  field.length = gathered - start;
  if constexpr (!kValue) return true;
  // The prefix strtod converts: the exponent only with a digit, and nothing
  // at all when the mantissa has no digit ("." or "-.").
  std::size_t converted = (gotExponent && exponentDigits == 0) ? exponentAt : gathered;
  if (!gotDigit) converted = mantissa + 1;  // "0x." converts as the "0" before the x
  field.number = t.substr(start, converted - start);
  field.plainDecimal = !hex && digitCount <= 19;
  field.digits = digits;
  field.exponent = scale + (exponentDigits == 0 ? 0 : negativeExponent ? -exponent : exponent);
  return true;
}

namespace {

// The double nearest digits * 10^exponent when one IEEE operation on exact
// operands gives it: digits up to 2^53 and powers of ten up to 10^22 are
// exact doubles, so a multiplication or division rounds just once.
bool exactlyRounded(std::uint64_t digits, long long exponent, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits > (1ULL << 53) || exponent < -22 || exponent > 22) return false;
  const auto mantissa = static_cast<double>(digits);
  value = exponent < 0 ? mantissa / kPowersOfTen[-exponent] : mantissa * kPowersOfTen[exponent];
  return true;
}

bool exactlyRounded(std::uint64_t digits, long long exponent, float& value) {
  double nearest = 0;
  if (!exactlyRounded(digits, exponent, nearest)) return false;
  // Rounding that double to single precision rounds the exact value once,
  // unless the double is exactly halfway between two floats: the exact value
  // may lie on either side then. (Such doubles, between 10^-22 and 10^38,
  // are normal floats, whose halfway points have bit 28 set and the 28 bits
  // below it clear.)
  std::uint64_t bits = 0;
  std::memcpy(&bits, &nearest, sizeof bits);
  const std::uint64_t belowFloatPrecision = (1ULL << 29) - 1;
  if ((bits & belowFloatPrecision) == (1ULL << 28)) return false;
  value = static_cast<float>(nearest);
  return true;
}

}  // namespace

template <typename Real>
bool CScan::real(Real& value) {
  std::size_t at = pos_;
  while (at < text_.size() && isCSpace(text_[at])) ++at;
  FloatField field;
  if (!floatField<true>(at, field)) return false;
  Real magnitude{};
  if (field.plainDecimal && field.digits == 0) {
    value = field.negative ? -Real{0} : Real{0};
  } else if (field.plainDecimal && exactlyRounded(field.digits, field.exponent, magnitude)) {
    value = field.negative ? -magnitude : magnitude;
  } else {
    value = convert<Real>(field.number);
  }
  pos_ = at + field.length;
  return true;
}

bool CScan::lf(double& value) { return real(value); }

bool CScan::e(float& value) { return real(value); }

bool CScan::skipLf() {
  std::size_t at = pos_;
  while (at < text_.size() && isCSpace(text_[at])) ++at;
  FloatField field;
  if (!floatField<false>(at, field)) return false;
  pos_ = at + field.length;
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
