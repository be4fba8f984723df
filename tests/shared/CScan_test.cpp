// The scanner's conversions against the C library's sscanf on the same text.
#include "shared/CScan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// One conversion of a scanf format, run by sscanf and by the scanner. A
// format is run one conversion at a time: sscanf on the text that the
// conversions before it left (with "%n" appended to learn how much it took),
// the scanner as one cursor over the whole text. Each step reports whether it
// succeeded, what its target holds afterwards (it starts at a sentinel, so a
// failed step shows whether anything was stored) and what it consumed.
// ---------------------------------------------------------------------------

enum class Kind { d, skipD, lf, e, c, skipC, s, space, literal };

struct Conversion {
  Kind kind;
  char literal = 0;
};

// "%d,%*c %lf" -> %d, literal ',', %*c, white space, %lf.
std::vector<Conversion> parseFormat(std::string_view format) {
  struct Name {
    std::string_view text;
    Kind kind;
  };
  static const Name kNames[] = {{"%*d", Kind::skipD}, {"%*c", Kind::skipC}, {"%lf", Kind::lf},
                                {"%d", Kind::d},      {"%e", Kind::e},      {"%c", Kind::c},
                                {"%s", Kind::s}};
  std::vector<Conversion> conversions;
  std::size_t at = 0;
  while (at < format.size()) {
    if (isCSpace(format[at])) {
      while (at < format.size() && isCSpace(format[at])) ++at;
      conversions.push_back({Kind::space});
      continue;
    }
    bool named = false;
    for (const Name& name : kNames) {
      if (format.substr(at, name.text.size()) == name.text) {
        conversions.push_back({name.kind});
        at += name.text.size();
        named = true;
        break;
      }
    }
    if (named) continue;
    if (format[at] == '%') {
      ADD_FAILURE() << "conversion not in this test: " << format.substr(at);
      return conversions;
    }
    conversions.push_back({Kind::literal, format[at]});
    ++at;
  }
  return conversions;
}

struct Outcome {
  bool ok = false;
  std::string value;  // the target afterwards; "" for conversions without one
  std::size_t consumed = 0;
  bool operator==(const Outcome& other) const {
    return ok == other.ok && value == other.value && consumed == other.consumed;
  }
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << (outcome.ok ? "ok" : "failed") << " value=[" << outcome.value
             << "] consumed=" << outcome.consumed;
}

constexpr int kIntSentinel = -77;
constexpr double kDoubleSentinel = -7.25;
constexpr float kFloatSentinel = -7.25f;
constexpr char kCharSentinel = '~';

// Reals are compared by their bits: signed zeros and NaNs included.
std::string realText(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char text[80];
  std::snprintf(text, sizeof text, "%016llx %a", static_cast<unsigned long long>(bits), value);
  return text;
}

std::string realText(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char text[80];
  std::snprintf(text, sizeof text, "%08lx %a", static_cast<unsigned long>(bits),
                static_cast<double>(value));
  return text;
}

std::string charText(char ch) {
  return std::to_string(static_cast<int>(static_cast<unsigned char>(ch)));
}

// sscanf with one conversion and "%n" on `rest` (which holds no NUL byte).
Outcome libcStep(const Conversion& conversion, const std::string& rest) {
  Outcome outcome;
  const char* text = rest.c_str();
  int consumed = -1;
  switch (conversion.kind) {
    case Kind::d: {
      int value = kIntSentinel;
      std::sscanf(text, "%d%n", &value, &consumed);
      outcome.value = std::to_string(value);
      break;
    }
    case Kind::skipD:
      std::sscanf(text, "%*d%n", &consumed);
      break;
    case Kind::lf: {
      double value = kDoubleSentinel;
      std::sscanf(text, "%lf%n", &value, &consumed);
      outcome.value = realText(value);
      break;
    }
    case Kind::e: {
      float value = kFloatSentinel;
      std::sscanf(text, "%e%n", &value, &consumed);
      outcome.value = realText(value);
      break;
    }
    case Kind::c: {
      char value = kCharSentinel;
      std::sscanf(text, "%c%n", &value, &consumed);
      outcome.value = charText(value);
      break;
    }
    case Kind::skipC:
      std::sscanf(text, "%*c%n", &consumed);
      break;
    case Kind::s: {
      std::vector<char> token(rest.size() + 2, '\0');
      token[0] = kCharSentinel;
      std::sscanf(text, "%s%n", token.data(), &consumed);
      outcome.value = token.data();
      break;
    }
    case Kind::space:
      std::sscanf(text, " %n", &consumed);
      break;
    case Kind::literal: {
      const char format[] = {conversion.literal, '%', 'n', '\0'};
      std::sscanf(text, format, &consumed);
      break;
    }
  }
  outcome.ok = consumed >= 0;
  outcome.consumed = outcome.ok ? static_cast<std::size_t>(consumed) : 0;
  return outcome;
}

// The same conversion through the scanner at its cursor.
Outcome ourStep(const Conversion& conversion, CScan& scan) {
  Outcome outcome;
  const std::size_t before = scan.position();
  switch (conversion.kind) {
    case Kind::d: {
      int value = kIntSentinel;
      outcome.ok = scan.d(value);
      outcome.value = std::to_string(value);
      break;
    }
    case Kind::skipD:
      outcome.ok = scan.skipD();
      break;
    case Kind::lf: {
      double value = kDoubleSentinel;
      outcome.ok = scan.lf(value);
      outcome.value = realText(value);
      break;
    }
    case Kind::e: {
      float value = kFloatSentinel;
      outcome.ok = scan.e(value);
      outcome.value = realText(value);
      break;
    }
    case Kind::c: {
      char value = kCharSentinel;
      outcome.ok = scan.c(value);
      outcome.value = charText(value);
      break;
    }
    case Kind::skipC:
      outcome.ok = scan.skipC();
      break;
    case Kind::s: {
      std::string_view token = "~";
      outcome.ok = scan.s(token);
      outcome.value = std::string(token);
      break;
    }
    case Kind::space:
      scan.space();
      outcome.ok = true;
      break;
    case Kind::literal:
      outcome.ok = scan.literal(conversion.literal);
      break;
  }
  // A failed conversion must not move the cursor: this shows as consumed.
  outcome.consumed = scan.position() - before;
  return outcome;
}

// Every step of a format up to and including the first that fails.
std::vector<Outcome> libcRun(std::string_view format, const std::string& text) {
  std::vector<Outcome> steps;
  std::size_t at = 0;
  for (const Conversion& conversion : parseFormat(format)) {
    steps.push_back(libcStep(conversion, text.substr(at)));
    if (!steps.back().ok) break;
    at += steps.back().consumed;
  }
  return steps;
}

std::vector<Outcome> ourRun(std::string_view format, std::string_view text) {
  std::vector<Outcome> steps;
  CScan scan(text);
  for (const Conversion& conversion : parseFormat(format)) {
    steps.push_back(ourStep(conversion, scan));
    if (!steps.back().ok) break;
  }
  return steps;
}

std::string shown(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '\t') {
      out += "\\t";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\v') {
      out += "\\v";
    } else if (ch == '\f') {
      out += "\\f";
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// ---------------------------------------------------------------------------
// Tables: each format with the texts it is run on; the result must be
// sscanf's in every step.
// ---------------------------------------------------------------------------

struct FormatRows {
  const char* format;
  std::vector<std::string> texts;
};

const std::string kLongDigits(400, '7');
// 2^53 + 1 is halfway between two doubles; a 1 far behind it decides upwards.
const std::string kHalfwayThenOne = "9007199254740993" + std::string(300, '0') + "1";
const std::string kHalfwayThenZeros = "9007199254740993" + std::string(300, '0');

const FormatRows kSingleConversions[] = {
    {"%d",
     {"0", "7", "-7", "+7", "-0", "+0", "  \t\n\v\f\r42", "0042", "-0000000000000000000012", "+",
      "-", "+-1", "-+1", "--1", " + 1", "12abc", "12.9", "1e5", "0x1f", "", "   ", "\r\n", "x1",
      "2147483647", "-2147483648", "+2147483647", "00000000000000002147483647", "12 34",
      "12\r\n"}},
    {"%lf",
     {"0", "-0", "+0", "-0.0", "1", "-1.5", "+2.25", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+",
      "1e-", "1e-x", "1E+x", ".5", "-.5", "5.", "5.e3", ".", "-.", "+.", ".e1", "-", "+", "e5",
      "inf", "-inf", "+INF", "infinity", "-Infinity", "infin", "infinit", "infinityx", "in", "i",
      "nan", "-nan", "NaN", "nan(1)", "nan()", "nan(abc)", "na", "n", "nanx", "0x1p3", "0X1P3",
      "-0x1.8p1", "0x1", "0x1.", "0x.8", "0x", "-0x", "0x.", "0x.p", "0xp3", "0x1p", "0x1p+",
      "0x1p-x", "0xg", "0x1e", "0x1e+3", "0xfffp-2", "00x1", "1.5.3", "1..5", "1e5e5", "1e+-5",
      "1.5 2.5", "  \t-3.75\r\n", "12abc", "1p3", "1x", "1e400", "-1e400", "1e-400", "-1e-400",
      "4.9e-324", "2.4703282292062328e-324", "2.4703282292062327e-324", "2e-324",
      "2.2250738585072011e-308", "2.2250738585072014e-308", "1.7976931348623157e308",
      "1.7976931348623159e308", "0x1.fffffffffffff8p1023", "0x1p-1074", "0x1p-1075",
      "0x1.0000000000001p-1075", "0x1.00000000000008p0", "0x1.00000000000018p0",
      "1e99999999999999999999", "1e-99999999999999999999", "0.000000000000000000000000000001e30",
      kLongDigits, "0." + kLongDigits, kLongDigits + "e-400", kHalfwayThenOne,
      kHalfwayThenZeros, "", "   ", "x"}},
    // Single precision rounded once, from the text: the rows whose rounding
    // through a double would differ are checked for being such rows below.
    {"%e",
     {"1", "-0", "1.5e3", "0.1", "3.4028234663852886e38", "3.4028235677973366e38",
      "3.4028235677973367e38", "1e39", "-1e39", "1.401298464324817e-45", "7.006492321624085e-46",
      "7.006492321624086e-46", "1e-50", "-1e-50", "1.17549435e-38", "0x1p-149", "0x1p-150",
      "0x1.8p-150", "0x1.000001p0", "0x1.000003p0", "0x1.0000011p0", "1.00000005960464477539062500001",
      "1.00000005960464477539062499999", "1.00000017881393432617187499999",
      "1.000000178813934326171875", "inf", "-nan", "nan(2)", "1e", "0x", "0x.", ".", "",
      kLongDigits}},
    {"%c", {"a", " ", "\t", "\n", "ab", ""}},
    {"%*c", {"a", " ", ""}},
    {"%s", {"abc", "  abc def", "a\tb", "x\r\n", "\r\n", "   ", "", "-12.5e3,4"}},
    {"%*d", {"12", " -7x", "+", "", "  ", "x", "99999"}},
    {" ", {"", "   ", " \t\n\v\f\rx", "x"}},
    {",", {",", ",x", " ,", "x", ""}},
};

template <std::size_t N>
void expectSameAsSscanf(const FormatRows (&rows)[N]) {
  for (const FormatRows& row : rows) {
    for (const std::string& text : row.texts) {
      EXPECT_EQ(ourRun(row.format, text), libcRun(row.format, text))
          << row.format << " on " << shown(text);
    }
  }
}

TEST(CScan, SingleConversionsMatchSscanf) { expectSameAsSscanf(kSingleConversions); }

// Rows of the "%e" table that only a single rounding gets right.
TEST(CScan, FloatRowsNeedOneRounding) {
  const char* const rows[] = {"1.00000005960464477539062500001",
                              "1.00000017881393432617187499999"};
  for (const char* row : rows) {
    EXPECT_NE(static_cast<float>(std::strtod(row, nullptr)), std::strtof(row, nullptr)) << row;
  }
}

// Formats of several conversions: fields are taken left to right up to the
// first that fails.
const FormatRows kFormats[] = {
    {"%d%c%d", {"5-8", "5 8", "5--8", "-5-8", "5", "5-", "5-x", " 12,  34"}},
    {"%d,%d", {"1,2", "1 ,2", "1, 2", "1;2", "1"}},
    {"%d %d", {"1 2", "1\t\r\n2", "12", "1 x"}},
    {"%d%d%d%d%d%d",
     {"       1       2       3       4       5       6", "1 2 3", "1 2 3 x 5 6", "1 2 3 4 5 6 7",
      "   1.5 2", "1-2-3-4-5-6"}},
    {"%*d%*c%lf%*c%lf%*c%lf",
     {"12,0.500000,-1.250000,3.000000", "1 2 3 4", "1,2,3", "1,,2,3",
      "       1-2.309401035E+00-2.309401035E+00-2.309401035E+00"}},
    {"%d%c%lf%c%lf%c%lf%c%d%c%d",
     {"1,2,3,4,5,6", "1 2.5 3.5 4.5 1 0", "1,2,3,4", "1,2,3,4,,6"}},
    {"%d%lf%lf%lf", {"1 0.5 -1.25 3", "1 0.5", "1 2 3 4 5", "7 inf nan 1e"}},
    {"%e%e%e", {"1 2 3", "1.5e-3,2"}},
    {"%s%d", {"abc 12", "abc", "abc x"}},
    {"%c%c", {"a", "ab", " b"}},
    {"x%d", {"x5", " x5", "y5"}},
    {"%d x%d", {"1 x2", "1x2", "1  \t x 2", "1 y2"}},
};

TEST(CScan, FormatsMatchSscanf) { expectSameAsSscanf(kFormats); }

// The one format that fills every target of the shell card straight from
// sscanf: its count and the values, later ones kept where the scan stops.
TEST(CScan, PartialScanKeepsLaterValues) {
  const char* const texts[] = {"1 2 3 x 5 6", "1 2 3 4 5 6", "", "7"};
  for (const char* text : texts) {
    int c[6] = {-1, -2, -3, -4, -5, -6};
    int count = std::sscanf(text, "%d%d%d%d%d%d", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    if (count < 0) count = 0;
    int ours[6] = {-1, -2, -3, -4, -5, -6};
    CScan scan(text);
    int ourCount = 0;
    while (ourCount < 6 && scan.d(ours[ourCount])) ++ourCount;
    EXPECT_EQ(ourCount, count) << text;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ours[i], c[i]) << text << " field " << i;
  }
}

// ---------------------------------------------------------------------------
// Where the scanner differs from the C library on purpose.
// ---------------------------------------------------------------------------

// "%d" fails on a number that does not fit 32 bits (sscanf wraps it).
TEST(CScan, IntegersOutside32BitsFail) {
  const char* const texts[] = {"2147483648",           "+2147483648", "-2147483649",
                               "00002147483648",       " 4294967296", "99999999999999999999",
                               "-99999999999999999999", "18446744073709551617",
                               "2147483650"};
  for (const char* text : texts) {
    int value = kIntSentinel;
    CScan scan(text);
    EXPECT_FALSE(scan.d(value)) << text;
    EXPECT_EQ(value, kIntSentinel) << text;
    EXPECT_EQ(scan.position(), 0u) << text;
    EXPECT_FALSE(scan.skipD()) << text;
    EXPECT_EQ(scan.position(), 0u) << text;
  }
}

// A NUL byte is an ordinary character, and the text ends where the view
// ends, not at a NUL.
TEST(CScan, NulBytesAreOrdinaryCharacters) {
  using namespace std::string_literals;
  {
    const std::string text = "12\0 34"s;
    CScan scan(text);
    int value = 0;
    EXPECT_TRUE(scan.d(value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(scan.d(value));  // a NUL is no white space and no digit
    EXPECT_EQ(scan.position(), 2u);
    EXPECT_FALSE(scan.onlySpaceLeft());
    scan.space();
    EXPECT_EQ(scan.position(), 2u);
    char ch = 'x';
    EXPECT_TRUE(scan.c(ch));
    EXPECT_EQ(ch, '\0');
    EXPECT_TRUE(scan.d(value));
    EXPECT_EQ(value, 34);
  }
  {
    const std::string text = " ab\0cd ef"s;
    CScan scan(text);
    std::string_view token;
    EXPECT_TRUE(scan.s(token));
    EXPECT_EQ(token, "ab\0cd"s);
    EXPECT_EQ(scan.rest(), " ef");
  }
  {
    const std::string text = "1.5\0e3"s;
    CScan scan(text);
    double value = 0;
    EXPECT_TRUE(scan.lf(value));
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(scan.position(), 3u);
  }
  {
    // Only the first four characters belong to the text.
    const std::string buffer = "1.5e3 and more";
    CScan scan(std::string_view(buffer).substr(0, 4));
    double value = 0;
    EXPECT_TRUE(scan.lf(value));
    EXPECT_EQ(value, 1.5);  // "1.5e" as sscanf reads it
    EXPECT_EQ(scan.position(), 4u);
    EXPECT_TRUE(scan.onlySpaceLeft());
    EXPECT_FALSE(scan.skipC());
  }
  {
    const std::string buffer = "123456";
    CScan scan(std::string_view(buffer).substr(0, 3));
    int value = 0;
    EXPECT_TRUE(scan.d(value));
    EXPECT_EQ(value, 123);
  }
}

// The node card separator: a sign stays for the number it begins.
TEST(CScan, SeparatorKeepingSign) {
  struct Row {
    const char* text;
    bool ok;
    std::size_t consumed;
  };
  const Row rows[] = {{",1", true, 1}, {" 1", true, 1}, {"x1", true, 1}, {"-1", true, 0},
                      {"+1", true, 0}, {"", false, 0},  {"\n", true, 1}};
  for (const Row& row : rows) {
    CScan scan(row.text);
    EXPECT_EQ(scan.skipSeparatorKeepingSign(), row.ok) << row.text;
    EXPECT_EQ(scan.position(), row.consumed) << row.text;
  }
  CScan scan("1-2.5+3.5,4.5");
  double xyz[3] = {0, 0, 0};
  ASSERT_TRUE(scan.skipD());
  for (double& value : xyz) {
    ASSERT_TRUE(scan.skipSeparatorKeepingSign());
    ASSERT_TRUE(scan.lf(value));
  }
  EXPECT_EQ(xyz[0], -2.5);
  EXPECT_EQ(xyz[1], 3.5);
  EXPECT_EQ(xyz[2], 4.5);
}

// onlySpaceLeft() is where sscanf answers EOF for the next number.
TEST(CScan, OnlySpaceLeftIsWhereSscanfReportsEnd) {
  const char* const texts[] = {"", " ", " \t\r\n\v\f", " x", "5", "  -"};
  for (const char* text : texts) {
    int value = 0;
    const bool end = std::sscanf(text, "%d", &value) == EOF;
    EXPECT_EQ(CScan(text).onlySpaceLeft(), end) << shown(text);
  }
}

// ---------------------------------------------------------------------------
// Random short texts over the characters numbers are made of.
// ---------------------------------------------------------------------------

// True when the number "%d" would read from `text` fits 32 bits.
bool fitsInt(const std::string& text) {
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0 && value >= INT_MIN && value <= INT_MAX;
}

class RandomTexts {
public:
  explicit RandomTexts(unsigned seed) : rng_(seed) {}

  // Characters drawn one at a time, or pieces of number syntax strung
  // together (which reach "infinity", "0x1p-3" and long digit runs).
  std::string next() {
    std::string text;
    if (pick(2) == 0) {
      static const char kAlphabet[] = "0123456789+-.eExXpPaAnNiIfF \t";
      const std::size_t length = pick(11);
      for (std::size_t i = 0; i < length; ++i) text += kAlphabet[pick(sizeof kAlphabet - 1)];
    } else {
      static const char* const kPieces[] = {
          "0",   "1",   "5",   "9",  "00",  "123", "4294967296", "2147483647", "2147483648",
          "99999999999999999999", ".",  "+",   "-",   "e",   "E",   "e+",  "e-", "x",
          "0x",  "0X",  "p",   "p-", "P+",  "a",   "f",   "F",   "inf", "INF", "inity",
          "in",  "nan", "NaN", "(",  ")",   " ",   "\t",  "\n",  "e308", "e-320", "e-46",
          "e39", "1p-149", "ffffff", "1.fffffffffffff8"};
      const std::size_t count = 1 + pick(5);
      for (std::size_t i = 0; i < count; ++i) text += kPieces[pick(std::size(kPieces))];
    }
    return text;
  }

private:
  std::size_t pick(std::size_t count) { return static_cast<std::size_t>(rng_() % count); }
  std::mt19937 rng_;
};

TEST(CScan, RandomTextsMatchSscanf) {
  const Kind kinds[] = {Kind::d, Kind::lf, Kind::e};
  const char* const names[] = {"%d", "%lf", "%e"};
  RandomTexts texts(20240611);
  int mismatches = 0;
  int rangeFailures = 0;
  for (int i = 0; i < 60000; ++i) {
    const std::string text = texts.next();
    for (int k = 0; k < 3; ++k) {
      Outcome expected = libcStep({kinds[k]}, text);
      if (kinds[k] == Kind::d && expected.ok && !fitsInt(text)) {
        expected = Outcome{false, std::to_string(kIntSentinel), 0};
        ++rangeFailures;
      }
      CScan scan(text);
      const Outcome ours = ourStep({kinds[k]}, scan);
      if (ours == expected) continue;
      if (++mismatches <= 20) {
        ADD_FAILURE() << names[k] << " on " << shown(text) << ": ours " << ours << ", sscanf "
                      << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The texts do reach numbers beyond 32 bits.
  EXPECT_GT(rangeFailures, 100);
}

}  // namespace
