// Eight digits held in one word: every value below 10^8 written as its
// digits and read back, and the digit counts of words against a plain scan.
#include "shared/bits/DigitWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace digitwords;

// The text of a word, its first character in the lowest byte.
std::string textOf(std::uint64_t word) {
  std::string text(8, '\0');
  store(text.data(), word);
  return text;
}

TEST(DigitWords, EveryValueBelowTenToTheEighthRoundTrips) {
  // digitBytes gives the digits of "%08u", which digitsValue reads back;
  // every 9973rd value is also compared with the C library's text.
  for (std::uint32_t value = 0; value < 100000000; ++value) {
    const std::uint64_t digits = digitBytes(value) + kEach * '0';
    if (digitsValue(digits, 8) != value || leadingDigits(digits) != 8) {
      FAIL() << value << " reads back as " << digitsValue(digits, 8);
    }
    if (value % 9973 == 0) {
      char expected[16];
      std::snprintf(expected, sizeof expected, "%08u", static_cast<unsigned>(value));
      ASSERT_EQ(textOf(digits), expected) << value;
    }
  }
}

TEST(DigitWords, LeadingDigitsAndBlanksOfEveryByteInEveryPlace) {
  // A word of digits with one other byte at `place`: the digits before it.
  for (unsigned place = 0; place < 8; ++place) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      std::string text = "12345678";
      text[place] = static_cast<char>(byte);
      const std::uint64_t word = load(text.data());
      const bool digit = byte >= '0' && byte <= '9';
      EXPECT_EQ(leadingDigits(word), digit ? 8 : place) << place << " " << byte;
      std::string blanks = "        ";
      blanks[place] = static_cast<char>(byte);
      EXPECT_EQ(leadingBlanks(load(blanks.data())), byte == ' ' ? 8 : place) << place << " " << byte;
    }
  }
}

TEST(DigitWords, WindowReadsOnlyWithinTheText) {
  const std::string text = "1234567";
  const char* const begin = text.data();
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const std::uint64_t word = window(begin + at, begin, begin + text.size());
    std::string expected = text.substr(at);
    expected.resize(8, '\0');
    EXPECT_EQ(textOf(word), expected) << at;
  }
}

}  // namespace
