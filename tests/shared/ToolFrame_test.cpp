// Numeric option values as the option scan reads them: leniently, but never
// a decimal comma taken for the whole number before it.
#include "shared/frame/ToolFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The scan hands an invalid value to the usage callback, which ends the
// program; this one counts the calls instead, so the scan returns.
int usageCalls = 0;
void countUsage() { ++usageCalls; }

struct ValueRow {
  const char* text;
  bool taken;
  double value;  // the value read, when taken
};

// Scans "prog NAME TEXT" with `option` and checks the outcome of each row:
// a taken value is stored and nothing is printed; an invalid one leaves the
// target as it was and prints the option's message before the usage text.
template <typename Value, typename MakeOption>
void checkValues(const std::vector<ValueRow>& rows, MakeOption makeOption) {
  for (const ValueRow& row : rows) {
    SCOPED_TRACE(std::string("value \"") + row.text + "\"");
    std::string program = "prog", name = "-x", text = row.text;
    char* argv[] = {program.data(), name.data(), text.data()};
    Value value = -7;  // not a value of any row
    usageCalls = 0;
    testing::internal::CaptureStdout();
    scanOptions(3, argv, 1, {makeOption(value)}, countUsage);
    const std::string printed = testing::internal::GetCapturedStdout();
    if (row.taken) {
      EXPECT_EQ(value, static_cast<Value>(row.value));
      EXPECT_EQ(usageCalls, 0);
      EXPECT_EQ(printed, "");
    } else {
      EXPECT_EQ(value, -7);
      EXPECT_EQ(usageCalls, 1);
      EXPECT_EQ(printed, "invalid value\n");
    }
  }
}

TEST(OptionValues, IntegersReadLenientlyButNotBeforeADecimalComma) {
  checkValues<int>(
      {
          {"12", true, 12},
          {"12abc", true, 12},  // the number before other text
          {"2.9", true, 2},     // a decimal point ends the integer
          {" -4", true, -4},    // blanks before it
          {"3,", true, 3},      // a comma with no digit after it
          {"3,x", true, 3},
          {"1,,5", true, 1},
          {"1,5", false, 0},  // a decimal comma
          {"0,3", false, 0},
          {"5,0", false, 0},
          {"-2,5", false, 0},
          {"2147483647,0", false, 0},
          {"abc", false, 0},
          {",5", false, 0},          // no number at all
          {"2147483648", false, 0},  // beyond 32 bits
      },
      [](int& value) { return intOption("-x", value, nullptr, "invalid value\n"); });
}

TEST(OptionValues, RealsReadLenientlyButNotBeforeADecimalComma) {
  checkValues<double>(
      {
          {"0.3", true, 0.3},
          {"0.5abc", true, 0.5},
          {"1e2", true, 100},
          {"3,", true, 3},
          {"3,x", true, 3},
          {"1.5,", true, 1.5},
          {"0,3", false, 0},  // a decimal comma
          {"0,05", false, 0},
          {"5,0", false, 0},
          {"-0,5", false, 0},
          {"1.5,25", false, 0},
          {"1e2,5", false, 0},
          {"abc", false, 0},
          {",5", false, 0},
      },
      [](double& value) { return realOption("-x", value, nullptr, 8, "invalid value\n"); });
}

}  // namespace
