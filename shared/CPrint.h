// Formatting of numbers the way the C library's printf conversions write them.
#pragma once

#include <string>
#include <string_view>

// Each function appends the text of one printf conversion to `out`.
// The exponent forms write at least three exponent digits (1.500000e+000),
// the form every output of the suite uses on every platform.
namespace cprint {

// "%d", or "%<width>d" right-aligned with blanks.
void d(std::string& out, int value, int width = 0);
// "%<width>.<precision>f"; "%f" and "%0.6f" are precision 6, width 0.
void f(std::string& out, double value, int precision, int width = 0);
// "%<width>.<precision>e" ("%0.6e", "%10.6e"), or "%...E" when upper.
void e(std::string& out, double value, int precision, int width = 0, bool upper = false);
// "%<width>.<precision>e" of a float, which printf takes as a double.
inline void e(std::string& out, float value, int precision, int width = 0, bool upper = false) {
  e(out, static_cast<double>(value), precision, width, upper);
}

}  // namespace cprint
