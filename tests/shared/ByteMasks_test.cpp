// The characters found 16 at a time against a plain look at each of them.
#include "shared/bits/ByteMasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "tests/support/Escaped.h"

namespace {

// countOf on the text held in memory of its exact size, so that a read past
// its end shows in the sanitizer build.
std::size_t counted(const std::string& text) {
  const std::unique_ptr<char[]> held(new char[text.size() + 1]);
  std::memcpy(held.get(), text.data(), text.size());
  return bytemasks::countOf('\n', held.get(), held.get() + text.size());
}

// Texts around the sizes where the count changes its way: below one block
// of 16, at and around 64 (the blocks taken four at a time), and past the
// 255 blocks after which each lane's count is added up before it wraps
// (4080 characters, all of them line ends at worst).
TEST(ByteMasks, CountOfCountsEveryMatch) {
  for (const std::size_t size : {0U, 1U, 15U, 16U, 17U, 63U, 64U, 65U, 79U, 80U, 4079U, 4080U,
                                 4081U, 4095U, 4096U, 4160U, 8161U, 70000U}) {
    std::string blockEnds(size, 'x');
    for (std::size_t at = 15; at < size; at += 16) blockEnds[at] = '\n';
    for (const std::string& text : {std::string(size, '\n'), std::string(size, 'x'), blockEnds,
                                    std::string(size / 2, 'x') + std::string(size / 2, '\n')}) {
      EXPECT_EQ(counted(text), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')))
          << "size " << text.size();
    }
  }
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    std::string text(random() % 700, ' ');
    for (char& ch : text) ch = "\n\n0a \t\r"[random() % 7];
    EXPECT_EQ(counted(text), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')))
        << '"' << escaping::escaped(text) << '"';
  }
}

// Bit i of bitsOf is the test of character i; bitCount counts the bits.
TEST(ByteMasks, Bits64MarksEachCharacterInPlace) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    char text[64];
    for (char& ch : text) ch = "0 9\n/:\t"[random() % 7];
    const std::uint64_t digits = bytemasks::bitsOf(text, bytemasks::digits);
    std::uint64_t expected = 0;
    unsigned count = 0;
    for (unsigned i = 0; i < 64; ++i) {
      if (text[i] >= '0' && text[i] <= '9') {
        expected |= std::uint64_t{1} << i;
        ++count;
      }
    }
    EXPECT_EQ(digits, expected) << '"' << escaping::escaped(std::string(text, 64)) << '"';
    EXPECT_EQ(bytemasks::bitCount(digits), count);
  }
  EXPECT_EQ(bytemasks::bitCount(0), 0U);
  EXPECT_EQ(bytemasks::bitCount(~std::uint64_t{0}), 64U);
}

// within against a plain comparison of unsigned bytes, for every byte and
// ranges at the ends of the byte values, across the signed boundary and of
// widths from one to 255.
TEST(ByteMasks, WithinMarksJustTheBytesOfTheRange) {
  struct Range {
    int first;
    int last;
  };
  const Range ranges[] = {{'0', '9'}, {'\t', '\r'}, {0, 0},     {0, 127},   {0, 254},
                          {1, 255},   {255, 255},   {127, 128}, {128, 255}, {'a', 'a'}};
  for (const Range range : ranges) {
    for (int base = 0; base < 256; base += 16) {
      char chars[16];
      for (int i = 0; i < 16; ++i) chars[i] = static_cast<char>(base + i);
      const std::uint64_t marked = bytemasks::bits(bytemasks::within(
          bytemasks::load(chars), static_cast<char>(range.first), static_cast<char>(range.last)));
      for (int i = 0; i < 16; ++i) {
        const bool inRange = base + i >= range.first && base + i <= range.last;
        EXPECT_EQ((marked >> i & 1U) != 0, inRange)
            << "byte " << base + i << " in " << range.first << ".." << range.last;
      }
    }
  }
}

}  // namespace
