// The card lines renumbered in place, against the general scans of the
// same lines (KeywordCards.h, themselves tested against sscanf) and the
// C library's printing of the shifted numbers: whenever a fast path takes a
// line, it takes the whole line and writes what the general path writes.
#include "wendimar/ShiftedCards.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "shared/formats/CardColumns.h"
#include "shared/formats/KeywordCards.h"
#include "wendimar/SolidLayouts.h"

namespace {

using keyword::kShiftedReach;

// The line (through its first "\n", or all of the text without one) and
// the text that follows it in the input: digits, so that a path that reads
// on past the line end would take them for more of a number.
struct Input {
  std::string line;
  std::string text;
};

Input inputOf(const std::string& text) {
  const std::size_t end = text.find('\n');
  return {end == std::string::npos ? text : text.substr(0, end + 1),
          text + std::string(2 * kShiftedReach, '7')};
}

// What a fast path wrote, or "declined".
template <typename Path>
std::string fastResult(const Input& input, Path path) {
  std::string out(2 * kShiftedReach, '#');
  char* end = &out[0];
  const std::size_t length = path(input.text.data(), end);
  if (length == 0) return "declined";
  EXPECT_EQ(length, input.line.size()) << "the length taken";
  return out.substr(0, static_cast<std::size_t>(end - out.data()));
}

bool passedAsThickness(const Input& input) {
  return cardcolumns::decimalLineLength(input.text.data(), kShiftedReach) != 0;
}

bool fits32(long long value) { return value >= INT_MIN && value <= INT_MAX; }

std::string printed(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The general path of each card, or "none" where it writes no renumbered
// card (the line does not read as one, or a number would leave 32 bits).
std::string generalSolid(const std::string& line, long long shift) {
  keyword::SolidCard card;
  if (keyword::scanSolidCard(line, card) != 19) return "none";
  std::string text = printed("%lld", card.number) + "," + printed("%lld", card.part);
  for (const int node : card.nodes) {
    if (!fits32(node + shift)) return "none";
    text += "," + printed("%lld", node + shift);
  }
  return text + "\n";
}

std::string generalShell(const std::string& line, long long shift) {
  keyword::ShellCard card;
  if (keyword::scanShellCard(line, card) != 6) return "none";
  std::string text = printed("%8lld", card.number) + printed("%8lld", card.part);
  for (const int node : card.nodes) {
    if (!fits32(node + shift)) return "none";
    text += printed("%8lld", node + shift);
  }
  return text + "\n";
}

// A node card of the comma form: "%d" of the shifted number, then the rest
// of the line from the number's end as it is.
std::string generalNode(const std::string& line, long long shift) {
  int number = 0;
  int end = 0;
  if (std::sscanf(line.c_str(), "%d%n", &number, &end) != 1) return "none";
  const std::string rest = line.substr(static_cast<std::size_t>(end));
  if (rest.find(',') == std::string::npos || !fits32(number + shift)) return "none";
  return printed("%lld", number + shift) + rest;
}

// Runs every fast path on `text` with `shift` and checks each against its
// general path. `taken` lists the paths that must take the line ("solid",
// "node", "shell", "copy"); the others may decline. Solid cards are also
// given to a keyword::SolidLayouts after the card `before`, so in the
// layout of `before` when that is a card it takes: "solid" must be taken
// there too. A line that wendimar passes over as a thickness line
// (cardcolumns::decimalLineLength) must read as no shell card.
void expectLikeGeneral(const std::string& text, long long shift, const std::string& taken = "",
                       const std::string& before = "") {
  SCOPED_TRACE("\"" + text + "\" + " + std::to_string(shift) + " after \"" + before + "\"");
  const Input input = inputOf(text);
  const digitwords::DigitShift digitShift(shift);
  keyword::SolidLayouts solids(digitShift);
  const Input beforeInput = inputOf(before);
  const auto inLayout = [&](const char* line, char*& out) { return solids.shift(line, out); };
  const std::string beforeResult = fastResult(beforeInput, inLayout);
  if (beforeResult != "declined") {
    EXPECT_EQ(beforeResult, generalSolid(beforeInput.line, shift)) << "the card before";
  }
  const std::string solid = fastResult(input, [&](const char* line, char*& out) {
    return keyword::shiftSolidCard(line, digitShift, out);
  });
  EXPECT_EQ(fastResult(input, inLayout), solid) << "in the layout before";
  struct Check {
    const char* name;
    std::string fast;
    std::string general;
  };
  const Check checks[] = {
      {"solid", solid, generalSolid(input.line, shift)},
      {"shell",
       fastResult(input, [&](const char* line, char*& out) {
         return keyword::shiftShellCard(line, digitShift, out);
       }),
       generalShell(input.line, shift)},
      {"node",
       fastResult(input, [&](const char* line, char*& out) {
         return keyword::shiftNodeCard(line, digitShift, out);
       }),
       generalNode(input.line, shift)},
      {"copy", fastResult(input, [](const char* line, char*& out) { return keyword::copyLine(line, out); }),
       input.line.back() == '\n' ? input.line : "none"},
  };
  for (const Check& check : checks) {
    SCOPED_TRACE(check.name);
    const bool mustTake = taken.find(check.name) != std::string::npos;
    if (check.fast != "declined" || mustTake) {
      EXPECT_EQ(check.fast, check.general);
    }
  }
  // A line it passes over as no shell card reads as none, with the general
  // scan and with sscanf.
  if (passedAsThickness(input)) {
    keyword::ShellCard card;
    EXPECT_LT(keyword::scanShellCard(input.line, card), 6);
    int v[6];
    EXPECT_LT(std::sscanf(input.line.c_str(), "%d%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4],
                          &v[5]),
              6);
  }
}

TEST(ShiftedCards, CommonLinesLikeGeneralPath) {
  struct Row {
    const char* text;
    long long shift;
    const char* taken;
  };
  const Row rows[] = {
      // Solid cards: every width of number, carries, sums at the edges.
      {"1,1,2,3,4,5,6,7,8,9\n", 1000, "solid copy"},
      {"12345678,99,1,22,333,4444,55555,666666,7777777,88888888\n", 1000, "solid copy"},
      {"5,2,9,99,999,9999,99999,999999,9999999,99999999\n", 1, "copy"},  // 10^8 at the end
      {"5,2,9,99,999,9999,99999,999999,9999999,99999998\n", 1, "solid copy"},
      {"5,2,1,0,3,4,5,6,7,8\n", -1, "copy"},  // a node below 0
      {"5,2,1,1,3,4,5,6,7,8\n", -1, "solid copy"},
      {"5,2,0001,07,3,4,5,6,7,8\n", 0, "solid copy"},  // leading zeros of nodes dropped
      {"05,2,1,1,3,4,5,6,7,8\n", 0, "copy"},  // of the element number: left to the general path
      {"5,00,1,1,3,4,5,6,7,8\n", 0, "copy"},
      {"5,0,1,1,3,4,5,6,7,8\n", 0, "solid copy"},
      {"5,2,1,1,3,4,5,6,7,8\n", 2147483647, "copy"},
      {"5,2,1,1,3,4,5,6,7,8\n", -2147483647 - 1, "copy"},
      {"5,2,100000000,1,3,4,5,6,7,8\n", 0, "copy"},  // nine digits
      {"123456789,2,1,1,3,4,5,6,7,8\n", 0, "copy"},
      {"5,2,1,1,3,4,5,6,7,8\r\n", 0, "copy"},
      {"5,2,1,1,3,4,5,6,7,8 \n", 0, "copy"},
      {"5,2,1,1,3,4,5,6,7,8", 0, ""},  // the last line of a file without its line end
      {"5,2,1,1,3,4,5,6,7\n", 0, "copy"},
      {"5,2,1,1,3,4,5,6,7,8,9\n", 0, "copy"},
      {"5,2,1, 1,3,4,5,6,7,8\n", 0, "copy"},
      {"5,2,1,-1,3,4,5,6,7,8\n", 5, "copy"},
      {"5,2,1,+1,3,4,5,6,7,8\n", 5, "copy"},
      {"5 2 1 1 3 4 5 6 7 8\n", 5, "copy"},
      {"5,2,1,,3,4,5,6,7,8\n", 5, "copy"},
      {"5,2,1,\t3,4,5,6,7,8,9\n", 5, "copy"},
      // The fields' ends are found 48 characters at a time, five fields a
      // window: the longest card, a fifth field ending at the window's
      // last possible place, a fault in each window.
      {"12345678,12345678,12345678,12345678,12345678,12345678,12345678,12345678,12345678,"
       "12345678\n", 1, "solid copy"},
      {"12345678,12345678,12345678,12345678,12345678,1,2,3,4,5\n", -1, "solid copy"},
      {"12345678,12345678,12345678,12345678,123456789,1,2,3,4,5\n", 0, "copy"},
      {"1,2,3,4,5,6,7,8,9,123456789\n", 0, "copy"},
      {"1,2,3,4,5,6,7;8,9,10\n", 0, "copy"},
      {"1,2,3,4;5,6,7,8,9,10\n", 0, "copy"},
      {"1,2,3,4,5,,7,8,9,10\n", 0, "copy"},
      // Sums of another number of digits than their nodes: more, fewer, a
      // leading zero dropped; the first node early or late in the card.
      {"123456,1,999999,100000,999999,100000,999999,100000,999999,100000\n", 1, "solid copy"},
      {"123456,1,100000,999999,100000,999999,100000,999999,100000,999999\n", -1, "solid copy"},
      {"123456,1,100000,100000,100000,100000,100000,100000,100000,999999\n", 1, "solid copy"},
      {"123456,1,000123,100000,100000,100000,100000,100000,100000,00000009\n", 0, "solid copy"},
      {"1234567,1,0,1,2,3,4,5,6,7\n", 0, "solid copy"},
      {"1234567,1,9,19,199,1999,19999,199999,1999999,19999999\n", -9, "solid copy"},
      {"12345678,1,99999999,99999998,99999997,99999996,99999995,99999994,99999993,99999999\n",
       -99999993, "solid copy"},
      {"12345678,1,9999999,1,2,3,4,5,6,7\n", 99999999, "copy"},  // 109999998
      {"12345678,1,1,2,3,4,5,6,7,9999999\n", 99999999, "copy"},
      {"12,1,12345,2,3,4,5,6,7,8\n", 99999999, "copy"},
      // Node cards: the number shifted, the rest as it is.
      {"12,0.500000,-1.250000,3.000000\n", 1000, "node copy"},
      {"99999999,0.5,1,2\n", 1, "copy"},
      {"99999999,0.5,1,2\n", -99999999, "node copy"},
      {"0,1,2,3\n", -1, "copy"},
      {"00000007,$x*y\n", 3, "node copy"},
      {"123456789,1,2,3\n", 0, "copy"},
      {"7,1,2,3\r\n", 10, "node copy"},
      {" 7,1,2,3\n", 10, "copy"},
      {"-7,1,2,3\n", 10, "copy"},
      {"7 1 2 3\n", 10, "copy"},
      {"7,", 10, ""},
      // Shell cards and their thickness lines.
      {"       1       2       3       4       5       6\n", 1000, "shell copy"},
      {"12345678      22 1234567       4       5       6\n", -3, "shell copy"},
      {"       1       2       3       0       5       6\n", -1, "copy"},
      {"       1       2       3 9999999       5       6\n", 1, "shell copy"},
      {"       1       299999999       4       5       6\n", 1, "copy"},
      {"       1       2 1234567       4       5       6\n", 2147483647, "copy"},
      {"       1       2      03       4       5       6\n", 0, "shell copy"},
      {"      01       2       3       4       5       6\n", 0, "copy"},  // left to the general path
      {"       1000000002       3       4       5       6\n", 0, "copy"},
      {"       1       2       3       4       5       6\r\n", 0, "copy"},
      {"       1       2       3       4       5       6 \n", 0, "copy"},
      {"       1       2       3       4       5      -6\n", 0, "copy"},
      {"       1       2       3       4       5\n", 0, "copy"},
      {"       1       2       3       4       5       6", 0, ""},
      {"      0.50000000      0.50000000      0.50000000      0.50000000\n", 0, "copy thickness"},
      {"12345678.5000000      0.50000000      0.50000000      0.50000000\n", 0, "copy thickness"},
      // Other decimal lines are left to the general scan: a sign, another length.
      {"     -0.50000000      0.50000000      0.50000000      0.50000000\n", 0, "copy"},
      {"      0.50000000      0.50000000      0.50000000      0.5000000\n", 0, "copy"},
      {"-1234567.12345679-1234567.12345679\n", 0, "copy"},
      {"       .5\n", 0, "copy"},
      {"+.5\n", 0, "copy"},
      {"12345678.5\n", 0, "copy"},
      {"        0.5\n", 0, "copy"},
      {"\t0.5\n", 0, "copy"},
      {"0 .5\n", 0, "copy"},
      {"*ELEMENT_SHELL\n", 0, "copy"},
      {"\n", 0, "copy"},
  };
  for (const Row& row : rows) {
    expectLikeGeneral(row.text, row.shift, row.taken, row.text);
    EXPECT_EQ(passedAsThickness(inputOf(row.text)),
              std::string(row.taken).find("thickness") != std::string::npos)
        << "\"" << row.text << "\" passed over as no shell card";
  }
}

// Solid cards after a card of the same layout or nearly: a character that
// another card has at the same place must be seen.
TEST(SolidLayouts, CardsInTheLayoutBefore) {
  struct Row {
    const char* before;
    std::string text;
    long long shift;
    const char* taken;
  };
  const char* const card = "123456,1,100000,100001,100002,100003,100004,100005,100006,100007\n";
  const Row rows[] = {
      {card, "654321,9,900000,900001,900002,900003,900004,900005,900006,900007\n", 1000, "solid"},
      {card, "023456,1,100000,100001,100002,100003,100004,100005,100006,100007\n", 1000, ""},
      {"123456,12,100000,100001,100002,100003,100004,100005,100006,100007\n",
       "123456,02,100000,100001,100002,100003,100004,100005,100006,100007\n", 1000, ""},
      {"123456,1,100000,100001,100002,100003,100004,100005,100006,100007\n",
       "123456,0,100000,100001,100002,100003,100004,100005,100006,100007\n", 1000, "solid"},
      {card, "123456;1,100000,100001,100002,100003,100004,100005,100006,100007\n", 1000, ""},
      {card, "123456,1,100000,100001,100002,100003,100004,100005,100006,100007\r", 1000, ""},
      {card, "123456,1,100000,100001,100002,100003,100004,100005,100006,100007,", 1000, ""},
      {card, "123456,1,100000,100001,100002,100003,100004,100005,100006,1000071\n", 1000, "solid"},
      {card, "123456,1,100000,100001,100002,100003,100004,100005,100006,10000\n", 1000, "solid"},
      {card, "123456,1,100000,100001,100002,100003,100004,100005,100006,100007\n", -100000, "solid"},
      {card, "123456,1,100000,100001,1000 2,100003,100004,100005,100006,100007\n", 1000, ""},
      {card, std::string("123456,1,100000,100001,1000\0" "2,100003,100004,100005,100006,100007\n", 65),
       1000, ""},
      {card, "123456,1,100000,100001,1000:2,100003,100004,100005,100006,100007\n", 1000, ""},
      {card, "123456,1,100000,100001,1000/2,100003,100004,100005,100006,100007\n", 1000, ""},
      {"1,1,2,3,4,5,6,7,8,9\n", "2,1,3,4,5,6,7,8,9,9\n", 1000, "solid"},
      // Sums past 10^8 whose last digits are as many as the node's.
      {"12345678,1,00000000,00000000,00000000,00000000,00000000,00000000,00000000,0000000\n",
       "12345678,1,00000000,00000000,00000000,00000000,00000000,00000000,00000000,9999999\n",
       99999999, ""},
      // Sums below 0 whose ten's complement has as many digits as the node.
      {"12345678,1,99999999,99999999,99999999,99999999,99999999,99999999,99999999,99999999\n",
       "12345678,1,12345678,12345678,12345678,12345678,12345678,12345678,12345678,12345678\n",
       -99999990, ""},
      {"12345678,12345678,12345678,12345678,12345678,12345678,12345678,12345678,12345678,"
       "12345678\n",
       "87654321,87654321,87654321,87654321,87654321,87654321,87654321,87654321,87654321,"
       "87654321\n", 12345678, "solid"},
  };
  for (const Row& row : rows) expectLikeGeneral(row.text, row.shift, row.taken, row.before);
}

// Solid cards of a few layouts, in runs and mixed, given to one
// SolidLayouts: it learns layouts, uses them, and gives up learning for a
// while where they change from card to card; whatever it does, each card
// comes out as from shiftSolidCard.
TEST(SolidLayouts, CardsOverASequence) {
  std::mt19937 random(20261222);
  const long long shifts[] = {1000, -1, 1, 99999999, -99999999, 0};
  for (const long long shift : shifts) {
    SCOPED_TRACE(shift);
    const digitwords::DigitShift digitShift(shift);
    keyword::SolidLayouts solids(digitShift);
    // Numbers of 1 to 8 digits for each field of each layout.
    std::vector<std::vector<unsigned>> layouts(4, std::vector<unsigned>(10));
    for (auto& layout : layouts) {
      for (unsigned& digits : layout) digits = 1 + random() % 8;
    }
    std::size_t layout = 0;
    for (int card = 0; card < 4000; ++card) {
      // Runs of one layout at first, then a new layout at nearly every card.
      if (random() % (card < 2000 ? 50 : 2) == 0) layout = random() % layouts.size();
      std::string text;
      for (const unsigned digits : layouts[layout]) {
        for (unsigned i = 0; i < digits; ++i) {
          // Mostly nines and zeros, so that sums change their number of digits.
          const auto pick = static_cast<char>(random() % 12);
          text += pick < 10 ? static_cast<char>('0' + pick) : pick == 10 ? '9' : '0';
        }
        text += ',';
      }
      text.back() = '\n';
      SCOPED_TRACE(text);
      const Input input = inputOf(text);
      EXPECT_EQ(fastResult(input, [&](const char* line, char*& out) { return solids.shift(line, out); }),
                fastResult(input, [&](const char* line, char*& out) {
                  return keyword::shiftSolidCard(line, digitShift, out);
                }));
      if (testing::Test::HasFailure()) return;
    }
  }
}

// Real cards with a few characters changed, inserted or removed.
TEST(ShiftedCards, MutatedCardsLikeGeneralPath) {
  const std::string cards[] = {
      "1234,1,5,6,7,8,9,10,11,12\n",
      "12345678,99,99999999,0,10000000,9999999,1,12,123,1234\n",
      "1,1,2,3,4,5,6,7,8,9\n",
      "12,0.500000,-1.250000,3.000000\n",
      "99999999,1,2,3\n",
      "       1       2       3       4       5       6\n",
      "12345678 1234567       0 9999999      10 1000000\n",
      "      0.50000000      0.50000000      0.50000000      0.50000000\n",
  };
  const long long shifts[] = {0,         1,          -1,        1000,    -1000, 99999999,
                              -99999999, 100000000, -100000000, INT_MAX, INT_MIN};
  const std::string alphabet = "0123456789999000 ,,,-+\t\r\n.*$x";
  std::mt19937 random(20261221);
  for (int round = 0; round < 60000; ++round) {
    const std::size_t card = random() % std::size(cards);
    std::string text = cards[card];
    const auto changes = random() % 4;
    for (unsigned change = 0; change < changes && !text.empty(); ++change) {
      const std::size_t at = random() % text.size();
      const char ch = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0: text[at] = ch; break;
        case 1: text.insert(at, 1, ch); break;
        default: text.erase(at, 1); break;
      }
    }
    const long long shift = random() % 2 == 0 ? shifts[random() % std::size(shifts)]
                                               : static_cast<long long>(random() % 2000001) - 1000000;
    expectLikeGeneral(text, shift, "", cards[card]);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
