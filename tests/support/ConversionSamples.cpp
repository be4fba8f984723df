#include "tests/support/ConversionSamples.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

namespace samples {
namespace {

// As a whole number this is about 7.8e399, beyond the largest double. Behind "0." or followed by
// "e-400" the same digits come to about 0.78, so a reader can't judge the size by the digit count
// alone. The string is set up at program start, so singleConversions() must not be called from
// another file's static initializer.
const std::string kLongDigits(400, '7');
// 2^53 + 1 is halfway between two doubles; a 1 far behind it decides upwards.
const std::string kHalfwayThenOne = "9007199254740993" + std::string(300, '0') + "1";
const std::string kHalfwayThenZeros = "9007199254740993" + std::string(300, '0');

// Copies the bytes instead of converting the number, which makes NaNs with payloads and subnormals
// reachable; a pointer cast would break the aliasing rules.
double fromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Adds "%*lf" on every text of "%lf" and "%e": skipping a real must move as
// far as reading it does.
std::vector<FormatRows> withSkippedReals(std::vector<FormatRows> rows) {
  // Gathered apart and appended after the loop, because a push_back on `rows` inside it could move
  // the elements that `row` refers to.
  FormatRows skipped{"%*lf", {}};
  for (const FormatRows& row : rows) {
    // As a std::string the format is compared by content; two char pointers would be compared by
    // address.
    const std::string format = row.format;
    if (format != "%lf" && format != "%e") continue;
    // Texts listed under both formats, such as "inf" and "1e", come in twice; duplicates are kept.
    skipped.texts.insert(skipped.texts.end(), row.texts.begin(), row.texts.end());
  }
  // Placed last, so the hand-written rows keep their positions.
  rows.push_back(skipped);
  return rows;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Blanks matter in the texts: "%d" skips them first, whereas "%c" takes one as its
// character, and the literal "," fails on " ,".
const std::vector<FormatRows>& singleConversions() {
  static const std::vector<FormatRows> rows = withSkippedReals({
      {"%d",
       {"0",
        "7",
        "-7",
        "+7",
        "-0",
        "+0",
        "  \t\n\v\f\r42",
        "0042",
        "-0000000000000000000012",
        "+",
        "-",
        "+-1",
        "-+1",
        "--1",
        " + 1",
        "12abc",
        "12.9",
        "1e5",
        "0x1f",
        "",
        "   ",
        "\r\n",
        "x1",
        "2147483647",
        "-2147483648",
        "+2147483647",
        "00000000000000002147483647",
        "12 34",
        "12\r\n",
        // eight characters at a time: blanks, digits and their ends
        "       1",
        "        1",
        "       1 ",
        " \t 12",
        "       \t12",
        "12345678",
        "12345678\n",
        "123456789",
        " 99999999,",
        "1234567,",
        "-9999999",
        "+12345678",
        "-12345678 ",
        "      -1",
        "      +1",
        "       +",
        "1234567890",
        "12345678901",
        "2147483647\n",
        " -2147483648,",
        "000000002147483647"}},
      {"%lf",
       {"0",
        "-0",
        "+0",
        "-0.0",
        "1",
        "-1.5",
        "+2.25",
        "1e5",
        "1E5",
        "1e+5",
        "1e-5",
        "1e",
        "1e+",
        "1e-",
        "1e-x",
        "1E+x",
        ".5",
        "-.5",
        "5.",
        "5.e3",
        ".",
        "-.",
        "+.",
        ".e1",
        "-",
        "+",
        "e5",
        "inf",
        "-inf",
        "+INF",
        "infinity",
        "-Infinity",
        "infin",
        "infinit",
        "infinityx",
        "in",
        "i",
        "nan",
        "-nan",
        "NaN",
        "nan(1)",
        "nan()",
        "nan(abc)",
        "na",
        "n",
        "nanx",
        "0x1p3",
        "0X1P3",
        "-0x1.8p1",
        "0x1",
        "0x1.",
        "0x.8",
        "0x",
        "-0x",
        "0x.",
        "0x.p",
        "0xp3",
        "0x1p",
        "0x1p+",
        "0x1p-x",
        "0xg",
        "0x1e",
        "0x1e+3",
        "0xfffp-2",
        "00x1",
        "1.5.3",
        "1..5",
        "1e5e5",
        "1e+-5",
        "1.5 2.5",
        "  \t-3.75\r\n",
        "12abc",
        "1p3",
        "1x",
        "1e400",
        "-1e400",
        "1e-400",
        "-1e-400",
        "4.9e-324",
        "2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "2e-324",
        "2.2250738585072011e-308",
        "2.2250738585072014e-308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "0x1.fffffffffffff8p1023",
        "0x1p-1074",
        "0x1p-1075",
        "0x1.0000000000001p-1075",
        "0x1.00000000000008p0",
        "0x1.00000000000018p0",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "0.000000000000000000000000000001e30",
        kLongDigits,
        "0." + kLongDigits,
        kLongDigits + "e-400",
        kHalfwayThenOne,
        kHalfwayThenZeros,
        "",
        "   ",
        "x"}},
      // Single precision rounded once, from the text (the CScan tests check
      // which rows a rounding through a double would get wrong).
      {"%e",
       {"1",
        "-0",
        "1.5e3",
        "0.1",
        "3.4028234663852886e38",
        "3.4028235677973366e38",
        "3.4028235677973367e38",
        "1e39",
        "-1e39",
        "1.401298464324817e-45",
        "7.006492321624085e-46",
        "7.006492321624086e-46",
        "1e-50",
        "-1e-50",
        "1.17549435e-38",
        "0x1p-149",
        "0x1p-150",
        "0x1.8p-150",
        "0x1.000001p0",
        "0x1.000003p0",
        "0x1.0000011p0",
        "1.00000005960464477539062500001",
        "1.00000005960464477539062499999",
        "1.00000017881393432617187499999",
        "1.000000178813934326171875",
        // read as a double they land exactly halfway between two floats,
        // which their exact values are not
        "8831504532083031e11",
        "5264040683159580e19",
        "inf",
        "-nan",
        "nan(2)",
        "1e",
        "0x",
        "0x.",
        ".",
        "",
        kLongDigits}},
      {"%c", {"a", " ", "\t", "\n", "ab", ""}},
      {"%*c", {"a", " ", ""}},
      {"%s", {"abc", "  abc def", "a\tb", "x\r\n", "\r\n", "   ", "", "-12.5e3,4"}},
      {"%*d", {"12", " -7x", "+", "", "  ", "x", "99999"}},
      {" ", {"", "   ", " \t\n\v\f\rx", "x"}},
      {",", {",", ",x", " ,", "x", ""}},
  });
  return rows;
}

// These cases show how one field leaves the text for the next. In "1,,2,3" under "%*d%*c%lf...",
// the 1 and the first comma are taken and "%lf" then fails on the second comma. In the row with
// "1-2.309401035E+00-2.3..." each "%*c" swallows a minus sign as the separator, so the three reals
// come out positive. For "%c%c" the text " b" gives a blank and then b.
const std::vector<FormatRows>& formats() {
  static const std::vector<FormatRows> rows = {
      {"%d%c%d", {"5-8", "5 8", "5--8", "-5-8", "5", "5-", "5-x", " 12,  34"}},
      {"%d,%d", {"1,2", "1 ,2", "1, 2", "1;2", "1"}},
      {"%d %d", {"1 2", "1\t\r\n2", "12", "1 x"}},
      {"%d%d%d%d%d%d",
       {"       1       2       3       4       5       6", "1 2 3", "1 2 3 x 5 6", "1 2 3 4 5 6",
        "1 2 3 4 5 6 7", "   1.5 2", "1-2-3-4-5-6", "", "7"}},
      {"%*d%*c%lf%*c%lf%*c%lf",
       {"12,0.500000,-1.250000,3.000000", "1 2 3 4", "1,2,3", "1,,2,3",
        "       1-2.309401035E+00-2.309401035E+00-2.309401035E+00"}},
      {"%d%c%lf%c%lf%c%lf%c%d%c%d", {"1,2,3,4,5,6", "1 2.5 3.5 4.5 1 0", "1,2,3,4", "1,2,3,4,,6"}},
      {"%d%lf%lf%lf", {"1 0.5 -1.25 3", "1 0.5", "1 2 3 4 5", "7 inf nan 1e"}},
      {"%e%e%e", {"1 2 3", "1.5e-3,2"}},
      {"%s%d", {"abc 12", "abc", "abc x"}},
      {"%c%c", {"a", "ab", " b"}},
      {"x%d", {"x5", " x5", "y5"}},
      {"%d x%d", {"1 x2", "1x2", "1  \t x 2", "1 y2"}},
  };
  return rows;
}

// The first three hold nothing but blanks, so a "%d" runs out of input before it starts. The
// others have a character that isn't blank; in "  -" the text ends after the sign, inside a number
// instead of before one.
const std::vector<std::string>& endTexts() {
  static const std::vector<std::string> texts = {"", " ", " \t\r\n\v\f", " x", "5", "  -"};
  return texts;
}

// Characters drawn one at a time, or pieces of number syntax strung together
// (which reach "infinity", "0x1p-3" and long digit runs).
std::string RandomTexts::next() {
  // The draws are reduced with % in pick() and not by a standard distribution, whose results may
  // differ between libraries; std::mt19937 itself gives the same numbers everywhere. An added
  // draw, or a longer alphabet or piece list, changes the texts that follow for the same seed.
  std::string text;
  if (pick(2) == 0) {
    static const char kAlphabet[] = "0123456789+-.eExXpPaAnNiIfF \t";
    // 0 to 10 characters, so the empty text can occur.
    const std::size_t length = pick(11);
    // The -1 leaves out the literal's closing NUL, which sscanfStep() doesn't accept in a text.
    for (std::size_t i = 0; i < length; ++i) text += kAlphabet[pick(sizeof kAlphabet - 1)];
  } else {
    // Some pieces only make sense joined: "inf" and "inity" give "infinity", "0x" and "1p-149"
    // give the smallest float above zero. Others step over a limit, as 2147483648 does for a
    // 32-bit int.
    static const char* const kPieces[] = {"0",          "1",
                                          "5",          "9",
                                          "00",         "123",
                                          "4294967296", "2147483647",
                                          "2147483648", "99999999999999999999",
                                          ".",          "+",
                                          "-",          "e",
                                          "E",          "e+",
                                          "e-",         "x",
                                          "0x",         "0X",
                                          "p",          "p-",
                                          "P+",         "a",
                                          "f",          "F",
                                          "inf",        "INF",
                                          "inity",      "in",
                                          "nan",        "NaN",
                                          "(",          ")",
                                          " ",          "\t",
                                          "\n",         "e308",
                                          "e-320",      "e-46",
                                          "e39",        "1p-149",
                                          "ffffff",     "1.fffffffffffff8"};
    // 1 to 5 pieces; unlike the branch above, this one can't give an empty text.
    const std::size_t count = 1 + pick(5);
    for (std::size_t i = 0; i < count; ++i) text += kPieces[pick(std::size(kPieces))];
  }
  return text;
}

std::string RandomDecimals::next() {
  // A third of the texts get a minus, and one in eight of the rest a plus. The sign is drawn
  // before the branch to tie(), so ties carry signs too.
  std::string text = pick(3) == 0 ? "-" : pick(8) == 0 ? "+" : "";
  if (pick(4) == 0) return text + tie();
  // The inner pick chooses the limit: up to 20 digits in a quarter of the cases, which is more
  // than a double can hold exactly, and up to 10 otherwise.
  const std::size_t digits = 1 + pick(pick(4) == 0 ? 20 : 10);
  // With 3 digits the draw is 0 to 4: 0 gives ".123", 1 gives "1.23", 3 gives "123." and 4 leaves
  // the point out.
  const std::size_t point = pick(digits + 2);  // past the digits: none
  for (std::size_t at = 0; at < digits; ++at) {
    if (at == point) text += '.';
    text += static_cast<char>('0' + pick(10));
  }
  // The loop ends before it reaches this position, so a point behind the last digit is added here.
  if (point == digits) text += '.';
  if (pick(2) == 0) {
    text += pick(2) == 0 ? "e" : "E";
    text += pick(2) == 0 ? "-" : pick(2) == 0 ? "+" : "";
    // Mostly 0 to 29, the sizes of ordinary data. One in eight is 300 to 329, which straddles the
    // limits of a double: 1e329 overflows, and 1e-329 is less than half the smallest subnormal.
    const int exponent = static_cast<int>(pick(8) == 0 ? 300 + pick(30) : pick(30));
    text += std::to_string(exponent);
  }
  return text;
}

// An odd integer of 25 (or 54) bits divided by a power of two, written out
// exactly: halfway between two floats (doubles). Sometimes a digit more or
// less puts it just above or below the tie.
std::string RandomDecimals::tie() {
  // One bit more than the significand of a float (24) or a double (53). With the lowest bit set,
  // the number needs that extra bit and lies midway between two neighbours.
  const bool single = pick(2) == 0;
  const int bits = single ? 25 : 54;
  // At most 16 or 4 places, so that the product below fits 64 bits: 2^25 * 5^16 is about 2^62.2
  // and 2^54 * 5^4 about 2^63.3. One more place could overflow either of them.
  const unsigned places = static_cast<unsigned>(pick(single ? 17 : 5));
  // The shift keeps the top 25 or 54 bits of the draw. Setting the highest of them fixes the
  // length, and setting the lowest makes the number odd.
  std::uint64_t scaled = ((rng_() >> (64 - bits)) | (1ULL << (bits - 1))) | 1;
  for (unsigned place = 0; place < places; ++place) scaled *= 5;  // n / 2^k = n * 5^k / 10^k
  std::string text = std::to_string(scaled);
  // For 16777217 and 2 places, scaled is 419430425 and the text "4194304.25", which is 16777217 /
  // 4. The number is always larger than 2^places, so at least one digit stands before the point.
  if (places > 0) text.insert(text.size() - places, ".");
  switch (pick(3)) {
    case 0: return text;
    // Nonzero digits far behind the tie must still push the rounding up. A whole number needs its
    // point first: 16777217 becomes "16777217.000001".
    case 1: return text + (places > 0 ? "" : ".") + "000001";
    default:
      if (text.back() == '5') {  // just below: ...5 becomes ...4999999
        text.back() = '4';
        return text + "999999";
      }
      // Reached when no places were drawn and the number ends in 1, 3, 7 or 9; the exact tie is
      // returned as it is.
      return text;
  }
}

std::vector<double> trickyReals() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Different ties serve different precisions: 1/128 = 0.0078125 is one for six decimals, 1/512 =
  // 0.001953125 for eight, 10000005 for "%0.6e" (1.0000005e7) and 12345678901235 for "%20.12E".
  return {0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, 2.5, 0.1, -1.25, 3.0, 12.5, 1e-7, -1e-9, inf, -inf,
          nan, -nan, fromBits(0x7ff0000000000001ULL), fromBits(0xfff8000000000123ULL),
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
}

// Each round adds exactly three values, so the result holds 3 * rounds. The generator starts from
// its seed on every call, and a shorter run is the beginning of a longer one.
std::vector<double> randomReals(int rounds) {
  std::mt19937_64 rng(987654321);
  std::vector<double> values;
  for (int i = 0; i < rounds; ++i) {
    // any bit pattern: NaNs with payloads, denormals, every exponent
    values.push_back(fromBits(rng()));
    // a few digits at a random decimal magnitude, as coordinates are
    const double mantissa = static_cast<double>(rng() % 2000001) / 100000.0 - 10.0;
    // The mantissa runs from -10 to 10 in steps of 0.00001 and the power from -20 to 19.
    const int power = static_cast<int>(rng() % 40) - 20;
    values.push_back(mantissa * std::pow(10.0, power));
    // halves and short binary fractions near the printed precision
    const auto numerator = static_cast<std::int64_t>(rng() % 2000000) - 1000000;
    // A power of two from 1 to 2^29, so the division is exact: 3 over 8 is 0.375, with no rounding
    // before the value is printed.
    const auto denominator = 1ULL << (rng() % 30);
    values.push_back(static_cast<double>(numerator) / static_cast<double>(denominator));
  }
  return values;
}

std::vector<double> roundingReals(int rounds) {
  std::mt19937_64 rng(1357913579);
  auto pick = [&](int count) { return static_cast<int>(rng() % static_cast<std::uint64_t>(count)); };
  auto parsed = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
  std::vector<double> values;
  for (int i = 0; i < rounds; ++i) {
    // One draw to a statement: the order of the draws is the recorded tables'.
    const int exponent = pick(50) - 30;
    const int digits = 1 + pick(9999);
    const double decimal = parsed(std::to_string(digits) + "e" + std::to_string(exponent));
    values.push_back(decimal);
    values.push_back(std::nextafter(decimal, 0.0));
    values.push_back(std::nextafter(decimal, HUGE_VAL));
    const double power = parsed("1e" + std::to_string(pick(80) - 40));
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0));
    const int nearPower = pick(60) - 30;
    const char* const nines = pick(2) == 0 ? "9.9999995e" : "9.9999999999995e";
    values.push_back(parsed(nines + std::to_string(nearPower)));
    float single = 0;
    const auto singleBits = static_cast<std::uint32_t>(rng());
    std::memcpy(&single, &singleBits, sizeof single);
    values.push_back(static_cast<double>(single));
    values.push_back(fromBits(rng() >> 12));
  }
  return values;
}

std::vector<int> integers(int randomCount) {
  // Many of these sit where "%8d" stops padding: -9999999 fills the eight characters exactly, and
  // -10000000 needs nine.
  std::vector<int> values = {0,       1,        -1,          7,        -7,
                             1234567, 12345678, 123456789,   -1234567, -12345678,
                             INT_MAX, INT_MIN,  INT_MIN + 1, 99999999, 100000000,
                             9999999, 10000000, -9999999,    -10000000, -99999999,
                             -100000000, 10,    -10,         99999,    -100};
  std::mt19937 rng(13579);
  // The shift by 0 to 30 spreads the values over all lengths; unshifted draws would nearly all
  // have nine or ten digits. A shift by 30 leaves -2 to 1. The left draw comes first, as C++17
  // fixes the order for >>.
  for (int i = 0; i < randomCount; ++i) values.push_back(static_cast<int>(rng()) >> (rng() % 31));
  return values;
}

std::vector<long long> wideIntegers(int randomCount) {
  // Most lie just beyond a limit: 2147483648 cut to 32 bits would print as -2147483648.
  std::vector<long long> values = {LLONG_MAX,     LLONG_MIN,    LLONG_MIN + 1, 2147483648LL,
                                   -2147483649LL, 9999999999LL, 10000000000LL, 6442450941LL};
  std::mt19937_64 rng(24680);
  for (int i = 0; i < randomCount; ++i) {
    // Same scheme as in integers(), with shifts of 0 to 62 for 64 bits.
    values.push_back(static_cast<long long>(rng()) >> (rng() % 63));
  }
  return values;
}

}  // namespace samples
