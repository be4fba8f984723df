// The printf conversions against glibc's snprintf, run live.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "tests/shared/glibc/LibcConversions.h"
#include "tests/support/ConversionSamples.h"
#include "tests/support/ConversionTables.h"

namespace {

template <typename Value>
std::string shownValue(Value value) {
  if constexpr (std::is_floating_point_v<Value>) {
    return scansteps::valueText(value);
  } else {
    return std::to_string(value);
  }
}

// Returns the number of values on which some conversion differed.
template <typename Value, typename Conversion, typename Print>
int mismatchesOf(const std::vector<Value>& values, const std::vector<Conversion>& conversions,
                 Print print) {
  const tables::Conversions ours = tables::ours();
  const tables::Conversions libc = libc::conversions();
  int mismatches = 0;
  for (const Value value : values) {
    for (const Conversion& conversion : conversions) {
      const std::string expected = print(libc, conversion, value);
      const std::string got = print(ours, conversion, value);
      if (got == expected) continue;
      if (++mismatches <= 20) {
        ADD_FAILURE() << conversion.format << " of " << shownValue(value) << ": expected ["
                      << expected << "] ours [" << got << "]";
      }
    }
  }
  return mismatches;
}

int realMismatches(const std::vector<double>& values) {
  return mismatchesOf(values, tables::realConversions(),
                      [](const tables::Conversions& by, const tables::RealConversion& conversion,
                         double value) { return by.real(conversion, value); });
}

template <typename Integer>
int integerMismatches(const std::vector<Integer>& values, std::vector<const char*> formats) {
  std::vector<tables::IntegerConversion> conversions;
  for (const tables::IntegerConversion& conversion : tables::integerConversions()) {
    for (const char* format : formats) {
      if (std::string(format) == conversion.format) conversions.push_back(conversion);
    }
  }
  return mismatchesOf(values, conversions,
                      [](const tables::Conversions& by, const tables::IntegerConversion& conversion,
                         Integer value) { return by.integer(conversion, value); });
}

TEST(CPrintLive, RealsMatchSnprintf) { EXPECT_EQ(realMismatches(samples::trickyReals()), 0); }

TEST(CPrintLive, RandomRealsMatchSnprintf) {
  EXPECT_EQ(realMismatches(samples::randomReals(20000)), 0);
}

// A third of a million reals at the edges of the roundings, each in every
// conversion: the exact integer path of the exponent and fixed forms, its
// ties and carries, and where it hands over to the general conversion.
TEST(CPrintLive, RoundingRealsMatchSnprintf) {
  EXPECT_EQ(realMismatches(samples::roundingReals(40000 / samples::kLiveSampleDivisor)), 0);
}

TEST(CPrintLive, IntegersMatchSnprintf) {
  EXPECT_EQ(integerMismatches(samples::integers(20000), {"%d", "%8d"}), 0);
}

// "%lld": counts and vertex numbers computed beyond the 32-bit range.
TEST(CPrintLive, WideIntegersMatchSnprintf) {
  EXPECT_EQ(integerMismatches(samples::wideIntegers(20000), {"%lld"}), 0);
}

}  // namespace
