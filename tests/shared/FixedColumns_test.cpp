// Cards in fixed columns read by their columns, and every other line left
// to the scans.
#include "shared/formats/FixedColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/formats/KeywordCards.h"

namespace {

struct Row {
  const char* what;
  const char* line;
  const char* kinds;
  std::size_t required;
  std::vector<std::string> fields;  // empty: no card in fixed columns
  keyword::FieldWidths widths = keyword::kStandardFields;
};

const Row kRows[] = {
    {"numbers that touch",
     "400000011000000220000001\n",
     "iii",
     3,
     {"40000001", "10000002", "20000001"}},
    {"blanks before each number",
     "       1      12 -123456\n",
     "iii",
     3,
     {"       1", "      12", " -123456"}},
    {"CR LF line end", "       1       2\r\n", "ii", 2, {"       1", "       2"}},
    {"no line end, the last field short", "       1      2", "ii", 2, {"       1", "      2"}},
    {"optional fields absent",
     "       1             0.5",
     "irrrii",
     2,
     {"       1", "             0.5"}},
    {"reals that fill their columns touch",
     "       12.3094010350E+00-1.000000000E+00",
     "irr",
     3,
     {"       1", "2.3094010350E+00", "-1.000000000E+00"}},
    {"fewer fields than required", "       1", "ii", 2, {}},
    {"text past the last field", "       1       2       3", "ii", 2, {}},
    {"a comma anywhere", "       1,      2", "ii", 2, {}},
    {"a blank after a number", "1              2", "ii", 2, {}},
    {"a blank field", "               2", "ii", 2, {}},
    {"a tab before a number", "\t      1       2", "ii", 2, {}},
    {"a real in an integer field", "     1.5       2", "ii", 2, {}},
    {"integers of ten columns",
     "1000000001         1",
     "ii",
     2,
     {"1000000001", "         1"},
     {10, 16}},
    {"an integer beyond 32 bits in ten columns", "9999999999         1", "ii", 2, {}, {10, 16}},
    {"an empty line", "\n", "ii", 1, {}},
};

TEST(FixedColumns, FieldsOfCardsInFixedColumns) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    std::string_view fields[6];
    const std::size_t count =
        keyword::columnFields(row.line, row.kinds, row.required, row.widths, fields);
    ASSERT_EQ(count, row.fields.size());
    for (std::size_t field = 0; field < count; ++field) EXPECT_EQ(fields[field], row.fields[field]);
  }
}

TEST(FixedColumns, IntegersOfACard) {
  int values[3] = {7, 7, 7};
  ASSERT_TRUE(
      keyword::columnIntegers("400000011000000220000001\n", 3, keyword::kStandardFields, values));
  EXPECT_EQ(values[0], 40000001);
  EXPECT_EQ(values[1], 10000002);
  EXPECT_EQ(values[2], 20000001);
  int untouched[2] = {7, 7};
  EXPECT_FALSE(keyword::columnIntegers("1 2\n", 2, keyword::kStandardFields, untouched));
  EXPECT_EQ(untouched[0], 7);
  EXPECT_EQ(untouched[1], 7);
}

// The widths of each keyword line of a deck in turn, from the *KEYWORD
// line's options and the section's own mark.
TEST(DeckFormat, WidthsOfEachSection) {
  struct DeckRow {
    const char* what;
    std::vector<const char*> lines;
    keyword::FieldWidths last;  // the widths of the last line's section
  };
  const DeckRow rows[] = {
      {"no options", {"*KEYWORD", "*NODE"}, keyword::kStandardFields},
      {"I10 for the file", {"*KEYWORD I10=Y", "*NODE"}, keyword::kI10Fields},
      {"long for the file, options in any letter case",
       {"*KEYWORD long=y", "*NODE"},
       keyword::kLongFields},
      {"long wins over I10", {"*KEYWORD I10=Y LONG=Y", "*ELEMENT_SHELL"}, keyword::kLongFields},
      {"a section in I10", {"*KEYWORD", "*NODE %"}, keyword::kI10Fields},
      {"a section in long format, CR LF",
       {"*KEYWORD", "*ELEMENT_SOLID +\r\n"},
       keyword::kLongFields},
      {"a standard section in a long file",
       {"*KEYWORD LONG=Y", "*NODE -"},
       keyword::kStandardFields},
      {"the mark needs a blank before it", {"*KEYWORD", "*NODE%"}, keyword::kStandardFields},
      {"a section's mark is its own",
       {"*KEYWORD", "*NODE %", "*ELEMENT_SHELL"},
       keyword::kStandardFields},
  };
  for (const DeckRow& row : rows) {
    SCOPED_TRACE(row.what);
    keyword::DeckFormat format;
    keyword::FieldWidths widths = keyword::kStandardFields;
    for (const char* line : row.lines) widths = format.keywordLine(line);
    EXPECT_EQ(widths.integer, row.last.integer);
    EXPECT_EQ(widths.real, row.last.real);
  }
}

}  // namespace

namespace {

// Whether "%d" of a number fits a field, at the edges of each width.
TEST(FitsColumns, NumbersAtTheEdgesOfTheirFields) {
  struct FitRow {
    long long value;
    std::size_t width;
    bool fits;
  };
  const FitRow rows[] = {
      {99999999, 8, true},
      {100000000, 8, false},
      {-9999999, 8, true},
      {-10000000, 8, false},
      {0, 1, true},
      {9, 1, true},
      {10, 1, false},
      {-1, 1, false},
      {0, 0, false},
      {2147483647, 10, true},
      {-2147483647 - 1, 10, false},
      {-2147483647 - 1, 11, true},
      {9223372036854775807LL, 19, true},
      {-9223372036854775807LL - 1, 19, false},
      {-9223372036854775807LL - 1, 20, true},
  };
  for (const FitRow& row : rows) {
    EXPECT_EQ(keyword::fitsColumns(row.value, row.width), row.fits)
        << row.value << " in " << row.width << " columns";
    // Against the length of its text.
    EXPECT_EQ(std::to_string(row.value).size() <= row.width, row.fits) << row.value;
  }
}

}  // namespace
