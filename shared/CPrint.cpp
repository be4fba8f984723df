#include "shared/CPrint.h"

#include <charconv>
#include <cmath>

namespace cprint {
namespace {

// Appends `text` right-aligned in `width` columns, as printf pads a field.
void padded(std::string& out, std::string_view text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  }
  out.append(text.data(), text.size());
}

// printf writes infinities and NaNs as words, with the sign of a NaN too.
bool special(std::string& out, double value, int width, bool upper) {
  if (std::isfinite(value)) return false;
  std::string_view word;
  if (std::isnan(value)) {
    word = std::signbit(value) ? (upper ? "-NAN" : "-nan") : (upper ? "NAN" : "nan");
  } else {
    word = value < 0 ? (upper ? "-INF" : "-inf") : (upper ? "INF" : "inf");
  }
  padded(out, word, width);
  return true;
}

}  // namespace

void d(std::string& out, int value, int width) {
  char text[16];
  auto result = std::to_chars(text, text + sizeof text, value);
  padded(out, std::string_view(text, static_cast<std::size_t>(result.ptr - text)), width);
}

void f(std::string& out, double value, int precision, int width) {
  if (special(out, value, width, false)) return;
  // 1e308 in fixed notation has 309 digits before the point.
  char text[400];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                              precision);
  padded(out, std::string_view(text, static_cast<std::size_t>(result.ptr - text)), width);
}

void e(std::string& out, double value, int precision, int width, bool upper) {
  if (special(out, value, width, upper)) return;
  char text[64];
  auto result = std::to_chars(text, text + sizeof text - 1, value,
                              std::chars_format::scientific, precision);
  char* end = result.ptr;
  // to_chars writes at least two exponent digits: widen to three.
  char* exponentSign = end - 3;
  if (exponentSign[0] == '+' || exponentSign[0] == '-') {
    end[0] = end[-1];
    end[-1] = end[-2];
    end[-2] = '0';
    ++end;
  }
  if (upper) {
    for (char* at = text; at != end; ++at) {
      if (*at == 'e') *at = 'E';
    }
  }
  padded(out, std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

}  // namespace cprint
