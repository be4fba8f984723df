// The card scans against glibc's sscanf (a card in fixed columns against
// sscanf of each column), and the shell card copy against
// snprintf, on lines built around the shapes the scans read a word a field
// (columns of "%8d", digits between separators) and the lines next to them.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "shared/formats/KeywordCards.h"
#include "shared/numbers/CScan.h"
#include "shared/numbers/CountingText.h"
#include "tests/support/Escaped.h"
#include "tests/support/TestFiles.h"

namespace {

std::uint32_t draw(std::mt19937& random) { return static_cast<std::uint32_t>(random()); }

std::string shown(const std::string& text) { return "\"" + escaping::escaped(text) + "\""; }

// sscanf's reading of `count` "%d" fields, through "%lld" so that a value
// beyond 32 bits shows: there sscanf's "%d" is undefined and the scans fail
// on purpose, so such lines are left out (`fits` false).
struct CReading {
  int count = 0;
  long long values[10] = {};
  bool fits = true;
};

CReading byC(const std::string& line, bool separated) {
  CReading c;
  long long* v = c.values;
  char s[9];
  const int count =
      separated
          ? std::sscanf(line.c_str(), "%lld%c%lld%c%lld%c%lld%c%lld%c%lld%c%lld%c%lld%c%lld%c%lld",
                        &v[0], &s[0], &v[1], &s[1], &v[2], &s[2], &v[3], &s[3], &v[4], &s[4],
                        &v[5], &s[5], &v[6], &s[6], &v[7], &s[7], &v[8], &s[8], &v[9])
          : std::sscanf(line.c_str(), "%lld%lld%lld%lld%lld%lld", &v[0], &v[1], &v[2], &v[3],
                        &v[4], &v[5]);
  c.count = count < 0 ? 0 : count;
  const int values = separated ? (c.count + 1) / 2 : c.count;
  for (int i = 0; i < values; ++i) c.fits = c.fits && v[i] >= INT_MIN && v[i] <= INT_MAX;
  return c;
}

// A card in fixed columns, as sscanf reads each column alone: a line
// without a comma whose `count` columns of eight (the last may end early)
// each hold blanks, then one number that "%lld" reads to the column's end.
// Such a card is read by its columns; false for any other line.
bool byColumns(std::string line, int count, bool separated, CReading& c) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.find(',') != std::string::npos || line.empty()) return false;
  if (line.size() > static_cast<std::size_t>(8 * count) ||
      line.size() <= static_cast<std::size_t>(8 * (count - 1))) {
    return false;
  }
  CReading columns;
  for (int field = 0; field < count; ++field) {
    const std::string text = line.substr(static_cast<std::size_t>(8 * field), 8);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos || std::isspace(static_cast<unsigned char>(text[start]))) {
      return false;
    }
    int consumed = 0;
    if (std::sscanf(text.c_str() + start, "%lld%n", &columns.values[field], &consumed) != 1 ||
        start + static_cast<std::size_t>(consumed) != text.size() ||
        columns.values[field] < INT_MIN || columns.values[field] > INT_MAX) {
      return false;
    }
  }
  columns.count = separated ? 2 * count - 1 : count;
  c = columns;
  return true;
}

std::string printedShell(int number, int part, const int nodes[4]) {
  char text[128];
  std::snprintf(text, sizeof text, "%8d%8d%8d%8d%8d%8d\n", number, part, nodes[0], nodes[1],
                nodes[2], nodes[3]);
  return text;
}

// A shell line: its count and values as sscanf reads them; for a whole
// card, the card of its number found with its node columns taken as text
// only where they are what "%8d" writes, and its copy with another number
// and part written as snprintf writes it.
void expectShellLikeC(const std::string& line) {
  SCOPED_TRACE(shown(line));
  CReading c = byC(line, false);
  if (!byColumns(line, 6, false, c) && !c.fits) return;
  keyword::ShellCard card{-1, -2, {-3, -4, -5, -6}};
  ASSERT_EQ(keyword::scanShellCard(line, card), c.count);
  const int got[6] = {card.number, card.part, card.nodes[0], card.nodes[1], card.nodes[2],
                      card.nodes[3]};
  for (int i = 0; i < c.count; ++i) EXPECT_EQ(got[i], c.values[i]) << "field " << i;
  if (c.count != 6) return;
  keyword::FoundShellCard found;
  ASSERT_TRUE(keyword::scanShellCardOf(line, card.number, found));
  if (!found.nodeColumns.empty()) {
    EXPECT_EQ(found.nodeColumns, line.substr(16, 32));
    EXPECT_EQ(std::string(found.nodeColumns) + "\n", printedShell(0, 0, card.nodes).substr(16));
  }
  EXPECT_EQ(testfiles::written([&](TextWriter& out) {
              keyword::writeShellCard(out, CountingText(8, "      -7").of(123456), found);
            }),
            printedShell(123456, -7, card.nodes));
}

void expectSolidLikeC(const std::string& line) {
  SCOPED_TRACE(shown(line));
  CReading c = byC(line, true);
  if (!byColumns(line, 10, true, c) && !c.fits) return;
  keyword::SolidCard card{-1, -2, {-3, -4, -5, -6, -7, -8, -9, -10}};
  ASSERT_EQ(keyword::scanSolidCard(line, card), c.count);
  const int got[10] = {card.number,   card.part,     card.nodes[0], card.nodes[1],
                       card.nodes[2], card.nodes[3], card.nodes[4], card.nodes[5],
                       card.nodes[6], card.nodes[7]};
  for (int i = 0; i < (c.count + 1) / 2; ++i) EXPECT_EQ(got[i], c.values[i]) << "field " << i;
}

std::string repeated(const std::string& field, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += field;
  return text;
}

// Lines at the edges of the column shape: every width, zeros that lead,
// 8 digits that fill a column (touching the next or not), signs, a blank
// column, a tab, a digit right after the last column, and a line that ends
// there without a line end.
TEST(KeywordCardsLive, ShellLinesMatchSscanf) {
  const std::string lines[] = {
      "       1       2       3       4       5       6\n",
      "       0       0       0       0       0       0\n",
      "12345678       9      10     123    1234   12345\n",
      "99999999       1  123456 1234567    9999       0\r\n",
      "       1       212345678       4       5       6\n",
      "       1       2       3       4       5       6" "7\n",
      "       1       2       3       4       5       6",
      "       1       2       3       4       5       6 7 8\n",
      "00000001       2 0000003       4      05       6\n",
      "       1       2       0      00 0000000       6\n",
      "      -1       2-1234567       4      +5       6\n",
      "       1               3       4       5       6\n",
      "       1\t      2       3       4       5       6\n",
      "       1       2       3       4       5      6\n",
      "       1       2       3       4       5\n",
      "      0.50000000      0.50000000      0.50000000      0.50000000\n",
      "1 2 3 4 5 6\n",
      "*ELEMENT_SHELL\n",
      "\n",
      "",
      repeated("12345678", 6) + "\n",
      repeated("       7", 5) + "2147483647\n",
  };
  for (const std::string& line : lines) expectShellLikeC(line);
}

// Lines at the edges of the separated shape: numbers of 1 to 10 digits,
// leading zeros, signs, blanks before a number, separators of any kind
// (a line end among them), the text ending after a number or a separator.
TEST(KeywordCardsLive, SolidLinesMatchSscanf) {
  const std::string lines[] = {
      "1,1,2,3,4,5,6,7,8,9\n",
      "0,0,0,0,0,0,0,0,0,0",
      "12345678,1,99999999,2,3,4,5,6,7,8\n",
      "123456789,1,1234567890,2147483647,3,4,5,6,7,8\n",
      "00000000012,1,2,3,4,5,6,7,8,9\n",
      "1,-1,+2,3,4,5,6,7,8,-2147483648\n",
      "1, 2,\t3,4,5,6,7,8,9,10\n",
      "1$2*3-4+5 6\n7,8,9,10\n",
      "1,2,3,4,5,6,7,8,9,",
      "1,2,3,4,5,6,7,8,9",
      "1,2,3,4,5\n",
      "1,2,3,4,5,6,7,8,9,10,11\n",
      "1,,2,3,4,5,6,7,8,9\n",
      "$ ELEMENT CARDS FOR SOLID ELEMENTS\n",
  };
  for (const std::string& line : lines) expectSolidLikeC(line);
}

// One field of a random line: mostly a number as "%8d" or "%d" writes it,
// now and then with zeros before it, a sign, other blanks, or no number.
std::string randomNumber(std::mt19937& random) {
  const unsigned digits = 1 + draw(random) % 9;
  std::string text = std::to_string(draw(random) % 1000000000U);
  text = text.substr(0, digits < text.size() ? digits : text.size());
  switch (draw(random) % 24) {
    case 0: return "0" + text;
    case 1: return "-" + text;
    case 2: return "+" + text;
    case 3: return "";
    default: return text;
  }
}

std::string randomEnd(std::mt19937& random) {
  const char* const ends[] = {"\n", "\n", "\n", "\r\n", "", " 7\n", "7\n", "x\n", "\t\n"};
  return ends[draw(random) % (sizeof ends / sizeof ends[0])];
}

TEST(KeywordCardsLive, RandomShellLinesMatchSscanf) {
  std::mt19937 random(1221);
  for (int round = 0; round < 50000; ++round) {
    std::string line;
    for (int field = 0; field < 6; ++field) {
      std::string number = randomNumber(random);
      const unsigned shape = draw(random) % 10;
      if (shape < 9 && number.size() < 8) number.insert(0, 8 - number.size(), ' ');
      if (shape == 9) number.insert(0, draw(random) % 3 == 0 ? "\t" : " ");
      line += number;
    }
    line += randomEnd(random);
    expectShellLikeC(line);
    if (testing::Test::HasFailure()) return;
  }
}

TEST(KeywordCardsLive, RandomSolidLinesMatchSscanf) {
  std::mt19937 random(2112);
  const char separators[] = ",,,,,,;- \n$*";
  for (int round = 0; round < 50000; ++round) {
    std::string line;
    const int fields = draw(random) % 8 == 0 ? static_cast<int>(draw(random) % 11) : 10;
    for (int field = 0; field < fields; ++field) {
      if (field > 0) line += separators[draw(random) % (sizeof separators - 1)];
      if (draw(random) % 16 == 0) line += ' ';
      line += randomNumber(random);
    }
    line += randomEnd(random);
    expectSolidLikeC(line);
    if (testing::Test::HasFailure()) return;
  }
}

// "%d" where the word the fast conversion looks at shows no digit: after a
// sign, after blanks, with other white space after them, at the end of the
// text, and a sign in the last of the eight characters with its digit
// after them.
TEST(KeywordCardsLive, IntegerWithoutDigitsMatchesSscanf) {
  const std::string texts[] = {"-",        "+",         "- 5",       "+\t5",      "x5",
                               "  x",      "   .5",     " \t5",      "  \n 5",    "\v5",
                               "       -5", "      - 5", "       \t5", "        ", "   ",
                               "",         "-x",        "       +",  "      +-1", "\r\n7"};
  for (const std::string& text : texts) {
    int c = -9;
    const int cCount = std::sscanf(text.c_str(), "%d", &c);
    int value = -9;
    EXPECT_EQ(CScan(text).d(value), cCount == 1) << shown(text);
    EXPECT_EQ(value, c) << shown(text);
  }
}

}  // namespace
