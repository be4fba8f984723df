#include "shared/CPrint.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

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

// Writes the decimal digits of `magnitude` so that they end at `end`, two at
// a time from the right; 32-bit values take the cheaper 32-bit division.
template <typename Unsigned>
void writeDigits(char* end, Unsigned magnitude) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (magnitude >= 100) {
    const auto pair = static_cast<unsigned>(magnitude % 100) * 2;
    magnitude /= 100;
    end -= 2;
    end[0] = kPairs[pair];
    end[1] = kPairs[pair + 1];
  }
  if (magnitude >= 10) {
    end[-2] = kPairs[magnitude * 2];
    end[-1] = kPairs[magnitude * 2 + 1];
  } else {
    end[-1] = static_cast<char>('0' + magnitude);
  }
}

}  // namespace

char* d(char* at, long long value, int width) {
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  int digits = 10;
  if (magnitude < 10000000000ULL) {
    const unsigned long long m = magnitude;
    digits = m < 10000       ? (m < 100 ? (m < 10 ? 1 : 2) : (m < 1000 ? 3 : 4))
             : m < 100000000 ? (m < 1000000 ? (m < 100000 ? 5 : 6) : (m < 10000000 ? 7 : 8))
                             : (m < 1000000000 ? 9 : 10);
  } else {
    for (unsigned long long rest = magnitude / 10000000000ULL; rest != 0; rest /= 10) ++digits;
  }
  const int length = digits + (value < 0 ? 1 : 0);
  for (int blank = length; blank < width; ++blank) *at++ = ' ';
  if (value < 0) *at++ = '-';
  char* const end = at + digits;
  if (magnitude <= 0xFFFFFFFFULL) {
    writeDigits(end, static_cast<unsigned>(magnitude));
  } else {
    writeDigits(end, magnitude);
  }
  return end;
}

char* f(char* at, double value, int precision, int width) {
  if (!std::isfinite(value)) {
    const char* word = specialWord(value, false);
    return padded(at, word, std::strlen(word), width);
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
