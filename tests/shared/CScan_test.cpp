// The scanner's conversions against the results of glibc's sscanf recorded
// in tests/shared/data (scan.tsv, scan-end.tsv), on every platform.
#include "shared/numbers/CScan.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/RecordedTables.h"

namespace {

using scansteps::kIntSentinel;

TEST(CScan, MatchesRecordedSscanfResults) {
  tables::expectRecordedRows(tables::scanTables(), tables::ours());
}

// Rows of the "%e" samples that only a single rounding gets right: read as
// a double and then rounded to a float they come out differently (both
// readings are checked against the recorded results above).
TEST(CScan, FloatRowsNeedOneRounding) {
  const char* const rows[] = {"1.00000005960464477539062500001", "1.00000017881393432617187499999",
                              "8831504532083031e11", "5264040683159580e19"};
  for (const char* row : rows) {
    double asDouble = 0;
    float asFloat = 0;
    ASSERT_TRUE(CScan(row).lf(asDouble)) << row;
    ASSERT_TRUE(CScan(row).e(asFloat)) << row;
    EXPECT_NE(static_cast<float>(asDouble), asFloat) << row;
  }
}

// ---------------------------------------------------------------------------
// Where the scanner differs from the C library on purpose.
// ---------------------------------------------------------------------------

// "%d" fails on a number that does not fit 32 bits (sscanf wraps it).
TEST(CScan, IntegersOutside32BitsFail) {
  const char* const texts[] = {
      "2147483648",  "+2147483648",          "-2147483649",           "00002147483648",
      " 4294967296", "99999999999999999999", "-99999999999999999999", "18446744073709551617",
      "2147483650",  "12345678901",          "   +2147483648",        "-000000002147483649",
      "99999999999"};
  for (const char* text : texts) {
    int value = kIntSentinel;
    CScan scan(text);
    EXPECT_FALSE(scan.d(value)) << text;
    EXPECT_EQ(value, kIntSentinel) << text;
    EXPECT_EQ(scan.position(), 0u) << text;
    EXPECT_FALSE(scan.skipD()) << text;
    EXPECT_EQ(scan.position(), 0u) << text;
  }
}

// A NUL byte is an ordinary character, and the text ends where the view
// ends, not at a NUL.
TEST(CScan, NulBytesAreOrdinaryCharacters) {
  using namespace std::string_literals;
  {
    const std::string text = "12\0 34"s;
    CScan scan(text);
    int value = 0;
    EXPECT_TRUE(scan.d(value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(scan.d(value));  // a NUL is no white space and no digit
    EXPECT_EQ(scan.position(), 2u);
    EXPECT_FALSE(scan.onlySpaceLeft());
    scan.space();
    EXPECT_EQ(scan.position(), 2u);
    char ch = 'x';
    EXPECT_TRUE(scan.c(ch));
    EXPECT_EQ(ch, '\0');
    EXPECT_TRUE(scan.d(value));
    EXPECT_EQ(value, 34);
  }
  {
    const std::string text = " ab\0cd ef"s;
    CScan scan(text);
    std::string_view token;
    EXPECT_TRUE(scan.s(token));
    EXPECT_EQ(token, "ab\0cd"s);
    EXPECT_EQ(scan.rest(), " ef");
  }
  {
    const std::string text = "1.5\0e3"s;
    CScan scan(text);
    double value = 0;
    EXPECT_TRUE(scan.lf(value));
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(scan.position(), 3u);
  }
  {
    // Only the first four characters belong to the text.
    const std::string buffer = "1.5e3 and more";
    CScan scan(std::string_view(buffer).substr(0, 4));
    double value = 0;
    EXPECT_TRUE(scan.lf(value));
    EXPECT_EQ(value, 1.5);  // "1.5e" as sscanf reads it
    EXPECT_EQ(scan.position(), 4u);
    EXPECT_TRUE(scan.onlySpaceLeft());
    EXPECT_FALSE(scan.skipC());
  }
  {
    const std::string buffer = "123456";
    CScan scan(std::string_view(buffer).substr(0, 3));
    int value = 0;
    EXPECT_TRUE(scan.d(value));
    EXPECT_EQ(value, 123);
  }
}

// The node card separator: a sign stays for the number it begins.
TEST(CScan, SeparatorKeepingSign) {
  struct Row {
    const char* text;
    bool ok;
    std::size_t consumed;
  };
  const Row rows[] = {{",1", true, 1}, {" 1", true, 1}, {"x1", true, 1}, {"-1", true, 0},
                      {"+1", true, 0}, {"", false, 0},  {"\n", true, 1}};
  for (const Row& row : rows) {
    CScan scan(row.text);
    EXPECT_EQ(scan.skipSeparatorKeepingSign(), row.ok) << row.text;
    EXPECT_EQ(scan.position(), row.consumed) << row.text;
  }
  CScan scan("1-2.5+3.5,4.5");
  double xyz[3] = {0, 0, 0};
  ASSERT_TRUE(scan.skipD());
  for (double& value : xyz) {
    ASSERT_TRUE(scan.skipSeparatorKeepingSign());
    ASSERT_TRUE(scan.lf(value));
  }
  EXPECT_EQ(xyz[0], -2.5);
  EXPECT_EQ(xyz[1], 3.5);
  EXPECT_EQ(xyz[2], 4.5);
}

}  // namespace
