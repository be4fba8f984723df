#include "shared/numbers/CPrint.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "shared/numbers/DecimalRounding.h"

namespace cprint {
namespace {

// Writes `text` right-aligned in `width` columns, as printf pads a field.
// `text` may be `at` itself: it is moved before the blanks are written.
char* padded(char* at, const char* text, std::size_t length, int width) {
  const std::size_t field = width > 0 ? static_cast<std::size_t>(width) : 0;
  const std::size_t blanks = length < field ? field - length : 0;
  std::memmove(at + blanks, text, length);
  std::memset(at, ' ', blanks);
  return at + blanks + length;
}

// printf writes infinities and NaNs as words, with the sign of a NaN too.
const char* specialWord(double value, bool upper) {
  if (std::isnan(value)) {
    return std::signbit(value) ? (upper ? "-NAN" : "-nan") : (upper ? "NAN" : "nan");
  }
  return value < 0 ? (upper ? "-INF" : "-inf") : (upper ? "INF" : "inf");
}

}  // namespace

namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void writePair(char* at, unsigned pair) { std::memcpy(at, kPairs + pair * 2, 2); }

// Writes the decimal digits of `magnitude` so that they end at `end`, two at
// a time from the right.
void writeDigits(char* end, unsigned magnitude) {
  while (magnitude >= 100) {
    end -= 2;
    writePair(end, magnitude % 100);
    magnitude /= 100;
  }
  if (magnitude >= 10) {
    writePair(end - 2, magnitude);
  } else {
    end[-1] = static_cast<char>('0' + magnitude);
  }
}

// 64-bit values: eight digits at a time in 32-bit arithmetic, which is
// cheaper than a 64-bit division per pair.
void writeDigits(char* end, std::uint64_t magnitude) {
  while (magnitude > 0xFFFFFFFFULL) {
    const auto low = static_cast<unsigned>(magnitude % 100000000);
    magnitude /= 100000000;
    const unsigned high4 = low / 10000;
    const unsigned low4 = low % 10000;
    end -= 8;
    writePair(end, high4 / 100);
    writePair(end + 2, high4 % 100);
    writePair(end + 4, low4 / 100);
    writePair(end + 6, low4 % 100);
  }
  writeDigits(end, static_cast<unsigned>(magnitude));
}

int digitCount(std::uint64_t m) {
  if (m >= 10000000000ULL) {
    int digits = 10;
    for (std::uint64_t rest = m / 10000000000ULL; rest != 0; rest /= 10) ++digits;
    return digits;
  }
  return m < 10000       ? (m < 100 ? (m < 10 ? 1 : 2) : (m < 1000 ? 3 : 4))
         : m < 100000000 ? (m < 1000000 ? (m < 100000 ? 5 : 6) : (m < 10000000 ? 7 : 8))
                         : (m < 1000000000 ? 9 : 10);
}

// Blanks up to the field width, then the sign: the start of a number of
// `length` characters after its sign.
char* fieldStart(char* at, bool negative, std::size_t length, int width) {
  const std::size_t field = width > 0 ? static_cast<std::size_t>(width) : 0;
  for (std::size_t blank = length + (negative ? 1 : 0); blank < field; ++blank) *at++ = ' ';
  if (negative) *at++ = '-';
  return at;
}

// "d.ddd" of precision + 1 digits, then "e", the exponent's sign and three
// digits (the exponent is below 1000).
char* exponentForm(char* at, bool negative, std::uint64_t digits, int exponent, int precision,
                   int width, bool upper) {
  const auto fraction = static_cast<std::size_t>(precision);
  at = fieldStart(at, negative, (fraction > 0 ? fraction + 2 : 1) + 5, width);
  if (digits == 0) std::memset(at, '0', fraction + 2);
  writeDigits(at + fraction + 2, digits);  // after a place for the leading digit
  at[0] = at[1];
  if (fraction > 0) {
    at[1] = '.';
    at += fraction + 2;
  } else {
    at += 1;
  }
  const unsigned power = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  at[0] = upper ? 'E' : 'e';
  at[1] = exponent < 0 ? '-' : '+';
  at[2] = static_cast<char>('0' + power / 100);
  at[3] = static_cast<char>('0' + power / 10 % 10);
  at[4] = static_cast<char>('0' + power % 10);
  return at + 5;
}

// The digits of `scaled` (value * 10^precision) with the point before the
// last `precision` of them.
char* fixedForm(char* at, bool negative, std::uint64_t scaled, int precision, int width) {
  const auto fraction = static_cast<std::size_t>(precision);
  const std::uint64_t unit = decimalrounding::powerOfTen(precision);
  const std::uint64_t whole = scaled / unit;
  const auto wholeDigits = static_cast<std::size_t>(digitCount(whole));
  at = fieldStart(at, negative, wholeDigits + (fraction > 0 ? fraction + 1 : 0), width);
  at += wholeDigits;
  writeDigits(at, whole);
  if (fraction == 0) return at;
  *at++ = '.';
  std::memset(at, '0', fraction);
  at += fraction;
  writeDigits(at, scaled % unit);
  return at;
}

}  // namespace

char* detail::anyNumber(char* at, long long value, int width) {
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  const auto digits = static_cast<std::size_t>(digitCount(magnitude));
  at = fieldStart(at, value < 0, digits, width);
  writeDigits(at + digits, static_cast<std::uint64_t>(magnitude));
  return at + digits;
}

char* f(char* at, double value, int precision, int width) {
  if (!std::isfinite(value)) {
    const char* word = specialWord(value, false);
    return padded(at, word, std::strlen(word), width);
  }
  std::uint64_t scaled = 0;
  if (decimalrounding::fixed(std::fabs(value), precision, scaled)) {
    return fixedForm(at, std::signbit(value), scaled, precision, width);
  }
  // Written in place, then moved right when the field is wider.
  const auto result =
      std::to_chars(at, at + room(precision, 0), value, std::chars_format::fixed, precision);
  return padded(at, at, static_cast<std::size_t>(result.ptr - at), width);
}

char* e(char* at, double value, int precision, int width, bool upper) {
  if (!std::isfinite(value)) {
    const char* word = specialWord(value, upper);
    return padded(at, word, std::strlen(word), width);
  }
  std::uint64_t digits = 0;
  int exponent = 0;
  if (decimalrounding::scientific(std::fabs(value), precision, digits, exponent)) {
    return exponentForm(at, std::signbit(value), digits, exponent, precision, width, upper);
  }
  // Written in place (room() leaves space for the widened exponent), then
  // moved right when the field is wider.
  const auto result =
      std::to_chars(at, at + room(precision, 0), value, std::chars_format::scientific, precision);
  char* end = result.ptr;
  // to_chars writes at least two exponent digits: widen two to three.
  if (end[-3] == '+' || end[-3] == '-') {
    end[0] = end[-1];
    end[-1] = end[-2];
    end[-2] = '0';
    ++end;
  }
  if (upper) {
    for (char* letter = at; letter != end; ++letter) {
      if (*letter == 'e') *letter = 'E';
    }
  }
  return padded(at, at, static_cast<std::size_t>(end - at), width);
}

namespace {

// Appends what `format` writes into `room` characters at the end of `out`.
template <typename Format>
void append(std::string& out, std::size_t room, Format format) {
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const end = format(&out[start]);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace

void d(std::string& out, long long value, int width) {
  append(out, room(0, width), [&](char* at) { return d(at, value, width); });
}

void f(std::string& out, double value, int precision, int width) {
  append(out, room(precision, width), [&](char* at) { return f(at, value, precision, width); });
}

void e(std::string& out, double value, int precision, int width, bool upper) {
  append(out, room(precision, width),
         [&](char* at) { return e(at, value, precision, width, upper); });
}

std::string fText(double value, int precision, int width) {
  std::string text;
  f(text, value, precision, width);
  return text;
}

}  // namespace cprint
