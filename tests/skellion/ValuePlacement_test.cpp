// The fast placement of a normals section's values (placeValues, copyLines)
// against its plain twin writeValues on the same text: the bytes written,
// the values and the open line counted, and where each stopped.
#include "skellion/ValuePlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "skellion/ValueGroups.h"
#include "tests/support/ConversionSamples.h"
#include "tests/support/Escaped.h"
#include "tests/support/TestFiles.h"

namespace {

// What a route wrote, its counts afterwards and where it stopped, as an
// offset into the text.
struct Copy {
  std::string bytes;
  std::int64_t values = 0;
  int inLine = 0;
  std::size_t stop = 0;
};

// The text in memory of its exact size, so that a read past its end shows
// in the sanitizer build.
class HeldText {
public:
  explicit HeldText(const std::string& text) : size_(text.size()), data_(new char[text.size()]) {
    if (size_ > 0) std::memcpy(data_.get(), text.data(), size_);
  }
  std::string_view view() const { return std::string_view(data_.get(), size_); }

private:
  std::size_t size_;
  std::unique_ptr<char[]> data_;
};

// The stream that every copy of these tests is written to in turn.
testfiles::ScratchOutput& scratch() {
  static testfiles::ScratchOutput output;
  return output;
}

// A group that already holds `inLine` values of an output line.
Grouping startingAt(int inLine) {
  Grouping group;
  group.values = inLine;
  group.inLine = inLine;
  return group;
}

// Runs `route` (text, writer, group; returns where it stopped) on the held
// text from a group of `inLine` values.
template <typename Route>
Copy copied(const std::string& text, int inLine, Route route) {
  const HeldText held(text);
  Grouping group = startingAt(inLine);
  const char* stop = nullptr;
  Copy copy;
  copy.bytes = scratch().written([&](TextWriter& out) { stop = route(held.view(), out, group); });
  copy.values = group.values;
  copy.inLine = group.inLine;
  EXPECT_NE(stop, nullptr) << copy.bytes;
  if (stop != nullptr) copy.stop = static_cast<std::size_t>(stop - held.view().data());
  return copy;
}

Copy byWriteValues(const std::string& text, int inLine) {
  return copied(text, inLine, [](std::string_view at, TextWriter& out, Grouping& group) {
    return writeValues(at, out, group, false);
  });
}

// placeValues; when `filled`, on a writer whose buffer is first filled up to
// the room that placeValues reserves, so that the reservation ends where
// the buffer does (a write past it shows in the sanitizer build). The
// filler is taken off the bytes again.
Copy byPlaceValues(const std::string& text, int inLine, bool filled) {
  const std::size_t fill = filled ? TextWriter::kCapacity - text.size() - kPlacementSlack : 0;
  Copy copy = copied(text, inLine, [fill](std::string_view at, TextWriter& out, Grouping& group) {
    char* const filler = out.reserve(fill);
    std::memset(filler, '#', fill);
    out.commit(filler + fill);
    return placeValues(at, out, group);
  });
  EXPECT_EQ(copy.bytes.substr(0, fill), std::string(fill, '#'));
  copy.bytes.erase(0, fill);
  return copy;
}

// The bytes of a copy against those expected, a difference shown at the
// first place where they part (the texts may be long).
void expectSameBytes(const std::string& got, const std::string& expected) {
  if (got == expected) return;
  std::size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  const std::size_t from = at < 20 ? 0 : at - 20;
  ADD_FAILURE() << "the bytes part at " << at << " (" << got.size() << " written, "
                << expected.size() << " expected): \""
                << escaping::escaped(std::string_view(got).substr(from, 60)) << "\" against \""
                << escaping::escaped(std::string_view(expected).substr(from, 60)) << '"';
}

void expectSameCopy(const Copy& got, const Copy& expected) {
  expectSameBytes(got.bytes, expected.bytes);
  EXPECT_EQ(got.values, expected.values);
  EXPECT_EQ(got.inLine, expected.inLine);
  EXPECT_EQ(got.stop, expected.stop);
}

// placeValues against writeValues on `text`, from each place in an output
// line, with a writer of ample room and one filled up to what it reserves.
void expectPlacedAsWritten(const std::string& text) {
  for (int inLine = 0; inLine < 3; ++inLine) {
    SCOPED_TRACE("\"" + escaping::escaped(text) + "\" after " + std::to_string(inLine) +
                 " values of a line");
    const Copy expected = byWriteValues(text, inLine);
    expectSameCopy(byPlaceValues(text, inLine, false), expected);
    expectSameCopy(byPlaceValues(text, inLine, true), expected);
  }
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Texts that show one rule of the placement each; every one also runs after
// a few prefixes that move it against the 64 characters the values are
// found in.
struct Row {
  const char* what;
  std::string text;
};

const Row kRows[] = {
    {"one value a line", "0.5\n-1\n2e3\n4\n"},
    {"two values a line, groups that go on across lines", "1 2\n3 4\n5 6\n7 8\n"},
    {"three values a line", "0.1 0.2 0.3\n-0.4 0.5 -0.6\n"},
    {"a line of many values over several blocks of 64",
     repeated("-0.57735027 ", 20) + "0.5\n" + repeated("1 ", 70) + "\n"},
    {"a group of exactly 64 characters", repeated("1 ", 32) + "2\n"},
    {"a group of 63 characters and one of 65",
     repeated("7 ", 31) + "7\n" + repeated("8 ", 32) + "8\n"},
    {"the longest token of a run: 63 characters before a blank",
     std::string(63, '9') + " 1 2\n" + std::string(62, '9') + "\n"},
    {"tokens too long for a run: 64 characters and more",
     std::string(64, '1') + " 2 " + std::string(65, '3') + "\n-" + std::string(130, '4') + " 5\n"},
    {"a long token and a run beside it", "1 2 " + std::string(70, '6') + " 3 4 5\n" +
                                             std::string(40, '1') + "." + std::string(40, '2') +
                                             "e-" + std::string(20, '3') + "\n"},
    {"a word ends the copy", "1 2 3\n4 5\nSCALARS s float\n6\n"},
    {"a token read in part ends the copy", "0 0 1\n0 0 1f 1 0 0\n"},
    {"a token not taken whole in a run of plain values", "1 2 3 4 1.2.3 5 6\n"},
    {"a token not taken whole after a long run", repeated("0.25 ", 30) + "1e5.3 1\n"},
    {"a token that is no number first", "x 1 2 3\n"},
    {"a non-number in the 64 characters after a run that ends the block",
     repeated("1 ", 31) + "1\n--1\n"},
    {"the text ends in the middle of a group", "1 2 3 4"},
    {"the text ends in the middle of a long group", repeated("0.5 ", 20) + "0.5"},
    {"the text ends right after a value and one blank", "1 2 "},
    {"tabs between values", "1\t2\t3\n\t4\t5\t\t6\n"},
    {"CR LF line ends", "1 2 3\r\n4 5 6\r\n7\r\n"},
    {"vertical tab and form feed", "1\v2\f3\n"},
    {"runs of white space between values", "1  2   3\n\n\n4 \t 5\r\n\r\n6"},
    {"signs", "-1 +2 -.5 +.5 -0 +0\n"},
    {"exponents", "1e5 1E5 1e-05 1E+10 -2.5e-300 .5e3 5.e3 1e 2.5E-\n"},
    {"inf and nan text", "inf -INF +Infinity nan NaN -nan infinity\n"},
    {"hexadecimal numbers", "0x1A -0X1.8P+1 0x1p-3\n"},
    {"leading zeros", "007 -000.5 00e0 0000000000000000000001\n"},
    {"white space only", " \n\t\r\n"},
    {"nothing", ""},
};

TEST(ValuePlacement, TableTextsAsWriteValuesWritesThem) {
  const char* const prefixes[] = {"", " ", "\n", "1 ", "-0.5\t", "   \r\n"};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    for (const char* prefix : prefixes) expectPlacedAsWritten(prefix + row.text);
  }
}

// Lines of values cut at every length up to three blocks of 64, so that the
// text ends at every place in a group and at every distance from the end
// that the wide copy needs.
TEST(ValuePlacement, TextsOfEveryLengthAroundTheWideCopy) {
  const std::string lines[] = {
      repeated("-0.25 1e-3 7\n", 15),
      repeated("1 ", 100),
      std::string(63, '5') + " " + std::string(64, '6') + " " + repeated("3 4\n", 30),
  };
  for (const std::string& line : lines) {
    for (std::size_t length = 0; length <= 3 * kWideCopy + 2 && length <= line.size(); ++length) {
      expectPlacedAsWritten(line.substr(0, length));
    }
  }
}

// Texts of random numbers as files hold them, with white space of random
// kinds between them (single blanks and line ends most often, which make
// groups) and now and then a short random text of the characters numbers
// are made of, which may end the copy.
TEST(ValuePlacement, RandomTextsAsWriteValuesWritesThem) {
  static const char* const kSpaces[] = {" ", " ", " ", " ", "\n", "\n", "  ", "\t", "\r\n", " \n"};
  samples::RandomDecimals numbers;
  samples::RandomTexts others;
  std::mt19937 rng(24681357);
  for (int i = 0; i < 20000 / samples::kLiveSampleDivisor; ++i) {
    std::string text;
    const std::size_t count = rng() % 60;
    for (std::size_t k = 0; k < count; ++k) {
      text += rng() % 40 == 0 ? others.next() : numbers.next();
      text += kSpaces[rng() % std::size(kSpaces)];
    }
    if (rng() % 4 == 0 && !text.empty()) text.pop_back();
    const int inLine = static_cast<int>(rng() % 3);
    SCOPED_TRACE("\"" + escaping::escaped(text) + "\" after " + std::to_string(inLine) +
                 " values of a line");
    const Copy expected = byWriteValues(text, inLine);
    expectSameCopy(byPlaceValues(text, inLine, i % 16 == 0), expected);
  }
}

Copy byCopyLines(const std::string& text, int inLine) {
  return copied(text, inLine, [](std::string_view at, TextWriter& out, Grouping& group) {
    return copyLines(at, out, group);
  });
}

// Texts larger than what placeValues takes at once: copyLines splits them
// after a line end, or, for a line that alone does not fit, hands that line
// to writeValues.
TEST(ValuePlacement, LongTextsCopiedByPartsAsWriteValuesWritesThem) {
  constexpr std::size_t kMost = TextWriter::kCapacity - kPlacementSlack;
  const std::string pairs = repeated("0.125 -1\n", kMost / 9 + 40);
  const std::string longLine = repeated("1 22 333 ", kMost / 9 + 100) + "\n";
  struct LongRow {
    const char* what;
    std::string text;
  };
  const LongRow rows[] = {
      {"lines of two values, groups across the split", pairs},
      {"the same lines one character further on", "1" + pairs},
      {"a first part of just what placeValues takes", pairs.substr(0, kMost - 1) + "\n" + pairs},
      {"a line end one place past what it takes", pairs.substr(0, kMost) + "\n" + pairs},
      {"exactly what placeValues takes", pairs.substr(0, kMost - 1) + "\n"},
      {"one character more than it takes", pairs.substr(0, kMost) + "\n"},
      {"a line that alone does not fit, between short ones", "1 2\n" + longLine + "3 4 5\n6"},
      {"a text of one line that does not fit, no line end", longLine.substr(0, kMost + 10)},
      {"a token longer than what placeValues takes", "1 " + std::string(kMost + 5, '7') + " 2\n"},
      {"a word after the split ends the copy", pairs + "SCALARS s float\n1 2 3\n"},
      {"a word before the split ends the copy", "1 2\nPOINT_DATA 3\n" + pairs},
      {"a word in a line that does not fit", "5\n" + longLine.substr(0, kMost) + " x 1\n" + pairs},
  };
  for (const LongRow& row : rows) {
    for (int inLine = 0; inLine < 3; ++inLine) {
      SCOPED_TRACE(std::string(row.what) + ", after " + std::to_string(inLine) +
                   " values of a line");
      const Copy expected = byWriteValues(row.text, inLine);
      expectSameCopy(byCopyLines(row.text, inLine), expected);
    }
  }
}

}  // namespace
