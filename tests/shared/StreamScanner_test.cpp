// Tokens read across line ends: each that the real conversion takes whole,
// in order, up to the first it does not take whole, which stays unread.
#include "shared/StreamScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/FileGuard.h"
#include "shared/LineReader.h"
#include "tests/support/TestFiles.h"

namespace {

// One text with the tokens expected from it. The test drains the numbers first and then makes a
// single "%s" read, so stop also shows where the scanner was left.
struct Row {
  const char* what;
  std::string text;
  // Spellings, not values: "007" and "1.0E+00" must come back character for character.
  std::vector<std::string> numbers;
  const char* stop;  // the token read next with "%s", or null at the end
};

const Row kRows[] = {
    {"blanks, tabs and line ends of both kinds between tokens",
     "1 2\t3\n\n  4\r\n5",
     {"1", "2", "3", "4", "5"},
     nullptr},
    {"notations that the conversion reads whole",
     "-0.57735027 1e-05 +.5\n1.0E+00 0x1A -INF\nnan 007 -0 infinity 0x1p-3\n",
     {"-0.57735027", "1e-05", "+.5", "1.0E+00", "0x1A", "-INF", "nan", "007", "-0", "infinity",
      "0x1p-3"},
     nullptr},
    {"an exponent without digits is read with the number",
     "1e+ 2.5E-\n3",
     {"1e+", "2.5E-", "3"},
     nullptr},
    {"a token read in part ends the numbers",
     "0 0 1\n0 0 1f 1 0 0\n",
     {"0", "0", "1", "0", "0"},
     "1f"},
    {"a word ends the numbers", "1 2\nSCALARS s float\n3\n", {"1", "2"}, "SCALARS"},
    {"a word of the conversion's letters that it does not read whole",
     "nan(1) infinit",
     {},
     "nan(1)"},
    {"no number at the start", "x 1 2 3", {}, "x"},
    {"only white space", " \n\t\r\n", {}, nullptr},
    {"nothing", "", {}, nullptr},
};

// Sizes 1, 2 and 5 are shorter than many tokens, such as the 11 characters of "-0.57735027", while
// the last exceeds every text in kRows.
const std::size_t kBlockSizes[] = {1, 2, 5, std::size_t{1} << 20};

TEST(StreamScanner, NumberTokensUpToTheFirstThatIsNoWholeNumber) {
  for (const Row& row : kRows) {
    for (std::size_t blockSize : kBlockSizes) {
      SCOPED_TRACE(std::string(row.what) + ", block size " + std::to_string(blockSize));
      FileGuard file(testfiles::fileWith(row.text));
      ASSERT_NE(file.get(), nullptr);
      LineReader lines(file.get(), "normals.vtk", blockSize);
      StreamScanner scanner(lines);
      std::vector<std::string> numbers;
      // The view is copied into numbers before the next call reuses it.
      std::string_view token;
      while (scanner.numberToken(token)) numbers.emplace_back(token);
      EXPECT_EQ(numbers, row.numbers);
      // A refused token must not be consumed in part: after "0 0 1\n0 0 1f" the five numbers are
      // followed by "1f", not "f".
      if (row.stop == nullptr) {
        EXPECT_FALSE(scanner.s(token));
      } else {
        // An assertion, since token holds nothing worth comparing if this read fails.
        ASSERT_TRUE(scanner.s(token));
        EXPECT_EQ(token, row.stop);
      }
    }
  }
}

}  // namespace
