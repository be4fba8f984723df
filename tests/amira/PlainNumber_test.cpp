// Plain numbers against the general "%d" scan (cscan::integer) and print
// (cprint::d) that they stand in for.
#include "amira/PlainNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/numbers/CPrint.h"
#include "shared/numbers/CScan.h"

namespace {

// "%d" of a value through the general printer.
std::string printed(long long value) {
  std::string text;
  cprint::d(text, value);
  return text;
}

struct ScanRow {
  const char* text;
  bool plain;
};

const ScanRow kScanRows[] = {
    {"1", true},
    {"9", true},
    {"10", true},
    {"1 2 3\n", true},
    {"5\r\n", true},
    {"5,6", true},
    {"5x", true},
    {"1234567 ", true},
    {"9999999", true},
    {"9999999\n", true},
    // Eight digits and more, also within the 32-bit range, go to "%d".
    {"10000000", false},
    {"12345678\n", false},
    {"2147483647", false},
    {"0", false},
    {"0\n", false},
    {"01", false},
    {"0000007", false},
    {"+5", false},
    {"-5", false},
    {"", false},
    {" 5", false},
    {"\t5", false},
    {"x5", false},
};

// A plain number is read where "%d" reads the same value and stops at the
// same place; the text after it, and where in a longer text it stands (a
// window of fewer than eight characters is read back from the text's end),
// change nothing.
TEST(PlainNumber, ScansWhatPercentDReads) {
  for (const ScanRow& row : kScanRows) {
    for (const std::string prefix : {"", "xxxxxxxxxx"}) {
      SCOPED_TRACE(std::string("text \"") + row.text + "\" after \"" + prefix + "\"");
      const std::string text = prefix + row.text;
      const char* const begin = text.data();
      const char* const at = begin + prefix.size();
      const char* const end = begin + text.size();
      PlainNumber number;
      const char* const stop = plainnumber::scan(at, begin, end, number);
      EXPECT_EQ(stop != nullptr, row.plain);
      if (stop == nullptr) continue;
      int value = 0;
      EXPECT_EQ(cscan::integer(at, begin, end, value), stop);
      EXPECT_EQ(number.value(), value);
    }
  }
}

// Every value of up to four digits, and those around each power of ten and
// each run of trailing zeros up to the largest plain number.
std::vector<int> plainValues() {
  std::vector<int> values;
  for (int v = 1; v <= 9999; ++v) values.push_back(v);
  for (int power = 10000; power <= 1000000; power *= 10) {
    for (int v : {power - 1, power, power + 1, 2 * power, 5 * power - 1, 9 * power + 1}) {
      values.push_back(v);
    }
  }
  for (int v : {1234560, 1000010, 9999990, 9999998, 9999999}) values.push_back(v);
  return values;
}

// Written from their text, plain numbers give what the general "%d" gives
// of their value and of their value less one, trailing zeros included.
TEST(PlainNumber, WritesWhatPercentDPrints) {
  for (int v : plainValues()) {
    const std::string text = printed(v) + "\n";
    PlainNumber number;
    ASSERT_NE(plainnumber::scan(text.data(), text.data(), text.data() + text.size(), number),
              nullptr)
        << v;
    char room[cprint::room(0, 0)];
    EXPECT_EQ(std::string(room, plainnumber::write(room, number)), printed(v)) << v;
    EXPECT_EQ(std::string(room, plainnumber::writeLessOne(room, number)), printed(v - 1LL)) << v;
  }
}

}  // namespace
