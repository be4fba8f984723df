// Numbers counted up one at a time, and numbers that jump, against the C
// library's "%*lld" of each number followed by the tail: the first columns
// of new shell cards ("%8lld%8d" and its I10 and long widths) and the
// element numbers of "%lld".
#include "shared/numbers/CountingText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string printed(long long number, int width, const std::string& tail) {
  char text[64];
  std::snprintf(text, sizeof text, "%*lld", width, number);
  return text + tail;
}

std::string partColumns(int part, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%*d", width, part);
  return text;
}

// `steps` numbers from `first` on, each one above the last.
void expectStepsLikeC(long long first, int width, const std::string& tail, int steps) {
  SCOPED_TRACE(std::to_string(first) + ", width " + std::to_string(width) + ", tail '" + tail +
               "'");
  CountingText counting(width, tail);
  for (long long number = first; number < first + steps; ++number) {
    ASSERT_EQ(counting.of(number), printed(number, width, tail)) << "number " << number;
  }
}

// Starts below each carry that widens the number (9, 99, ... 10^8 - 1, past
// which eight columns no longer hold it), below zero (where a step shortens
// the number or takes its sign away), up to the 32-bit range and past it,
// with parts of every width and sign after them.
TEST(CountingText, StepsWriteWhatTheCLibraryWrites) {
  const long long firsts[] = {-12,           -1,        0,        1,        7,         95,
                              9995,          999990,    9999995,  99999990, 123456789, 1999999995,
                              INT_MAX - 3LL, -10000005, -9999995, INT_MIN,  LLONG_MAX - 40};
  const int parts[] = {3, 0, -7, 12345678, 123456789, INT_MIN};
  for (const int width : {0, 8, 10, 20}) {
    for (const long long first : firsts) {
      expectStepsLikeC(first, width, "", 3);
      for (const int part : parts) expectStepsLikeC(first, width, partColumns(part, width), 30);
    }
  }
}

TEST(CountingText, RandomStartsAndRuns) {
  std::mt19937 random(1207);
  for (int round = 0; round < 2000; ++round) {
    const long long first = static_cast<long long>(random() % 200000000) - 100000000;
    const int width = static_cast<int>(random() % 3) * 8;
    expectStepsLikeC(first >> (random() % 28), width,
                     partColumns(static_cast<int>(random() % 2000) - 1000, width),
                     static_cast<int>(random() % 300));
    if (testing::Test::HasFailure()) return;
  }
}

// A number that is not one above the last is formatted anew, also one that
// ends in the digit the last one would have raised to.
TEST(CountingText, NumbersThatJump) {
  CountingText counting(8, "       5");
  const long long numbers[] = {5,  6, 17, 8, 9,  10, 10, 11,        9,        -3,
                               -2, 0, 1,  21, 22, 19, 2, LLONG_MAX, LLONG_MIN, LLONG_MIN + 1};
  for (const long long number : numbers) {
    ASSERT_EQ(counting.of(number), printed(number, 8, "       5")) << "number " << number;
  }
}

}  // namespace
