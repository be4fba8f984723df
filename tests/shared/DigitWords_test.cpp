// The word-at-a-time reading of right-aligned columns, against a plain
// character-by-character reading of the same eight characters.
#include "shared/DigitWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::uint32_t draw(std::mt19937& random) { return static_cast<std::uint32_t>(random()); }

std::uint64_t wordOf(const std::string& columns) { return digitwords::load(columns.data()); }

// What rightAlignedValue must find, one character at a time: blanks (or
// none), then at least one digit up to the last column, nothing else.
bool plainRightAligned(const std::string& columns, std::uint32_t& value) {
  std::size_t at = 0;
  while (at < 8 && columns[at] == ' ') ++at;
  if (at == 8) return false;
  value = 0;
  for (; at < 8; ++at) {
    if (columns[at] < '0' || columns[at] > '9') return false;
    value = value * 10 + static_cast<std::uint32_t>(columns[at] - '0');
  }
  return true;
}

// "%8d" of the value, as the C library writes it.
std::string printed(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%8u", static_cast<unsigned>(value));
  return text;
}

void expectLikePlainReading(const std::string& columns) {
  SCOPED_TRACE("\"" + columns + "\"");
  std::uint32_t expected = 0;
  const bool plain = plainRightAligned(columns, expected);
  std::uint32_t value = 0;
  ASSERT_EQ(digitwords::rightAlignedValue(wordOf(columns), value), plain);
  if (!plain) return;
  EXPECT_EQ(value, expected);
  EXPECT_EQ(digitwords::asPrinted(wordOf(columns)), printed(value) == columns);
}

// The edges of the shape: widths from one digit to eight, zeros, every
// byte just outside the digits ('/' and ':'), signs, blanks that are no
// blanks (tab, NUL), a blank between digits or after them, high bytes.
TEST(DigitWords, RightAlignedColumns) {
  const char* const columns[] = {
      "       0", "       9", "      10", "     123", "    1234", "   12345", "  123456",
      " 1234567", "12345678", "99999999", "00000000", "00000001", "      00", "   00012",
      "       /", "       :", "  12/456", "  12:456", "      -1", "      +1", "-1234567",
      "        ", "1       ", "  12 345", "\t1234567", "   \t   1",
      "   12\x80" "45", "\xb0" "1234567", "\xff\xff\xff\xff\xff\xff\xff" "1", "       \xb9",
      "0      0",
  };
  for (const char* text : columns) expectLikePlainReading(std::string(text, 8));
  // A NUL among the blanks is no blank.
  expectLikePlainReading(std::string("     \0 1", 8));
}

// Random columns, most of them of the right-aligned shape with a few bytes
// changed, the others drawn freely.
TEST(DigitWords, RandomColumns) {
  std::mt19937 random(20261221);
  const std::string alphabet = std::string("0123456789 -+/:\t\x80\xb0\xff" "a", 20) + '\0';
  for (int round = 0; round < 200000; ++round) {
    std::string columns = printed(draw(random) % 100000000U >> (draw(random) % 27));
    const int changes = static_cast<int>(draw(random) % 4);
    for (int change = 0; change < changes; ++change) {
      columns[draw(random) % 8] = alphabet[draw(random) % alphabet.size()];
    }
    expectLikePlainReading(columns);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
