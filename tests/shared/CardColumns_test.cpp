// The six columns of a shell card looked at 48 characters at once, against
// a plain character-by-character reading of the same characters.
#include "shared/formats/CardColumns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::uint32_t draw(std::mt19937& random) { return static_cast<std::uint32_t>(random()); }

// What the columns must show, one character at a time: in each column
// blanks (or none), then at least one digit up to its last character, and
// a blank first in every column after the first; for each column its
// value and whether a zero comes before another digit.
struct PlainReading {
  bool holds = true;
  std::uint32_t values[6] = {};
  bool zeroLed[6] = {};
};

PlainReading plainReading(const std::string& text) {
  PlainReading plain;
  for (std::size_t column = 0; column < 6; ++column) {
    const std::string columns = text.substr(8 * column, 8);
    std::size_t at = 0;
    while (at < 8 && columns[at] == ' ') ++at;
    if (at == 8 || (column > 0 && at == 0)) plain.holds = false;
    plain.zeroLed[column] = at < 7 && columns[at] == '0';
    for (; at < 8; ++at) {
      if (columns[at] < '0' || columns[at] > '9') plain.holds = false;
      plain.values[column] =
          plain.values[column] * 10 + static_cast<std::uint32_t>(columns[at] - '0');
    }
  }
  return plain;
}

// "%8d" of the value, as the C library writes it.
std::string printed(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%8u", static_cast<unsigned>(value));
  return text;
}

void expectLikePlainReading(const std::string& text) {
  SCOPED_TRACE("\"" + text + "\"");
  ASSERT_EQ(text.size(), cardcolumns::kWidth);
  const PlainReading plain = plainReading(text);
  const cardcolumns::ColumnBits bits = cardcolumns::columnBits(text.data());
  ASSERT_EQ(cardcolumns::holdsNumbers(bits), plain.holds);
  if (!plain.holds) return;
  std::uint32_t values[6] = {};
  cardcolumns::values(text.data(), values);
  const std::uint64_t zeros = cardcolumns::leadingZeros(text.data(), bits);
  for (std::size_t column = 0; column < 6; ++column) {
    EXPECT_EQ(values[column], plain.values[column]) << "column " << column;
    EXPECT_EQ((zeros >> (8 * column) & 0xFF) != 0, plain.zeroLed[column]) << "column " << column;
  }
  EXPECT_EQ(cardcolumns::firstValue(text.data()), plain.values[0]);
}

// The edges of the shape in each of the six columns, among columns that
// hold it: widths from one digit to eight (eight run into the column
// before, except in the first), zeros, every byte just outside the digits
// ('/' and ':'), signs, blanks that are no blanks (tab, NUL), a blank
// between digits or after them, high bytes.
TEST(CardColumns, ColumnsOfEveryShape) {
  const std::string columns[] = {
      "       0", "       9", "      10", "     123", "    1234", "   12345", "  123456",
      " 1234567", "12345678", "99999999", "00000000", "00000001", "      00", "   00012",
      "       /", "       :", "  12/456", "  12:456", "      -1", "      +1", "-1234567",
      "        ", "1       ", "  12 345", "\t1234567", "   \t   1",
      "   12\x80" "45", "\xb0" "1234567", "\xff\xff\xff\xff\xff\xff\xff" "1", "       \xb9",
      "0      0", std::string("     \0 1", 8),
  };
  const std::string card = "       1      22     333    4444   55555  666666";
  for (const std::string& column : columns) {
    for (std::size_t at = 0; at < 6; ++at) {
      expectLikePlainReading(std::string(card).replace(8 * at, 8, column));
    }
  }
}

// Random cards: columns as "%8d" writes them, of every width, with a few
// bytes changed.
TEST(CardColumns, RandomCards) {
  std::mt19937 random(20261221);
  const std::string alphabet = std::string("0123456789 -+/:\t\x80\xb0\xff" "a", 20) + '\0';
  for (int round = 0; round < 100000; ++round) {
    std::string text;
    for (int column = 0; column < 6; ++column) {
      text += printed(draw(random) % 100000000U >> (draw(random) % 27));
    }
    const int changes = static_cast<int>(draw(random) % 4);
    for (int change = 0; change < changes; ++change) {
      text[draw(random) % text.size()] = alphabet[draw(random) % alphabet.size()];
    }
    expectLikePlainReading(text);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
