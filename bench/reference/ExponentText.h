// Exponent notation with at least three exponent digits (1.500000e+000), the
// suite's form, made from snprintf's two-digit form.
#pragma once

#include <cstdio>
#include <cstring>

// Prints `value` with `format` (one "%.Ne" or "%.NE" conversion) into `text`
// and widens a two-digit exponent to three. `text` needs room for one more
// character than the snprintf text.
inline const char* exponentText(char (&text)[40], const char* format, double value) {
  std::snprintf(text, sizeof text - 1, format, value);
  char* exponent = std::strpbrk(text, "eE");
  if (exponent != nullptr && std::strlen(exponent + 2) == 2) {
    std::memmove(exponent + 3, exponent + 2, 3);
    exponent[2] = '0';
  }
  return text;
}
