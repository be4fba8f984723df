// Formatting of numbers the way the C library's printf conversions write them.
#pragma once

#include <cstddef>
#include <string>

// One printf conversion each. The exponent forms write at least three
// exponent digits (1.500000e+000), the form every output of the suite uses on
// every platform. Each writes at `at`, which must have room() characters, and
// returns the end of what it wrote.
namespace cprint {

// Room for any conversion with this precision and field width.
constexpr std::size_t room(int precision, int width) {
  // A double in fixed notation has at most 309 digits before the point.
  const std::size_t text = 312 + static_cast<std::size_t>(precision < 0 ? 0 : precision);
  const std::size_t field = static_cast<std::size_t>(width < 0 ? 0 : width);
  return text > field ? text : field;
}

// "%d", or "%<width>d" right-aligned with blanks; also "%lld" of a 64-bit
// value, for counts and numbers computed beyond the 32-bit range.
char* d(char* at, long long value, int width = 0);
// "%<width>.<precision>f"; "%f" and "%0.6f" are precision 6, width 0.
char* f(char* at, double value, int precision, int width = 0);
// "%<width>.<precision>e" ("%0.6e", "%10.6e"), or "%...E" when upper.
char* e(char* at, double value, int precision, int width = 0, bool upper = false);

// "%<width>.<precision>f" as a string, for messages printed with "%s": the
// C library's own conversion differs between platforms.
std::string fText(double value, int precision, int width = 0);

// The same conversions appended to a string, for messages.
void d(std::string& out, long long value, int width = 0);
void f(std::string& out, double value, int precision, int width = 0);
void e(std::string& out, double value, int precision, int width = 0, bool upper = false);

}  // namespace cprint
