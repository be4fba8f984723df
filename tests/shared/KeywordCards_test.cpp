// The card scans and writers of keyword files.
#include "shared/formats/KeywordCards.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "shared/formats/CardColumns.h"
#include "shared/frame/FileGuard.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "tests/support/Escaped.h"
#include "tests/support/TestFiles.h"

namespace {

// Each scan starts from a card that holds earlier values, so a field the
// line cannot supply shows as that value. Rows marked sameAsC must also give
// sscanf's count and values with the card's format; the others show where
// the scans differ on purpose (numbers beyond 32 bits do not scan; a sign in
// a node card's separator position begins the next number).

// sscanf's count, with EOF (nothing left to read) as 0 conversions.
int countOf(int count) { return count < 0 ? 0 : count; }

// ---------------------------------------------------------------------------
// Shell cards
// ---------------------------------------------------------------------------

const keyword::ShellCard kEarlierShell{91, 92, {93, 94, 95, 96}};

// Lists the fields in the order they stand on the line, so one EXPECT_EQ compares a whole card and
// a failure prints all six numbers side by side.
std::vector<int> valuesOf(const keyword::ShellCard& card) {
  return {card.number, card.part, card.nodes[0], card.nodes[1], card.nodes[2], card.nodes[3]};
}

// One line and the card after its scan. The expected card is complete even when the scan stops
// early: fields from the stopping point on hold the values of kEarlierShell, so a scan that clears
// or half writes a later field fails the row.
struct ShellRow {
  const char* what;
  const char* line;
  int count;
  keyword::ShellCard expected;
  bool sameAsC;
};

const ShellRow kShellRows[] = {
    {"a card as written", "       1       2       3       4       5       6\n", 6,
     {1, 2, {3, 4, 5, 6}}, true},
    {"CR LF line end", "1 2 3 4 5 6\r\n", 6, {1, 2, {3, 4, 5, 6}}, true},
    {"three fields: the rest keep their values", "     101       2       3\n", 3,
     {101, 2, {3, 94, 95, 96}}, true},
    {"a field that is no number stops the scan", "1 2 3 x 5 6\n", 3, {1, 2, {3, 94, 95, 96}},
     true},
    {"node 1 with eight digits touches the part number: read by the columns",
     "      10       110000001       2       3       4\n", 6, {10, 1, {10000001, 2, 3, 4}},
     false},
    {"a minus sign and seven digits still read as their own number",
     "       1       1-1234567       3       4       5\n", 6, {1, 1, {-1234567, 3, 4, 5}}, true},
    {"a thickness line yields its integer part only",
     "      2.50000000      2.50000000      2.50000000      2.50000000\n", 1,
     {2, 92, {93, 94, 95, 96}}, true},
    {"a keyword line", "*ELEMENT_SHELL\n", 0, kEarlierShell, true},
    {"an empty line", "\n", 0, kEarlierShell, true},
    {"a number beyond 32 bits does not scan", "1 2 3000000000 4 5 6\n", 2,
     {1, 2, {93, 94, 95, 96}}, false},
    {"the smallest and largest 32-bit numbers", "-2147483648 2147483647 0 0 0 0\n", 6,
     {-2147483647 - 1, 2147483647, {0, 0, 0, 0}}, true},
    {"eight-character columns at 10^7 and 10^8, with signs",
     "10000000 9999999-9999999+12345678      -1       0\n", 6,
     {10000000, 9999999, {-9999999, 12345678, -1, 0}}, true},
    {"more than eight blanks, and a tab among them",
     "              12 \t     13       1       2       3       4\n", 6, {12, 13, {1, 2, 3, 4}},
     true},
    {"the text ends right after the last field",
     "       1       2       3       4       5-2147483648", 6, {1, 2, {3, 4, 5, -2147483647 - 1}},
     true},
    {"eight columns full of digits touch the next field: read by the columns",
     "       1       21234567812345678       5       6\n", 6, {1, 2, {12345678, 12345678, 5, 6}},
     false},
    {"every number of eight digits, each touching the one before",
     "400000011000000220000001200000022000000420000003\n", 6,
     {40000001, 10000002, {20000001, 20000002, 20000004, 20000003}}, false},
    {"the last field ends early, where the line does",
     "20000001       120000001200000022000000420000\n", 6,
     {20000001, 1, {20000001, 20000002, 20000004, 20000}}, false},
    {"touching columns with a comma are no fixed card: the scan reads them",
     "4000000110000002,20000001 20000002 20000004 20000003\n", 0, kEarlierShell, false},
    {"a field with a blank after its number is no column: the scan reads the line",
     "1       12000000120000002200000042000000320000005\n", 1,
     {1, 92, {93, 94, 95, 96}}, false},
};

// Checks each row up to three ways: the plain scan, the scan for a given shell number, and, where
// the row allows it, sscanf with the same starting values.
TEST(KeywordCards, ShellCardScan) {
  for (const ShellRow& row : kShellRows) {
    SCOPED_TRACE(row.what);
    // A new copy for each row, because the scan leaves fields it does not reach untouched; a
    // shared card would carry values from one row into the next.
    keyword::ShellCard card = kEarlierShell;
    EXPECT_EQ(keyword::scanShellCard(row.line, card), row.count);
    EXPECT_EQ(card.number, row.expected.number);
    EXPECT_EQ(card.part, row.expected.part);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(card.nodes[i], row.expected.nodes[i]) << "node " << i;
    // The card of a given shell: a whole card that begins with that number,
    // its node columns as "%8d" writes them or else its values.
    keyword::FoundShellCard of{kEarlierShell, {}};
    // Only a card with all six fields counts as found. For a row that converts nothing, the number
    // asked for is the earlier 91, and the answer must still be false.
    EXPECT_EQ(keyword::scanShellCardOf(row.line, row.expected.number, of), row.count == 6);
    // A found card gives its nodes in one of two ways: as the text of the four node columns, or,
    // when that text is empty, as values in the card. The branch checks whichever was given, so
    // either choice passes as long as the nodes are right.
    if (row.count == 6 && !of.nodeColumns.empty()) {
      // Four numbers of at most 11 characters, such as -2147483648, need 44 characters and a
      // terminator, so 64 is enough even when a value is wider than its column.
      char columns[64];
      std::snprintf(columns, sizeof columns, "%8d%8d%8d%8d", row.expected.nodes[0],
                    row.expected.nodes[1], row.expected.nodes[2], row.expected.nodes[3]);
      EXPECT_EQ(of.nodeColumns, columns);
    } else if (row.count == 6) {
      EXPECT_EQ(of.card.number, row.expected.number);
      EXPECT_EQ(of.card.part, row.expected.part);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(of.card.nodes[i], row.expected.nodes[i]) << "node " << i;
      }
    }
    // Flipping the lowest bit gives a different number for every int, and unlike adding 1 it
    // cannot overflow at 2147483647: 1 becomes 0, 12 becomes 13. A whole card with another number
    // must be refused just as an incomplete one is.
    EXPECT_FALSE(keyword::scanShellCardOf(row.line, row.expected.number ^ 1, of));
    if (!row.sameAsC) continue;
    // sscanf also leaves fields it does not reach alone, so it starts from the same earlier card
    // and its untouched fields can be compared as well.
    keyword::ShellCard c = kEarlierShell;
    const int count = std::sscanf(row.line, "%d%d%d%d%d%d", &c.number, &c.part, &c.nodes[0],
                                  &c.nodes[1], &c.nodes[2], &c.nodes[3]);
    // The empty line is the row where countOf matters: sscanf finds nothing but white space and
    // returns EOF, while the scan reports 0.
    EXPECT_EQ(countOf(count), row.count) << "sscanf";
    EXPECT_EQ(c.number, card.number) << "sscanf";
    EXPECT_EQ(c.part, card.part) << "sscanf";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.nodes[i], card.nodes[i]) << "sscanf node " << i;
  }
}

// A card read in place from the text read ahead, against the first line of
// that text read as a line: either the line is left to the line scan, with
// nothing stored, or exactly that line is taken and the same card found.
// A line passed over in place as one of "%16.8f" values is exactly that
// line, and no whole card.
void expectInPlaceLikeLine(const std::string& text) {
  SCOPED_TRACE("\"" + escaping::escaped(text) + "\"");
  // The line keeps its '\n', and text without one is a single line up to its end. The lengths
  // compared below therefore count the line end too.
  const std::size_t end = text.find('\n');
  const std::string line = end == std::string::npos ? text : text.substr(0, end + 1);
  keyword::ShellCard read = kEarlierShell;
  // Also supplies the number to search for: read.number is what the line begins with, or the
  // earlier 91 if nothing converts.
  const bool whole = keyword::scanShellCard(line, read) == 6;
  // A length of 0 means the line was not recognised as a line of decimal values, which is allowed
  // for any text. A length other than 0 is a promise that must hold exactly, since a reader that
  // skips a wrong number of characters would go on in the middle of a line.
  if (const std::size_t passed = cardcolumns::decimalLineLength(text.data(), text.size())) {
    EXPECT_EQ(passed, line.size());
    EXPECT_FALSE(whole);
  }
  // The number on the line tests the path that finds the card; the same number with its lowest bit
  // flipped tests the path that passes the line over.
  for (const int number : {read.number, read.number ^ 1}) {
    // The "x" is a mark that no scan of these columns would produce, so any store into nodeColumns
    // shows up.
    const keyword::FoundShellCard before{kEarlierShell, "x"};
    keyword::FoundShellCard inPlace = before;
    // Starts at a value other than 0, so a call that forgets to set the length is not taken for
    // one that leaves the line to the line scan.
    std::size_t length = 7;
    const bool found = keyword::scanColumnCardOf(text, number, inPlace, length);
    // Length 0 hands the line to the line scan. The caller then scans it again into the same
    // object, so nothing may have been stored and the result must be false.
    if (length == 0) {
      EXPECT_FALSE(found);
      EXPECT_EQ(inPlace.nodeColumns, "x");
      EXPECT_EQ(valuesOf(inPlace.card), valuesOf(kEarlierShell));
      continue;
    }
    // The line was taken, so both scans start from the same earlier contents and must agree on
    // everything, also when the number does not match: whatever the line scan leaves in the
    // object, the scan in place must leave too.
    keyword::FoundShellCard byLine = before;
    EXPECT_EQ(found, keyword::scanShellCardOf(line, number, byLine));
    EXPECT_EQ(length, line.size());
    EXPECT_EQ(inPlace.nodeColumns, byLine.nodeColumns);
    EXPECT_EQ(valuesOf(inPlace.card), valuesOf(byLine.card));
  }
}

// Lines at the edges of the columns, each followed by a thickness line or
// by the end of the text: 1 to 8 digits, 9 and 10, zeros that lead, signs,
// blanks and a tab where a digit is expected, a digit right after a
// column, a line shorter than its columns, CR LF, the last line without a
// line end; lines at the edges of the thickness line's shape: the '.'
// right after the blanks, at the 16th character and past it, a sign or a
// tab before it, a line end before the 65th character or after it, CR LF,
// a card of that length with a '.' or none; then random cards and thickness lines
// with a few bytes changed.
TEST(KeywordCards, ColumnCardReadInPlace) {
  // The line with two values, a line end and two more values is the trap for a check by length: 32
  // characters, '\n', then 16 and 15 characters put the second '\n' at the 65th place, just where
  // a thickness line ends. The first line is only 33 characters long, and passing over 65 would
  // swallow the second.
  const char* const lines[] = {
      "       1       2       3       4       5       6\n",
      "       1       2       3       4       5       6\r\n",
      "       1       2       3       4       5       6",
      "       1       2       3       4       5       67\n",
      "       1       2       3       4       5       6 \n",
      "12345678 1234567  123456   12345    1234     123\n",
      "12345678123456781234567812345678123456781234567\n",
      "123456789      2       3       4       5       6\n",
      "2147483647     2       3       4       5       6\n",
      "99999999       2       3       4       5       6\n",
      "00000001       2 0000003      04       5       0\n",
      "       1       2       3       4      05       6\n",
      "      -1       2       3      +4       5       6\n",
      "       1       2       3       4       5      \t6\n",
      "       1\t      2       3       4       5       6\n",
      "       1       2               4       5       6\n",
      "       1       2       3       4       5\n",
      "       1       2\n",
      "      0.50000000      0.50000000      0.50000000      0.50000000\n",
      "      3.00000000      3.00000000      3.00000000      3.00000000\n",
      "12345678.5000000      3.00000000      3.00000000      3.00000000\n",
      "123456789012345.      3.00000000      3.00000000      3.00000000\n",
      ".500000000000000      3.00000000      3.00000000      3.00000000\n",
      "               .      3.00000000      3.00000000      3.00000000\n",
      "1234567890123456.5000000000000000000000000000000000000000000000\n",
      "                1.5000000000000000000000000000000000000000000000\n",
      "     -0.50000000     -0.50000000     -0.50000000     -0.50000000\n",
      "\t     0.50000000      0.50000000      0.50000000      0.50000000\n",
      "     +0.50000000      0.50000000      0.50000000      0.50000000\n",
      "      0,50000000      0.50000000      0.50000000      0.50000000\n",
      "      0.50000000      0.50000000      0.50000000      0.5000000\n",
      "      0.50000000      0.50000000      0.50000000      0.500000000\n",
      "      0.50000000      0.50000000      0.50000000      0.50000000\r\n",
      "      0.50000000      0.50000000\n      0.50000000      0.5000000\n",
      "      0.50000000      0.50000000      0.50000000      0.50000000",
      "       1.      2       3       4       5       6                \n",
      "       1       2       3       4       5       6                \n",
      "       1       2       3       4       5       6.               \n",
      "\n",
  };
  const std::string thickness =
      "      0.50000000      0.50000000      0.50000000      0.50000000\n";
  for (const char* line : lines) {
    // Alone, the line ends together with the text, so a scan that looks at a fixed number of
    // characters must notice that fewer are there.
    expectInPlaceLikeLine(line);
    // With the thickness line behind it there is more text to look at. An entry without a line end
    // joins the thickness line and becomes one long line, which must then be taken whole or left.
    expectInPlaceLikeLine(line + thickness);
  }
  // The common thickness line is passed over in place.
  EXPECT_EQ(cardcolumns::decimalLineLength(thickness.data(), thickness.size()), thickness.size());
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(4242);
  const char alphabet[] = "0123456789 \n\r\t-+x";
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int column = 0; column < 6; ++column) {
      char field[16];
      // The remainder is taken before the shift. Without the shift about nine values in ten would
      // have eight digits; shifting by 0 to 26 bits spreads the widths from one digit to eight, as
      // 99999999 >> 26 is 1.
      const auto value = static_cast<unsigned>(random() % 100000000 >> random() % 27);
      std::snprintf(field, sizeof field, "%8u", value);
      text += field;
    }
    for (int change = static_cast<int>(random() % 3); change > 0; --change) {
      // The size of the array less 1 keeps its terminating NUL out of the draw. A drawn '\n' cuts
      // the card in two, and the first piece is then the line under test.
      text[random() % text.size()] = alphabet[random() % (sizeof alphabet - 1)];
    }
    // Added after the changes, so each of these ends stays intact: a digit right after the last
    // column, a blank before the line end, or no end at all, which runs into the thickness line if
    // one follows.
    const char* const ends[] = {"\n", "\r\n", "", "7\n", " \n"};
    text += ends[random() % 5];
    if (random() % 2 == 0) text += thickness;
    expectInPlaceLikeLine(text);
    // Stops at the first text that fails; thousands of further reports would hide it.
    if (testing::Test::HasFailure()) return;
  }
  const char decimalAlphabet[] = "0123456789 \n\r\t-+.,x";
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int value = 0; value < 4; ++value) {
      char field[64];
      // At most 99999.999, which takes 14 characters with eight decimals, so every value stays
      // inside its 16 columns. Dividing by a power of two up to 2^19 gives small values and
      // decimals that are not just zeros.
      const double magnitude = static_cast<double>(random() % 100000000) / 1000.0;
      std::snprintf(field, sizeof field, "%16.8f",
                    magnitude / static_cast<double>(1 << random() % 20));
      text += field;
    }
    text += '\n';
    // Here the line end is already part of the text and can be overwritten. The first line then
    // runs on into the card that may follow, or ends with the text.
    for (int change = static_cast<int>(random() % 3); change > 0; --change) {
      text[random() % text.size()] = decimalAlphabet[random() % (sizeof decimalAlphabet - 1)];
    }
    if (random() % 2 == 0) text += "       1       2       3       4       5       6\n";
    expectInPlaceLikeLine(text);
    if (testing::Test::HasFailure()) return;
  }
}

// The search for cards in place against the same search a whole line at a
// time (LineReader::next, scanShellCardOf), through blocks so small that
// lines lie across them: the same cards found for the same numbers, and the
// same text left after them. The input is cards in columns, each with its
// thickness line, among other lines, with a few bytes changed.
TEST(KeywordCards, CardSearchInPlaceLikeLineByLine) {
  // Two readers go through equal files side by side, one searching in place and one line by line.
  // Each search continues where the one before stopped, so a reader that takes one line too many
  // or too few shows up in the next search or in the text left at the end.
  std::mt19937 random(31337);
  // "1 2 3 4 5 6" is a whole card of shell 1 that does not stand in columns, so the search in
  // place must fall back to the line scan for it. The line of shell 12 has only five fields and
  // must not be found.
  const char* const others[] = {"$ comment\n",
                                "*ELEMENT_SHELL_THICKNESS\n",
                                "1 2 3 4 5 6\n",
                                "      12       2       3       4       5\n",
                                "\n",
                                "       7,0.5,1.5,2.5\n"};
  const char alphabet[] = "0123456789 \n\r\t-+.x";
  // A card in columns is 49 characters long with its line end and a thickness line is 65, so these
  // blocks end near line ends, while blocks of 1 and 16 cut through every such line. With 4096
  // nearly all of a text fits into one block.
  const std::size_t blockSizes[] = {1, 16, 49, 65, 100, 4096};
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (int shell = 1; shell <= 30; ++shell) {
      char card[128];
      // The same spread of widths as in the test above: a number below 10^8, shifted right by up
      // to 26 bits.
      const auto node = [&random] {
        return static_cast<unsigned>(random() % 100000000 >> random() % 27);
      };
      std::snprintf(card, sizeof card, "%8d%8u%8u%8u%8u%8u\n", shell, node(), node(), node(),
                    node(), node());
      text += card;
      text += keyword::thicknessLine(static_cast<double>(random() % 1000) / 8.0);
      if (random() % 8 == 0) text += others[random() % (sizeof others / sizeof others[0])];
    }
    // Up to five changes anywhere in the text, line ends included, so lines can be joined or split
    // and a card can lose its number or take on another.
    for (int change = static_cast<int>(random() % 6); change > 0; --change) {
      text[random() % text.size()] = alphabet[random() % (sizeof alphabet - 1)];
    }
    const std::size_t blockSize = blockSizes[random() % (sizeof blockSizes / sizeof blockSizes[0])];
    // Each reader needs a file of its own, since reading moves the position in the file.
    FileGuard inPlaceFile(testfiles::fileWith(text));
    FileGuard byLineFile(testfiles::fileWith(text));
    ASSERT_NE(inPlaceFile.get(), nullptr);
    ASSERT_NE(byLineFile.get(), nullptr);
    LineReader inPlace(inPlaceFile.get(), "in place", blockSize);
    LineReader byLine(byLineFile.get(), "by line", blockSize);
    SCOPED_TRACE("\"" + escaping::escaped(text) + "\", blocks of " + std::to_string(blockSize));
    // Goes up in steps of 1 to 3, so some cards must be passed over on the way to the next. The
    // limit of 32 lies past the last shell, 30, which lets a search run to the end of the file.
    for (int wanted = 1 + static_cast<int>(random() % 3); wanted <= 32;
         wanted += 1 + static_cast<int>(random() % 3)) {
      keyword::FoundShellCard found{kEarlierShell, {}};
      const bool isFound = keyword::findShellCardOf(inPlace, wanted, found);
      keyword::FoundShellCard expected{kEarlierShell, {}};
      bool isExpected = false;
      // isExpected is tested before the next line is read. In the other order the loop would take
      // one line after the found card, and the comparison of the remaining text would fail.
      for (std::string_view line; !isExpected && byLine.next(line);) {
        isExpected = keyword::scanShellCardOf(line, wanted, expected);
      }
      ASSERT_EQ(isFound, isExpected) << "shell " << wanted;
      // A search without a result has read the file to its end, so no later number can be found.
      if (!isFound) break;
      // The results are compared before either reader moves on to the next number. The node values
      // count only when there is no column text, as in ShellCardScan.
      EXPECT_EQ(found.nodeColumns, expected.nodeColumns) << "shell " << wanted;
      if (found.nodeColumns.empty()) {
        EXPECT_EQ(valuesOf(found.card), valuesOf(expected.card)) << "shell " << wanted;
      }
    }
    // After a break at the end of the file both remainders must be empty; otherwise they hold
    // everything after the last card found.
    std::string restInPlace;
    std::string restByLine;
    for (std::string_view line; inPlace.next(line);) restInPlace += line;
    for (std::string_view line; byLine.next(line);) restByLine += line;
    EXPECT_EQ(restInPlace, restByLine);
    if (testing::Test::HasFailure()) return;
  }
}

// "%d%*d%d%d%d%d": the part number is skipped and not counted.
TEST(KeywordCards, ShellNodesScan) {
  // The count covers the number and the nodes, at most 5. "1 2 3" gives 2: the number 1 and node
  // 3, with part 2 read but left out. In "1 x 3 4 5 6" the part cannot be read, so the scan stops
  // there even though its value is not wanted.
  struct Row {
    const char* line;
    int count;
    int number;
    int nodes[4];
  };
  const Row rows[] = {
      {"       1       2       3       4       5       6\n", 5, 1, {3, 4, 5, 6}},
      {"1 2 3\n", 2, 1, {3, -2, -3, -4}},
      {"1 2\n", 1, 1, {-1, -2, -3, -4}},
      {"1 x 3 4 5 6\n", 1, 1, {-1, -2, -3, -4}},
      {"*NODE\n", 0, -9, {-1, -2, -3, -4}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // The starting values are all different and negative, and none occurs in a line, so a field
    // that was not written can be told from one that was.
    int number = -9;
    int nodes[4] = {-1, -2, -3, -4};
    EXPECT_EQ(keyword::scanShellNodes(row.line, number, nodes), row.count);
    EXPECT_EQ(number, row.number);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(nodes[i], row.nodes[i]) << "node " << i;
    int cNumber = -9;
    int c[4] = {-1, -2, -3, -4};
    const int count =
        std::sscanf(row.line, "%d%*d%d%d%d%d", &cNumber, &c[0], &c[1], &c[2], &c[3]);
    EXPECT_EQ(countOf(count), row.count) << "sscanf";
    EXPECT_EQ(cNumber, number) << "sscanf";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], nodes[i]) << "sscanf node " << i;
  }
}

// ---------------------------------------------------------------------------
// Solid cards: ten integers, one separator character of any kind after
// each of the first nine; the count includes the separators.
// ---------------------------------------------------------------------------

struct SolidRow {
  // A full card counts 19: ten values and nine separators. An odd count means the scan ended after
  // a value, an even one above 0 that it ended after a separator.
  const char* what;
  const char* line;
  int count;
  int values[10];  // number, part, nodes 1 to 8
  bool sameAsC;
};

// The separator is exactly one character, while blanks before a number are skipped. In "1, 1" the
// comma separates and the blank is skipped; in "1 ,1" the blank separates and the comma then stops
// the scan at count 2. For "1,1,2,3" with a line end, the '\n' is the fourth separator and the
// count is 8; without it the count is 7.
const SolidRow kSolidRows[] = {
    {"a card as written", "1,1,2,3,4,5,6,7,8,9\n", 19, {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
    {"a comma and a blank between fields", "1, 1, 2, 3, 4, 5, 6, 7, 8, 9\n", 19,
     {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
    {"blank-separated fixed columns",
     "       1       1       2       3       4       5       6       7       8       9\n", 19,
     {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
    {"any character separates", "1;1x2/3:4.5|6a7_8#9\n", 19, {1, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     true},
    {"a blank before a comma fails after the separator", "1 ,1,2,3,4,5,6,7,8,9\n", 2,
     {1, 92, 93, 94, 95, 96, 97, 98, 99, 100}, true},
    {"a blank before a later comma", "1,1,2,3 ,4,5,6,7,8,9\n", 8,
     {1, 1, 2, 3, 95, 96, 97, 98, 99, 100}, true},
    {"the card ends after four values", "1,1,2,3\n", 8, {1, 1, 2, 3, 95, 96, 97, 98, 99, 100},
     true},
    {"the text ends right after a value", "1,1,2,3", 7, {1, 1, 2, 3, 95, 96, 97, 98, 99, 100},
     true},
    {"negative values after the separator", "-1,-1,-2,-3,-4,-5,-6,-7,-8,-9\n", 19,
     {-1, -1, -2, -3, -4, -5, -6, -7, -8, -9}, true},
    {"a comment line", "$ ELEMENT CARDS FOR SOLID ELEMENTS\n", 0,
     {91, 92, 93, 94, 95, 96, 97, 98, 99, 100}, true},
    {"a node number beyond 32 bits does not scan", "1,1,2,3,4,5,6,7,8,2147483648\n", 18,
     {1, 1, 2, 3, 4, 5, 6, 7, 8, 100}, false},
    {"numbers of seven to ten digits, signs and leading zeros",
     "9999999,10000000,+99999999,-100000000,2147483647,-2147483648,00000000012,7,8,9\n", 19,
     {9999999, 10000000, 99999999, -100000000, 2147483647, -2147483647 - 1, 12, 7, 8, 9}, true},
    {"a run of eleven digits does not scan", "1,12345678901,2,3,4,5,6,7,8,9\n", 2,
     {1, 92, 93, 94, 95, 96, 97, 98, 99, 100}, false},
};

// No row contains any of the numbers 91 to 100, so a value from this card in a result marks a
// field the scan did not reach.
keyword::SolidCard earlierSolid() {
  return keyword::SolidCard{91, 92, {93, 94, 95, 96, 97, 98, 99, 100}};
}

// The same order as SolidRow::values, which lets the test compare the two directly.
std::vector<int> valuesOf(const keyword::SolidCard& card) {
  std::vector<int> values = {card.number, card.part};
  for (int node : card.nodes) values.push_back(node);
  return values;
}

TEST(KeywordCards, SolidCardScan) {
  for (const SolidRow& row : kSolidRows) {
    SCOPED_TRACE(row.what);
    keyword::SolidCard card = earlierSolid();
    EXPECT_EQ(keyword::scanSolidCard(row.line, card), row.count);
    EXPECT_EQ(valuesOf(card), std::vector<int>(row.values, row.values + 10));
    if (!row.sameAsC) continue;
    keyword::SolidCard c = earlierSolid();
    // Takes the nine separators so that %c has somewhere to store and is counted. Their values are
    // not compared.
    char s[9];
    // %d skips white space before its number but %c takes the very next character, blank or not.
    // That difference is the rule the scan has to follow.
    const int count = std::sscanf(
        row.line, "%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d", &c.number, &s[0], &c.part, &s[1],
        &c.nodes[0], &s[2], &c.nodes[1], &s[3], &c.nodes[2], &s[4], &c.nodes[3], &s[5],
        &c.nodes[4], &s[6], &c.nodes[5], &s[7], &c.nodes[6], &s[8], &c.nodes[7]);
    EXPECT_EQ(countOf(count), row.count) << "sscanf";
    EXPECT_EQ(valuesOf(c), valuesOf(card)) << "sscanf";
  }
}

// ---------------------------------------------------------------------------
// Node cards
// ---------------------------------------------------------------------------

// Fixed columns as LS-DYNA writes them: values that fill their 16 columns
// touch the field before them with their minus sign.
const char* const kTouchingNegatives =
    "       1-2.309401035E+00-2.309401035E+00-2.309401035E+00       0       0\n";

// The count covers the coordinates alone, at most 3; the node number and the separators are read
// but not counted.
struct CoordinateRow {
  const char* what;
  const char* line;
  int count;
  double xyz[3];
  bool sameAsC;
};

// In the touching columns %*c would take the '-' after the 1 as the separator and sscanf would
// give x as +2.309401035, hence sameAsC is false. A '+' lost that way changes nothing, so that row
// agrees. In "1--2,3,4" sscanf would drop the first '-' and read -2, while the scan rejects the
// line with count 0.
const CoordinateRow kCoordinateRows[] = {
    {"comma form", "12,0.500000,-1.250000,3.000000\n", 3, {0.5, -1.25, 3}, true},
    {"fixed columns with blanks",
     "       1       0.0000000       1.5000000      -2.5000000       0       0\n", 3,
     {0, 1.5, -2.5}, true},
    {"a minus sign in the separator position stays with its number", kTouchingNegatives, 3,
     {-2.309401035, -2.309401035, -2.309401035}, false},
    {"a plus sign in the separator position: the same values", "1+2.5+3.5+4.5\n", 3,
     {2.5, 3.5, 4.5}, true},
    {"a sign after a comma", "1,-2,-3,-4\n", 3, {-2, -3, -4}, true},
    {"only x", "1,2\n", 1, {2, 8.5, 7.5}, true},
    {"the number alone", "1\n", 0, {9.5, 8.5, 7.5}, true},
    {"a sign that begins no number", "1-\n", 0, {9.5, 8.5, 7.5}, true},
    {"a sign before a sign: neither is a separator", "1--2,3,4\n", 0, {9.5, 8.5, 7.5}, false},
    {"a keyword line", "*NODE\n", 0, {9.5, 8.5, 7.5}, true},
    {"a node number beyond 32 bits does not scan", "4294967297,1,2,3\n", 0, {9.5, 8.5, 7.5},
     false},
};

TEST(KeywordCards, NodeCoordinateScan) {
  for (const CoordinateRow& row : kCoordinateRows) {
    SCOPED_TRACE(row.what);
    // Halves are exact in binary and differ from every coordinate in the rows.
    double xyz[3] = {9.5, 8.5, 7.5};
    EXPECT_EQ(keyword::scanNodeCoordinates(row.line, xyz), row.count);
    // An exact comparison: the scan must give the very double the compiler makes of the same
    // decimal text, with no tolerance for the last digit.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(xyz[i], row.xyz[i]) << "coordinate " << i;
    if (!row.sameAsC) continue;
    double c[3] = {9.5, 8.5, 7.5};
    const int count = std::sscanf(row.line, "%*d%*c%lf%*c%lf%*c%lf", &c[0], &c[1], &c[2]);
    EXPECT_EQ(countOf(count), row.count) << "sscanf";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c[i], xyz[i]) << "sscanf coordinate " << i;
  }
}

// Its coordinates are those the coordinate test starts from, and the codes 98 and 97 show whether
// the last two fields were reached.
const keyword::SixFieldNode kEarlierNode{99, 9.5, 8.5, 7.5, 98, 97};

// A full card counts 11: six values and five separators.
struct SixFieldRow {
  const char* what;
  const char* line;
  int count;
  keyword::SixFieldNode expected;
  bool sameAsC;
};

// A sign that begins the next number still counts as a separator, so "1-2-3-4-5-6" gives 11
// although no character stands between the values; sscanf would read 2 to 6 without their signs.
// With "x" as the first code the count is 8: four values and four separators, the last of them the
// comma before the x.
const SixFieldRow kSixFieldRows[] = {
    {"comma form with both codes", "1,2,3,4,5,6\n", 11, {1, 2, 3, 4, 5, 6}, true},
    {"blank-separated", "1 0.5 1.5 2.5 1 0\n", 11, {1, 0.5, 1.5, 2.5, 1, 0}, true},
    {"fixed columns with blanks",
     "       1      -1.0000000       2.0000000       3.0000000       0       0\n", 11,
     {1, -1, 2, 3, 0, 0}, true},
    {"minus signs in the separator positions", kTouchingNegatives, 11,
     {1, -2.309401035, -2.309401035, -2.309401035, 0, 0}, false},
    {"signs before the codes too", "1-2-3-4-5-6\n", 11, {1, -2, -3, -4, -5, -6}, false},
    {"a four-field comma card: its line end is the separator after z",
     "12,0.500000,-1.250000,3.000000\n", 8,
     {12, 0.5, -1.25, 3, 98, 97}, true},
    {"a four-field card without a line end", "12,0.5,-1.25,3", 7, {12, 0.5, -1.25, 3, 98, 97},
     true},
    {"a code that is no number", "1,2,3,4,x,6\n", 8, {1, 2, 3, 4, 98, 97}, true},
    {"a comment line", "$ nodes\n", 0, kEarlierNode, true},
    {"a code beyond 32 bits does not scan", "1,2,3,4,5,2147483648\n", 10, {1, 2, 3, 4, 5, 97},
     false},
};

// The text in who tells in a failure message which side was wrong. Numbers are compared exactly,
// but 0.0 and -0.0 count as equal, so the sign of a zero is not checked here.
void expectNode(const keyword::SixFieldNode& node, const keyword::SixFieldNode& expected,
                const char* who) {
  EXPECT_EQ(node.number, expected.number) << who;
  EXPECT_EQ(node.x, expected.x) << who;
  EXPECT_EQ(node.y, expected.y) << who;
  EXPECT_EQ(node.z, expected.z) << who;
  EXPECT_EQ(node.translation, expected.translation) << who;
  EXPECT_EQ(node.rotation, expected.rotation) << who;
}

TEST(KeywordCards, SixFieldNodeScan) {
  for (const SixFieldRow& row : kSixFieldRows) {
    SCOPED_TRACE(row.what);
    keyword::SixFieldNode node = kEarlierNode;
    EXPECT_EQ(keyword::scanSixFieldNode(row.line, node), row.count);
    expectNode(node, row.expected, "ours");
    if (!row.sameAsC) continue;
    keyword::SixFieldNode c = kEarlierNode;
    char s[5];
    const int count = std::sscanf(row.line, "%d%c%lf%c%lf%c%lf%c%d%c%d", &c.number, &s[0], &c.x,
                                  &s[1], &c.y, &s[2], &c.z, &s[3], &c.translation, &s[4],
                                  &c.rotation);
    EXPECT_EQ(countOf(count), row.count) << "sscanf";
    // Measured against our own result, which was compared with the row just above; if both checks
    // fail, the scan is the one to look at first.
    expectNode(c, node, "sscanf");
  }
}

// There is no sameAsC here, because every row must agree with sscanf. The format has no %c that
// could take a sign, so even touching negative values read the same in both.
TEST(KeywordCards, SpaceFormNodeScan) {
  struct Row {
    const char* what;
    const char* line;
    int count;
    keyword::SixFieldNode expected;
  };
  // The two codes keep 98 and 97 in every row, as this scan ends with z. The comma card gives
  // count 1: a comma cannot begin a number, so only the 12 is read.
  const Row rows[] = {
      {"four fields", "1 0.5 -1.25 3\n", 4, {1, 0.5, -1.25, 3, 98, 97}},
      {"anything after z is ignored", "  7  1e3\t2E-1 -0 0 0\r\n", 4, {7, 1000, 0.2, -0.0, 98, 97}},
      {"touching negative values need no separator", kTouchingNegatives, 4,
       {1, -2.309401035, -2.309401035, -2.309401035, 98, 97}},
      {"two fields", "1 0.5\n", 2, {1, 0.5, 8.5, 7.5, 98, 97}},
      {"a comma-form card", "12,0.5,-1.25,3\n", 1, {12, 9.5, 8.5, 7.5, 98, 97}},
      {"a keyword line", "*END\n", 0, kEarlierNode},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    keyword::SixFieldNode node = kEarlierNode;
    EXPECT_EQ(keyword::scanSpaceFormNode(row.line, node), row.count);
    expectNode(node, row.expected, "ours");
    keyword::SixFieldNode c = kEarlierNode;
    const int count = std::sscanf(row.line, "%d%lf%lf%lf", &c.number, &c.x, &c.y, &c.z);
    EXPECT_EQ(countOf(count), row.count) << "sscanf";
    expectNode(c, node, "sscanf");
  }
}

// ---------------------------------------------------------------------------
// Writers
// ---------------------------------------------------------------------------

TEST(KeywordCards, Writers) {
  EXPECT_EQ(testfiles::written([](TextWriter& out) { keyword::writeNodeCard(out, 12, 0.5, -1.25, 3); }),
            "12,0.500000,-1.250000,3.000000\n");
  // The coordinates have six decimals, so -1e-7 rounds to zero but keeps its minus sign, as does
  // -0.0. The node number is the smallest int, whose positive counterpart does not fit an int.
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeNodeCard(out, -2147483647 - 1, -0.0, -1e-7, 1234.5678);
            }),
            "-2147483648,-0.000000,-0.000000,1234.567800\n");
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeShellCard(out, keyword::ShellCard{1, 2, {3, 4, 5, 6}});
            }),
            "       1       2       3       4       5       6\n");
  // A value that needs all eight columns touches the field before it.
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeShellCard(out, keyword::ShellCard{123456789, -1234567, {12345678, 0,
                                                                                   -1, 7}});
            }),
            "123456789-123456712345678       0      -1       7\n");
  EXPECT_EQ(keyword::thicknessLine(2.5),
            "      2.50000000      2.50000000      2.50000000      2.50000000\n");
  // Each value takes 17 characters, one more than its column: a sign, seven digits, the point and
  // eight decimals. It is written whole, not cut, and pushes the next one along.
  EXPECT_EQ(keyword::thicknessLine(-1234567.123456789),
            "-1234567.12345679-1234567.12345679-1234567.12345679-1234567.12345679\n");
  // A new shell's two lines: the card of a found card with other first
  // columns, its node columns taken as text or written from their values,
  // and its thickness line, at the common sizes and past them.
  const std::string wideThickness = keyword::thicknessLine(-1234567.123456789);
  const std::string columns = "       3       4       5       6";
  // The three texts are 16, 17 and 0 characters long: the usual two columns, one character more,
  // and nothing.
  for (const std::string_view first : {"       1       2", "123456789       2", ""}) {
    for (const std::string_view nodeColumns : {std::string_view(columns), std::string_view()}) {
      for (const std::string& thickness : {keyword::thicknessLine(2.5), wideThickness}) {
        // The 9s must not appear in the output, since the number and part come from the text in
        // first. Nodes 3 to 6 print as the same text as columns, so the expected line is the same
        // whether the nodes are given as text or as values.
        const keyword::FoundShellCard found{keyword::ShellCard{9, 9, {3, 4, 5, 6}}, nodeColumns};
        EXPECT_EQ(testfiles::written([&](TextWriter& out) {
                    keyword::writeShellAndThickness(out, first, found, thickness);
                  }),
                  std::string(first) + columns + "\n" + thickness);
      }
    }
  }
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeSolidCard(out,
                                      keyword::SolidCard{1, 1, {2, 3, 4, 5, 6, 7, 8, 9}});
            }),
            "1,1,2,3,4,5,6,7,8,9\n");
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeSolidCard(
                  out, keyword::SolidCard{2147483647, -1, {0, -2147483647 - 1, 5, 5, 5, 5, 5, 5}});
            }),
            "2147483647,-1,0,-2147483648,5,5,5,5,5,5\n");
  // Repeated nodes, equal values apart and a node equal to the part number.
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeSolidCard(
                  out, keyword::SolidCard{7, 7, {7, 6, 5, 5, 107, 106, 105, 105}});
            }),
            "7,7,7,6,5,5,107,106,105,105\n");
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeSolidCard(
                  out, keyword::SolidCard{1, 2, {-2147483647 - 1, -2147483647 - 1, 3, -2147483647 - 1,
                                                 12, 12, 3, 3}});
            }),
            "1,2,-2147483648,-2147483648,3,-2147483648,12,12,3,3\n");
  // Around the eight-digit words: 10^7 and 10^8, with and without a sign.
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              // 9999999 has seven digits and 10000000 eight, while 100000000 is the first number
              // with nine. Each appears with both signs, so a slip at a change of width shows in
              // the digits or the sign.
              keyword::writeSolidCard(out, keyword::SolidCard{9999999, 10000000, {99999999, 100000000,
                                      -9999999, -10000000, -99999999, -100000000, 0, -1}});
            }),
            "9999999,10000000,99999999,100000000,-9999999,-10000000,-99999999,-100000000,0,-1\n");
  // -9999999 just fills its eight columns and -10000000 needs nine, so the last column moves right
  // by one.
  EXPECT_EQ(testfiles::written([](TextWriter& out) {
              keyword::writeShellCard(out, keyword::ShellCard{9999999, 10000000, {99999999, -9999999,
                                                                                  -10000000, 0}});
            }),
            " 99999991000000099999999-9999999-10000000       0\n");
}

// A card written by a writer reads back with its scan.
TEST(KeywordCards, WrittenCardsScanBack) {
  const keyword::ShellCard shell{7, 3, {10, 11, 12, -13}};
  keyword::ShellCard shellBack;
  EXPECT_EQ(keyword::scanShellCard(testfiles::written([&](TextWriter& out) {
                                     keyword::writeShellCard(out, shell);
                                   }),
                                   shellBack),
            6);
  // The last field is the telling one: had two columns run together, every later node would have
  // moved up and this one would not be -13.
  EXPECT_EQ(shellBack.nodes[3], -13);
  const keyword::SolidCard solid{5, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
  keyword::SolidCard solidBack;
  EXPECT_EQ(keyword::scanSolidCard(
                testfiles::written([&](TextWriter& out) { keyword::writeSolidCard(out, solid); }), solidBack),
            19);
  EXPECT_EQ(valuesOf(solidBack), valuesOf(solid));
  // The coordinates written below are exact both in binary and with six decimals, so they come
  // back without any rounding and can be compared for equality.
  double xyz[3] = {0, 0, 0};
  EXPECT_EQ(keyword::scanNodeCoordinates(
                testfiles::written([](TextWriter& out) { keyword::writeNodeCard(out, 3, -0.25, 1.5, -2); }),
                xyz),
            3);
  EXPECT_EQ(xyz[0], -0.25);
  EXPECT_EQ(xyz[1], 1.5);
  EXPECT_EQ(xyz[2], -2);
}

}  // namespace
