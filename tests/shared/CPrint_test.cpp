// The printf conversions against the C library's snprintf.
#include "shared/CPrint.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// snprintf with one conversion. Where it writes a two-digit exponent the
// expected text has three, in a field of the same width.
std::string libcText(const char* format, int width, double value) {
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  std::string body = text;
  body.erase(0, body.find_first_not_of(' '));
  const std::size_t letter = body.find_first_of("eE");
  if (letter != std::string::npos && body.size() - letter == 4) body.insert(letter + 2, "0");
  if (width > 0 && body.size() < static_cast<std::size_t>(width)) {
    body.insert(0, static_cast<std::size_t>(width) - body.size(), ' ');
  }
  return body;
}

std::string libcText(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

struct RealConversion {
  const char* format;
  bool exponent;  // %e or %E
  int precision;
  int width;
  bool upper;
};

const RealConversion kRealConversions[] = {
    {"%f", false, 6, 0, false},      {"%0.6f", false, 6, 0, false},
    {"%16.8f", false, 8, 16, false}, {"%0.8f", false, 8, 0, false},
    {"%.6lf", false, 6, 0, false},   {"%0.6e", true, 6, 0, false},
    {"%10.6e", true, 6, 10, false},  {"%20.12E", true, 12, 20, true},
};

// Both forms of a conversion: appended to a string that already holds text,
// and written into a buffer of exactly room() characters (a write past it is
// caught by the guard bytes, and by AddressSanitizer in that build).
struct Written {
  std::string appended;
  std::string placed;
  bool guardsIntact;
};

Written ourText(const RealConversion& conversion, double value) {
  Written written;
  std::string out = "<";
  const std::size_t room = cprint::room(conversion.precision, conversion.width);
  std::vector<char> buffer(room + 8, '#');
  char* end;
  if (conversion.exponent) {
    cprint::e(out, value, conversion.precision, conversion.width, conversion.upper);
    end = cprint::e(buffer.data(), value, conversion.precision, conversion.width,
                    conversion.upper);
  } else {
    cprint::f(out, value, conversion.precision, conversion.width);
    end = cprint::f(buffer.data(), value, conversion.precision, conversion.width);
  }
  written.appended = out.substr(0, 1) == "<" ? out.substr(1) : "(prefix lost) " + out;
  written.placed.assign(buffer.data(), end);
  written.guardsIntact = std::string(buffer.data() + room, 8) == "########";
  return written;
}

std::string bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char text[64];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

double fromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Returns the number of values on which some conversion differed.
int compareReals(const std::vector<double>& values) {
  int mismatches = 0;
  for (double value : values) {
    for (const RealConversion& conversion : kRealConversions) {
      const std::string expected = libcText(conversion.format, conversion.width, value);
      const Written ours = ourText(conversion, value);
      if (ours.appended == expected && ours.placed == expected && ours.guardsIntact) continue;
      if (++mismatches <= 20) {
        ADD_FAILURE() << conversion.format << " of " << bitsOf(value) << ": expected ["
                      << expected << "] appended [" << ours.appended << "] placed ["
                      << ours.placed << "]" << (ours.guardsIntact ? "" : " past its room");
      }
    }
  }
  return mismatches;
}

TEST(CPrint, RealsMatchSnprintf) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> values = {
      0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, 2.5, 0.1, -1.25, 3.0, 12.5, 1e-7, -1e-9,
      inf, -inf, nan, -nan, fromBits(0x7ff0000000000001ULL), fromBits(0xfff8000000000123ULL),
      // ties at the last printed digit, written exactly in binary
      1.0 / 128, 3.0 / 128, 5.0 / 128, -7.0 / 128, 1.0 / 512, 3.0 / 512, 0.0078125 + 1,
      10000005.0, 10000015.0, -10000025.0, 12345678901235.0, 12345678901225.0,
      // carries into a new digit or exponent
      9.9999995, 9.9999996, 99999999.999999996, 9.9999996e5, 9.9999999999995e99,
      9.99999999999995e-100, 0.99999999999999989,
      // exponents of every width
      1e-5, 1e5, 1.5e-99, 1.5e99, 1e-100, 1e100, 1.7e-308, 1e308, -1e308, DBL_MAX, -DBL_MAX,
      DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(), -4.9e-324, 2.2e-310,
      123456789012345678.0, 0.000123456789, 1234567.890625, -98765.4321};
  EXPECT_EQ(compareReals(values), 0);
}

TEST(CPrint, RandomRealsMatchSnprintf) {
  std::mt19937_64 rng(987654321);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    // any bit pattern: NaNs with payloads, denormals, every exponent
    values.push_back(fromBits(rng()));
    // a few digits at a random decimal magnitude, as coordinates are
    const double mantissa = static_cast<double>(rng() % 2000001) / 100000.0 - 10.0;
    const int power = static_cast<int>(rng() % 40) - 20;
    values.push_back(mantissa * std::pow(10.0, power));
    // halves and short binary fractions near the printed precision
    values.push_back(static_cast<double>(static_cast<std::int64_t>(rng() % 2000000) - 1000000) /
                     static_cast<double>(1ULL << (rng() % 30)));
  }
  EXPECT_EQ(compareReals(values), 0);
}

TEST(CPrint, IntegersMatchSnprintf) {
  std::vector<int> values = {0,        1,         -1,        7,          -7,
                             1234567,  12345678,  123456789, -1234567,   -12345678,
                             INT_MAX,  INT_MIN,   INT_MIN + 1, 99999999, 100000000};
  std::mt19937 rng(13579);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(static_cast<int>(rng()) >> (rng() % 31));
  }
  int mismatches = 0;
  for (int value : values) {
    for (int width : {0, 8}) {
      const std::string expected = libcText(width == 0 ? "%d" : "%8d", value);
      std::string appended = "<";
      cprint::d(appended, value, width);
      const std::size_t room = cprint::room(0, width);
      std::vector<char> buffer(room);
      const std::string placed(buffer.data(), cprint::d(buffer.data(), value, width));
      if (appended == "<" + expected && placed == expected) continue;
      if (++mismatches <= 20) {
        ADD_FAILURE() << "width " << width << " of " << value << ": expected [" << expected
                      << "] appended [" << appended << "] placed [" << placed << "]";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// "%lld": counts and vertex numbers computed beyond the 32-bit range.
TEST(CPrint, WideIntegersMatchSnprintf) {
  std::vector<long long> values = {LLONG_MAX, LLONG_MIN, LLONG_MIN + 1, 2147483648LL,
                                   -2147483649LL, 9999999999LL, 10000000000LL, 6442450941LL};
  std::mt19937_64 rng(24680);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(static_cast<long long>(rng()) >> (rng() % 63));
  }
  for (long long value : values) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%lld", value);
    std::string appended;
    cprint::d(appended, value);
    ASSERT_EQ(appended, expected) << value;
  }
}

// The widened exponent written out, for a reader of the expected texts.
TEST(CPrint, ExponentsHaveThreeDigits) {
  struct Row {
    double value;
    int precision;
    int width;
    bool upper;
    const char* text;
  };
  const Row rows[] = {
      {1.5, 6, 0, false, "1.500000e+000"},
      {-0.00025, 6, 10, false, "-2.500000e-004"},
      {0.0, 6, 15, false, "  0.000000e+000"},
      {1e100, 6, 0, false, "1.000000e+100"},
      {4.9e-324, 6, 0, false, "4.940656e-324"},
      {123.456, 12, 20, true, " 1.234560000000E+002"},
      {-123.456, 12, 20, true, "-1.234560000000E+002"},
      {1.0, 12, 21, true, "  1.000000000000E+000"},
      {-std::numeric_limits<double>::infinity(), 12, 20, true, "                -INF"},
      {-std::numeric_limits<double>::quiet_NaN(), 6, 10, false, "      -nan"},
  };
  for (const Row& row : rows) {
    std::string out;
    cprint::e(out, row.value, row.precision, row.width, row.upper);
    EXPECT_EQ(out, row.text);
  }
}

}  // namespace
