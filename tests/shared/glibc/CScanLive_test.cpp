// The scanner against glibc's sscanf on the same text, run live.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shared/numbers/CScan.h"
#include "tests/shared/glibc/LibcConversions.h"
#include "tests/support/ConversionSamples.h"
#include "tests/support/Escaped.h"

namespace {

using scansteps::Kind;

std::string shown(const std::string& text) { return "\"" + escaping::escaped(text) + "\""; }

void expectSameAsSscanf(const std::vector<samples::FormatRows>& rows) {
  const tables::Conversions ours = tables::ours();
  const tables::Conversions libc = libc::conversions();
  for (const samples::FormatRows& row : rows) {
    for (const std::string& text : row.texts) {
      EXPECT_EQ(ours.scan(row.format, text), libc.scan(row.format, text))
          << row.format << " on " << shown(text);
    }
  }
}

TEST(CScanLive, SingleConversionsMatchSscanf) { expectSameAsSscanf(samples::singleConversions()); }

TEST(CScanLive, FormatsMatchSscanf) { expectSameAsSscanf(samples::formats()); }

// The one format that fills every target of the shell card straight from
// sscanf: its count and the values, later ones kept where the scan stops.
TEST(CScanLive, PartialScanKeepsLaterValues) {
  const char* const texts[] = {"1 2 3 x 5 6", "1 2 3 4 5 6", "", "7"};
  for (const char* text : texts) {
    int c[6] = {-1, -2, -3, -4, -5, -6};
    int count = std::sscanf(text, "%d%d%d%d%d%d", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    if (count < 0) count = 0;
    int ours[6] = {-1, -2, -3, -4, -5, -6};
    CScan scan(text);
    int ourCount = 0;
    while (ourCount < 6 && scan.d(ours[ourCount])) ++ourCount;
    EXPECT_EQ(ourCount, count) << text;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ours[i], c[i]) << text << " field " << i;
  }
}

// onlySpaceLeft() is where sscanf answers EOF for the next number.
TEST(CScanLive, OnlySpaceLeftIsWhereSscanfReportsEnd) {
  const tables::Conversions ours = tables::ours();
  const tables::Conversions libc = libc::conversions();
  for (const std::string& text : samples::endTexts()) {
    EXPECT_EQ(ours.endOfInput(text), libc.endOfInput(text)) << shown(text);
  }
}

// Scans of many random texts by ours and by sscanf: every difference is
// counted, and the first 20 are shown.
struct RandomScans {
  const tables::Conversions ours = tables::ours();
  const tables::Conversions libc = libc::conversions();
  int mismatches = 0;

  // Compares our scan of `text` with sscanf's, and returns sscanf's.
  auto compare(const char* format, const std::string& text) {
    const auto expected = libc.scan(format, text);
    const auto got = ours.scan(format, text);
    if (got != expected && ++mismatches <= 20) {
      ADD_FAILURE() << format << " on " << shown(text) << ": ours " << got[0] << ", sscanf "
                    << expected[0];
    }
    return expected;
  }
};

TEST(CScanLive, RandomTextsMatchSscanf) {
  RandomScans scans;
  samples::RandomTexts texts;
  int rangeFailures = 0;
  for (int i = 0; i < 60000; ++i) {
    const std::string text = texts.next();
    for (const char* format : samples::kRandomTextFormats) {
      const auto expected = scans.compare(format, text);
      if (std::string(format) == "%d" && !expected[0].ok && libc::sscanfStep({Kind::d}, text).ok) {
        ++rangeFailures;
      }
    }
  }
  EXPECT_EQ(scans.mismatches, 0);
  // The texts do reach numbers beyond 32 bits.
  EXPECT_GT(rangeFailures, 100);
}

// Plain decimal numbers, which take the scanner's exact fast path where it
// can decide, and ties between floats or doubles, where it must not.
TEST(CScanLive, RandomDecimalsMatchSscanf) {
  RandomScans scans;
  samples::RandomDecimals decimals;
  for (int i = 0; i < 500000 / samples::kLiveSampleDivisor; ++i) {
    const std::string text = decimals.next();
    for (const char* format : samples::kRandomDecimalFormats) scans.compare(format, text);
  }
  EXPECT_EQ(scans.mismatches, 0);
}

}  // namespace
