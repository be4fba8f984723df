// The printf conversions against the results of glibc's snprintf recorded in
// tests/shared/data (print-reals.tsv, print-integers.tsv), on every platform.
#include "shared/numbers/CPrint.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/RecordedTables.h"

namespace {

TEST(CPrint, MatchesRecordedSnprintfResults) {
  tables::expectRecordedRows(tables::printTables(), tables::ours());
}

// The widened exponent written out, for a reader of the expected texts.
TEST(CPrint, ExponentsHaveThreeDigits) {
  struct Row {
    double value;
    int precision;
    int width;
    bool upper;
    const char* text;
  };
  const Row rows[] = {
      {1.5, 6, 0, false, "1.500000e+000"},
      {-0.00025, 6, 10, false, "-2.500000e-004"},
      {0.0, 6, 15, false, "  0.000000e+000"},
      {1e100, 6, 0, false, "1.000000e+100"},
      {4.9e-324, 6, 0, false, "4.940656e-324"},
      {123.456, 12, 20, true, " 1.234560000000E+002"},
      {-123.456, 12, 20, true, "-1.234560000000E+002"},
      {1.0, 12, 21, true, "  1.000000000000E+000"},
      {-std::numeric_limits<double>::infinity(), 12, 20, true, "                -INF"},
      {-std::numeric_limits<double>::quiet_NaN(), 6, 10, false, "      -nan"},
  };
  for (const Row& row : rows) {
    std::string out;
    cprint::e(out, row.value, row.precision, row.width, row.upper);
    EXPECT_EQ(out, row.text);
  }
}

}  // namespace
