// Index lists as text, and the numbers the reader hands out for them.
#include "shared/formats/IndexListReader.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ListRun {
  int status = 0;
  std::vector<int> numbers;  // up to and including the first 0
  std::string printed;
};

ListRun readList(const std::string& text) {
  ListRun run;
  std::FILE* file = testfiles::fileWith(text);
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return run;
  IndexListReader list;
  testing::internal::CaptureStdout();
  run.status = list.open(file, "list.nodes");
  std::fflush(stdout);
  run.printed = testing::internal::GetCapturedStdout();
  for (int i = 0; i < 100; ++i) {
    run.numbers.push_back(list.next());
    if (run.numbers.back() == 0) break;
  }
  std::fclose(file);
  return run;
}

const char* const kNoFirstLine = "Failed to read first line of fnodes file\n";
const char* const kNoNumericLine = "Reached end of fnodes file before finding a node\n";

struct Row {
  const char* what;
  std::string text;
  int status;
  std::vector<int> numbers;
  const char* printed;
};

const std::vector<Row> kRows = {
    {"a header line is skipped, ranges expand", "SHELLS\n1-4 7\n", 0, {1, 2, 3, 4, 7, 0}, ""},
    {"a number on a leading word line is not selected", "list 12\n3\n", 0, {3, 0}, ""},
    {"the same line after the first numeric line contributes", "3\nlist 12\n", 0, {3, 12, 0}, ""},
    {"0 in the list ends the selection", "10 0 11\n", 0, {10, 0}, ""},
    {"any one character separates a range", "5.8\n", 0, {5, 6, 7, 8, 0}, ""},
    {"a range from a negative number passes 0", "-2-1\n", 0, {-2, -1, 0}, ""},
    {"nothing is sorted, merged or de-duplicated", "3 3 1-2\n", 0, {3, 3, 1, 2, 0}, ""},
    {"token forms", "12, 12- 5:8 5,8 5-8abc -3 abc $ - , 20\n", 0,
     {12, 12, 5, 6, 7, 8, 5, 6, 7, 8, 5, 6, 7, 8, -3, 20, 0}, ""},
    {"a descending range is its first number alone", "9-4 2\n", 0, {9, 2, 0}, ""},
    {"long tokens are read whole", "0000000000000000000000000007-00000000000000000000009xyz\n", 0,
     {7, 8, 9, 0}, ""},
    {"a number beyond 32 bits does not scan", "1 99999999999 4 5-99999999999 6\n", 0, {1, 4, 5, 6, 0}, ""},
    {"a line starting with a number beyond 32 bits is a leading line", "99999999999 4\n6\n", 0, {6, 0}, ""},
    {"a range up to the largest integer ends there",
     "2147483646-2147483647 1\n", 0, {2147483646, 2147483647, 1, 0}, ""},
    {"a range from the smallest integer",
     "-2147483648--2147483647 1\n", 0, {-2147483647 - 1, -2147483647, 1, 0}, ""},
    {"CR LF line ends", "header\r\n1\r\n2-3\r\n", 0, {1, 2, 3, 0}, ""},
    {"no final line end", "header\n4 5", 0, {4, 5, 0}, ""},
    {"blank lines and a signed number after blanks", "\n\n  \n  +5 -7\n", 0, {5, -7, 0}, ""},
    {"a sign apart from its digits is no number", "- 5\n6\n", 0, {6, 0}, ""},
    {"a line break separates tokens", "1-\n3\n", 0, {1, 3, 0}, ""},
    {"tabs separate tokens", "\t1\t2-3\t\n", 0, {1, 2, 3, 0}, ""},
    {"a very long leading line is skipped whole", std::string(5000, 'x') + " 12\n8\n", 0, {8, 0}, ""},
    {"a very long numeric line", "1 " + std::string(5000, ' ') + "2\n", 0, {1, 2, 0}, ""},
    {"lines of one number from one digit to nine, zeros before them",
     "1\n12\n123\n1234\n12345\n123456\n1234567\n12345678\n123456789\n007\n00000009\n", 0,
     {1, 12, 123, 1234, 12345, 123456, 1234567, 12345678, 123456789, 7, 9, 0}, ""},
    {"lines of one number near 10^8 and 2^31", "99999999\n100000000\n2147483647\n2147483648\n5\n",
     0, {99999999, 100000000, 2147483647, 5, 0}, ""},
    {"a line of one number and something more",
     "1\n+2\n-3\n 4\n\t5\n6 \n7\t\n8\r\n9-10\n11x\n12\n", 0,
     {1, 2, -3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, ""},
    {"a plain line after a line of two tokens", "1 2\n3\n4 \n5\n6", 0, {1, 2, 3, 4, 5, 6, 0}, ""},
    {"only comment lines", "$ shells\n$ none\n", -2, {0}, kNoNumericLine},
    {"one empty line", "\n", -2, {0}, kNoNumericLine},
    {"an empty file", "", -1, {0}, kNoFirstLine},
};

TEST(IndexListReader, ListsYieldTheirNumbers) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    ListRun run = readList(row.text);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.numbers, row.numbers);
    EXPECT_EQ(run.printed, row.printed);
  }
}

// The first and last number of each range of a list, each range taken
// whole after its first number, up to the first 0.
std::vector<std::pair<int, int>> rangesOf(const std::string& text) {
  std::vector<std::pair<int, int>> ranges;
  std::FILE* file = testfiles::fileWith(text);
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return ranges;
  IndexListReader list;
  testing::internal::CaptureStdout();
  list.open(file, "list.nodes");
  testing::internal::GetCapturedStdout();
  for (int first = list.next(); first != 0; first = list.next()) {
    ranges.emplace_back(first, list.takeRestOfRange());
  }
  std::fclose(file);
  return ranges;
}

// Taking each range whole after its first number gives the same numbers as
// next() handing them out one by one, and a range of two billion numbers
// costs one step.
TEST(IndexListReader, RangesTakenWholeGiveTheSameNumbers) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    std::vector<int> numbers;
    for (const auto& [first, last] : rangesOf(row.text)) {
      for (long long number = first; number <= last; ++number) {
        numbers.push_back(static_cast<int>(number));
      }
    }
    numbers.push_back(0);
    EXPECT_EQ(numbers, row.numbers);
  }
  std::FILE* file = testfiles::fileWith("1-2147483647 -5-9 4\n");
  ASSERT_NE(file, nullptr);
  IndexListReader list;
  ASSERT_EQ(list.open(file, "list.nodes"), 0);
  std::vector<std::pair<int, int>> runs;
  for (int first = list.next(); first != 0; first = list.next()) {
    runs.emplace_back(first, list.takeRestOfRange());
  }
  EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, 2147483647}, {-5, -1}}));
  std::fclose(file);
}

// The list with a blank before every line end, which leaves the tokens as
// they were but no line of one plain number: read by the token scan alone.
std::string blankBeforeLineEnds(const std::string& text) {
  std::string blanked;
  for (const char ch : text) blanked += ch == '\n' ? std::string(" \n") : std::string(1, ch);
  return blanked;
}

// A line of one plain number is read in place, without the token scan: the
// same ranges as the token scan reads, on the table above and on long
// random lists (across the reader's blocks) of lines that are mostly one
// number, some of them with a sign, zeros, a blank or tab, a CR, a range,
// a second token or nine digits and more; the last line without a line end.
TEST(IndexListReader, PlainLinesReadAsTokens) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(rangesOf(row.text), rangesOf(blankBeforeLineEnds(row.text)));
  }
  std::mt19937 random(7331);
  const char* const extras[] = {"+", "-", "0", "000", " ", "\t", "\r", "-9", ":12", " 4", "x",
                                "123", "99999999"};
  for (int list = 0; list < 8; ++list) {
    std::string text = "shells\n";
    while (text.size() < 150000) {
      std::string line = std::to_string(1 + (random() % 99999999 >> random() % 27));
      if (random() % 4 == 0) {
        const std::string extra = extras[random() % (sizeof extras / sizeof extras[0])];
        line = random() % 2 == 0 ? extra + line : line + extra;
      }
      text += line + "\n";
    }
    if (list % 2 == 1) text.pop_back();
    const std::vector<std::pair<int, int>> ranges = rangesOf(text);
    EXPECT_GT(ranges.size(), 10000U);
    EXPECT_EQ(ranges, rangesOf(blankBeforeLineEnds(text)));
  }
}

TEST(IndexListReader, StaysAtZeroAfterTheEndOfTheFile) {
  std::FILE* file = testfiles::scratchFile();
  ASSERT_NE(file, nullptr);
  std::fputs("2-3\n", file);
  std::rewind(file);
  IndexListReader list;
  EXPECT_EQ(list.open(file, "list.nodes"), 0);
  EXPECT_EQ(list.file, file);
  EXPECT_EQ(list.next(), 2);
  EXPECT_EQ(list.current, 2);
  EXPECT_EQ(list.rangeEnd, 3);
  EXPECT_EQ(list.next(), 3);
  EXPECT_EQ(list.next(), 0);
  EXPECT_EQ(list.next(), 0);
  EXPECT_EQ(list.current, 0);
  std::fclose(file);
}

TEST(IndexListReader, ReadsListsLongerThanItsBlock) {
  std::string text = "numbers\n";
  for (int i = 1; i <= 100000; ++i) text += std::to_string(i) + (i % 10 == 0 ? "\n" : " ");
  std::FILE* file = testfiles::scratchFile();
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  IndexListReader list;
  ASSERT_EQ(list.open(file, "list.nodes"), 0);
  int expected = 1;
  for (int number = list.next(); number != 0; number = list.next()) {
    ASSERT_EQ(number, expected);
    ++expected;
  }
  EXPECT_EQ(expected, 100001);
  std::fclose(file);
}

}  // namespace
