// The first columns of cards numbered one after another, against the C
// library's "%8lld%8d" of each number in turn.
#include "shared/formats/CardNumbering.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string printed(long long number, int part) {
  char text[64];
  std::snprintf(text, sizeof text, "%8lld%8d", number, part);
  return text;
}

// `steps` cards from `first` on: each step's text is what the C library
// writes for its number.
void expectStepsLikeC(long long first, int part, int steps) {
  SCOPED_TRACE(std::to_string(first) + ", part " + std::to_string(part));
  CardNumbering numbering(first, part);
  for (long long number = first; number < first + steps; ++number) {
    ASSERT_EQ(numbering.number(), number);
    ASSERT_EQ(numbering.columns(), printed(number, part)) << "number " << number;
    numbering.next();
  }
}

// Starts below each carry that widens the number (9, 99, ... 10^8 - 1, past
// which eight columns no longer hold it), below zero (where a step shortens
// the number or takes its sign away), up to the 32-bit range and past it,
// with parts of every width and sign.
TEST(CardNumbering, StepsWriteWhatTheCLibraryWrites) {
  const long long firsts[] = {-12,           -1,        0,        1,        7,         95,
                              9995,          999990,    9999995,  99999990, 123456789, 1999999995,
                              INT_MAX - 3LL, -10000005, -9999995, INT_MIN};
  const int parts[] = {3, 0, -7, 12345678, 123456789, INT_MIN};
  for (const long long first : firsts) {
    for (const int part : parts) expectStepsLikeC(first, part, 30);
  }
}

TEST(CardNumbering, RandomStartsAndRuns) {
  std::mt19937 random(1207);
  for (int round = 0; round < 2000; ++round) {
    const long long first = static_cast<long long>(random() % 200000000) - 100000000;
    expectStepsLikeC(first >> (random() % 28), static_cast<int>(random() % 2000) - 1000,
                     static_cast<int>(random() % 300));
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
