// A constant added to digit text, against the sum in binary printed by the
// C library.
#include "wendimar/DigitShift.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr long long kEightDigits = 100000000;  // 10^8

std::string printed(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// What a sum of DigitShift::add writes, "%d" and "%8d".
struct SumText {
  std::string plain;
  std::string column;
};

SumText textOf(std::uint64_t sum) {
  char plain[16];
  char column[16];
  std::memset(plain, '#', sizeof plain);
  std::memset(column, '#', sizeof column);
  char* const plainEnd = digitwords::printSum(plain, sum);
  char* const columnEnd = digitwords::printSumColumn(column, sum);
  return {std::string(+plain, plainEnd), std::string(+column, columnEnd)};
}

// The digits `text` (one to eight of them) plus `constant`: taken exactly
// when the sum is neither below 0 nor beyond eight digits, and then written
// as snprintf writes the sum. The digits are read both from the start of a
// word, with a comma after them, and from a right-aligned column.
void expectLikeBinarySum(const std::string& text, long long constant) {
  SCOPED_TRACE("\"" + text + "\" + " + std::to_string(constant));
  const long long sum = std::stoll(text) + constant;
  const bool fits = sum >= 0 && sum < kEightDigits;
  const digitwords::DigitShift shift(constant);

  char field[16];
  std::memset(field, '7', sizeof field);  // digits past the field must not count
  std::memcpy(field, text.data(), text.size());
  field[text.size()] = ',';
  const auto count = static_cast<unsigned>(text.size());
  std::uint64_t digits = 0;
  ASSERT_EQ(shift.add(digitwords::leadingDigitValues(digitwords::load(field), count), digits), fits);

  // The same digits read from the end of a word, behind other digits and a comma.
  std::string ending = std::string(8 - text.size(), '7') + text;
  if (text.size() < 8) ending[7 - text.size()] = ',';
  const std::uint64_t endingWord = digitwords::load(ending.data());
  const std::uint64_t nibbles = digitwords::trailingNibbles(count);
  std::uint64_t trailing = 0;
  ASSERT_EQ(shift.add(digitwords::trailingDigitValues(endingWord, nibbles), trailing), fits);

  const std::string columnText = std::string(8 - text.size(), ' ') + text;
  std::uint64_t column = 0;
  ASSERT_EQ(shift.add(digitwords::columnDigitValues(digitwords::load(columnText.data())), column),
            fits);
  if (!fits) return;
  EXPECT_EQ(column, digits);
  EXPECT_EQ(trailing, digits);
  const SumText written = textOf(digits);
  EXPECT_EQ(written.plain, printed("%lld", sum));
  EXPECT_EQ(written.column, printed("%8lld", sum));
  // The sums of each length are those printed in that many characters, and
  // one of the number's length is written over it in place.
  for (unsigned length = 1; length <= 8; ++length) {
    EXPECT_EQ(digitwords::SumsOfLength(length).holds(digits), written.plain.size() == length)
        << length << " characters";
  }
  if (written.plain.size() == count) {
    char placed[8];
    digitwords::store(placed, digitwords::withTrailingSum(endingWord, nibbles, digits));
    EXPECT_EQ(std::string(placed, 8), ending.substr(0, 8 - count) + written.plain);
  }
}

// The edges: every length, leading zeros, carries through every digit,
// sums at 0 and just below 0, at 10^8 - 1 and 10^8, constants at the ends
// of what can give a sum and beyond them, up to the 32-bit ends.
TEST(DigitShift, EdgesLikeBinarySums) {
  struct Row {
    const char* digits;
    long long constant;
  };
  const Row rows[] = {
      {"0", 0},          {"7", 0},         {"12345678", 0},  {"00000000", 0},  {"00012", 0},
      {"0", 1},          {"9", 1},         {"99", 1},        {"9999", 1},      {"99999", 1},
      {"9999999", 1},    {"99999998", 1},  {"99999999", 1},  {"99999999", 0},  {"1", 99999998},
      {"1", 99999999},   {"0", 99999999},  {"5", -5},        {"5", -6},        {"10", -1},
      {"10000", -1},     {"100000", -1},   {"10000000", -1}, {"1", -1},        {"0", -1},
      {"0", -99999999},  {"99999999", -99999999},            {"99999998", -99999999},
      {"12345678", -12345679},             {"00000001", -1}, {"1000", 1000},   {"8999", 1000},
      {"9000", 1000},    {"123", -100000000},                {"123", 100000000},
      {"99999999", -100000000},            {"0", INT_MAX},   {"0", INT_MIN},   {"1", -2147483647},
      {"50000000", 50000000},              {"49999999", 50000000},           {"1", -1000},
      {"999", -1000},    {"1000", -1000},  {"1001", -1000},  {"10999", -1000},
      // Sums past 10^8 whose last eight digits have the number's length.
      {"9999999", 99999999},               {"99999999", 99999999},           {"1", 99999999},
      {"0000", 5},       {"1234567", 1},   {"100", -1},      {"10", -10},
  };
  for (const Row& row : rows) expectLikeBinarySum(row.digits, row.constant);
}

// Random digits (leading zeros among them) and constants, most of them
// small, some near the edges of eight digits.
TEST(DigitShift, RandomLikeBinarySums) {
  std::mt19937 random(20261221);
  for (int round = 0; round < 100000; ++round) {
    const auto draw = [&random](long long below) {
      return static_cast<long long>(random() % static_cast<unsigned long long>(below));
    };
    const long long length = 1 + draw(8);
    std::string digits;
    for (long long i = 0; i < length; ++i) digits += static_cast<char>('0' + draw(10));
    long long constant = draw(2 * kEightDigits) - kEightDigits;
    switch (draw(4)) {
      case 0: constant = draw(2001) - 1000; break;
      case 1: constant = (draw(2) == 0 ? 1 : -1) * (kEightDigits - 1 - draw(3)); break;
      default: break;
    }
    expectLikeBinarySum(digits, constant);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
