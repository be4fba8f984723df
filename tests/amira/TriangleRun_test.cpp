// The stretches of amira/TriangleRun.h against a plain oracle that checks
// the shape line by line, and the run writers of amira/SurfaceRuns.h against
// the writers of one line (faceFromOneBased, polygonFromOneBased of int).
#include "amira/TriangleRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "amira/SurfaceRuns.h"
#include "shared/io/TextWriter.h"
#include "tests/support/TestFiles.h"

namespace {

using trianglerun::kMostChunks;
using trianglerun::kReach;

bool isWhite(char ch) { return ch == ' ' || ch == '\t'; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The oracle of the shape. How many characters at the start of `text` agree
// with a line of the shape, read plainly: two blanks or tabs, three numbers
// of one to seven digits, the first digit not 0, with single blanks between
// them, and the line end. `whole` tells whether they make a whole line of
// the shape, its line end included; otherwise the character after them
// (when there is one) is the first that breaks the shape.
std::size_t agreeing(std::string_view text, bool& whole) {
  whole = false;
  std::size_t at = 0;
  for (; at < 2; ++at) {
    if (at == text.size() || !isWhite(text[at])) return at;
  }
  for (int number = 1; number <= 3; ++number) {
    const std::size_t first = at;
    if (at == text.size() || text[at] == '0') return at;
    while (at < text.size() && isDigit(text[at]) && at - first < 7) ++at;
    if (at == first || at == text.size()) return at;
    if (text[at] != (number < 3 ? ' ' : '\n')) return at;
    ++at;
  }
  whole = true;
  return at;
}

bool ofTheShape(std::string_view line) {
  bool whole = false;
  return agreeing(line, whole) == line.size() && whole;
}

// The end of the first number "10", "100", "1000"... among the first
// `length` characters of a line of the shape (or of its start): the place
// of the blank or line end after it, or npos. The OFF writer leaves such a
// line to the general path, as the number less one is a digit shorter.
std::size_t powerOfTenEnd(std::string_view line, std::size_t length) {
  for (std::size_t at = 2; at < length;) {
    std::size_t end = at;
    while (end < length && isDigit(line[end])) ++end;
    if (end == length) return std::string_view::npos;
    if (line[at] == '1' && end - at > 1 &&
        line.substr(at + 1, end - at - 1).find_first_not_of('0') == std::string_view::npos) {
      return end;
    }
    at = end + 1;
  }
  return std::string_view::npos;
}

// What the oracle expects of a stretch: its characters and lines, whether
// it ended full, how many chunks the writer gets, how the stretch ended,
// and the places of the marks of its lines.
struct Expected {
  enum class End {
    kChunks,      // at the end of the chunks it may take
    kInChunk,     // at a line of another shape or at `most`, before the writer got the chunk
    kWriterStop,  // where the writer stopped, in a chunk that it got whole
  };
  std::size_t length = 0;
  std::size_t lines = 0;
  bool full = false;
  std::size_t chunks = 0;
  End end = End::kChunks;
  std::vector<std::size_t> ends, afterStarts, thirds, zeroEnds;
};

// The stretch at the start of `text`, line by line: lines of the shape that
// end within the chunks that the stretch may take (each chunk with kReach
// characters from its start, kMostChunks at most), up to `most`. With
// `stopAtLine` the writer stops at the end of that line of the stretch;
// with `off`, at each line that holds a number 10, 100..., wherever it
// sees such a number end: in a line of the stretch, or in the start of the
// line that goes on past the chunks.
Expected expectedStretch(std::string_view text, std::size_t most, std::size_t stopAtLine,
                         bool off) {
  const std::size_t readable = text.size() < kReach ? 0 : (text.size() - kReach) / 64 + 1;
  const std::size_t chunkCount = readable < kMostChunks ? readable : kMostChunks;
  const std::size_t limit = 64 * chunkCount;
  Expected expected;
  const auto endAt = [&](std::size_t place, Expected::End end) {
    expected.chunks = place / 64 + 1;
    expected.end = end;
  };
  for (std::size_t at = 0;;) {
    bool whole = false;
    const std::string_view line = text.substr(at);
    const std::size_t agreed = agreeing(line, whole);
    if (!whole || at + agreed > limit) {
      if (at + agreed < limit) {
        endAt(at + agreed, Expected::End::kInChunk);
      } else {
        expected.chunks = chunkCount;
        const std::size_t seen = limit - at;
        expected.full = chunkCount == kMostChunks &&
                        !(off && powerOfTenEnd(line, seen) != std::string_view::npos);
      }
      return expected;
    }
    const std::size_t end = at + agreed - 1;
    const std::size_t declined = off ? powerOfTenEnd(line, agreed) : std::string_view::npos;
    if (declined != std::string_view::npos) {
      endAt(at + declined, Expected::End::kWriterStop);
      return expected;
    }
    if (expected.lines + 1 == stopAtLine) {
      endAt(end, Expected::End::kWriterStop);
      return expected;
    }
    expected.ends.push_back(end);
    expected.afterStarts.push_back(at + 1);
    std::size_t separators = 0;
    for (std::size_t place = at + 2; place <= end; ++place) {
      if (text[place] != ' ' && text[place] != '\n') continue;
      if (++separators == 2) expected.thirds.push_back(place);
      if (text[place - 1] == '0') expected.zeroEnds.push_back(place);
    }
    ++expected.lines;
    expected.length = end + 1;
    if (expected.lines == most) {
      endAt(end, Expected::End::kInChunk);
      return expected;
    }
    at = end + 1;
  }
}

// A writer that keeps the chunks it is handed; with `stopAtLine` it stops
// at the end of that line (1 the first), as a writer does at a line it
// cannot convert.
struct RecordingWriter {
  std::size_t stopAtLine = 0;
  std::size_t endsSeen = 0;
  std::vector<TriangleChunk> chunks;

  std::uint64_t chunk(const TriangleChunk& chunk) {
    chunks.push_back(chunk);
    for (std::uint64_t ends = chunk.ends; ends != 0; ends &= ends - 1) {
      if (++endsSeen == stopAtLine) return ends & (0 - ends);
    }
    return 0;
  }
};

// A text held in memory of its exact size, so that a read past its end
// shows in the sanitizer build.
class HeldText {
public:
  explicit HeldText(const std::string& text)
      : bytes_(new char[text.size() + 1]), size_(text.size()) {
    std::memcpy(bytes_.get(), text.data(), text.size());
  }
  std::string_view view() const { return {bytes_.get(), size_}; }

private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

// The places of the bits of `mask`, a mask of the chunk at `base`.
void addPlaces(std::uint64_t mask, std::size_t base, std::vector<std::size_t>& places) {
  for (; mask != 0; mask &= mask - 1) places.push_back(base + bytes16::trailingZeros(mask));
}

// The places below `length`. Past it, a chunk may mark the start of the
// line that goes on past the chunk (within the longest line of the shape,
// 26 characters), but not in the chunk that the stretch ends in; a chunk
// in which the writer stopped it is marked up to where it would have ended.
std::vector<std::size_t> within(const std::vector<std::size_t>& places, const Expected& expected,
                                std::size_t lastBase, const char* mask) {
  std::vector<std::size_t> kept;
  for (const std::size_t place : places) {
    if (place < expected.length) {
      kept.push_back(place);
    } else if (expected.end != Expected::End::kWriterStop) {
      EXPECT_LT(place, expected.length + 26) << mask << " past the stretch at " << place;
      if (expected.end == Expected::End::kInChunk) {
        EXPECT_LT(place, lastBase) << mask << " past the stretch in its last chunk at " << place;
      }
    }
  }
  return kept;
}

// One stretch of `text` against the oracle: its length, lines and fullness,
// the chunks handed (their text, blocks and masks) and where it ends.
void checkStretch(std::string_view text, std::size_t most, std::size_t stopAtLine = 0) {
  SCOPED_TRACE("most " + std::to_string(most) + ", stop at line " + std::to_string(stopAtLine));
  const Expected expected = expectedStretch(text, most, stopAtLine, false);
  RecordingWriter writer;
  writer.stopAtLine = stopAtLine;
  trianglerun::Stretch stretch(text, most);
  const std::size_t length = stretch.scan(writer);
  EXPECT_EQ(length, expected.length);
  EXPECT_EQ(stretch.lines(), expected.lines);
  EXPECT_EQ(stretch.full(), expected.full);
  ASSERT_EQ(writer.chunks.size(), expected.chunks);
  std::vector<std::size_t> ends, afterStarts, thirds, zeroEnds;
  for (std::size_t k = 0; k < writer.chunks.size(); ++k) {
    const TriangleChunk& chunk = writer.chunks[k];
    const std::size_t base = 64 * k;
    ASSERT_EQ(chunk.text, text.data() + base) << "chunk " << k;
    for (unsigned block = 0; block < 4; ++block) {
      const std::string_view sixteen = text.substr(base + 16 * block, 16);
      char chars[16];
      char digits[16];
      char expectedDigits[16];
      bytes16::store(chars, chunk.chars[block]);
      bytes16::store(digits, chunk.digits[block]);
      for (unsigned i = 0; i < 16; ++i) expectedDigits[i] = isDigit(sixteen[i]) ? '\xFF' : '\0';
      EXPECT_EQ(std::string_view(chars, 16), sixteen) << "chunk " << k << " block " << block;
      EXPECT_EQ(std::memcmp(digits, expectedDigits, 16), 0) << "chunk " << k << " block " << block;
    }
    addPlaces(chunk.ends, base, ends);
    addPlaces(chunk.afterStarts, base, afterStarts);
    addPlaces(chunk.thirds, base, thirds);
    addPlaces(chunk.zeroEnds, base, zeroEnds);
  }
  const std::size_t lastBase = expected.chunks == 0 ? 0 : 64 * (expected.chunks - 1);
  EXPECT_EQ(
      expected.end == Expected::End::kWriterStop ? within(ends, expected, lastBase, "ends") : ends,
      expected.ends);
  EXPECT_EQ(within(afterStarts, expected, lastBase, "afterStarts"), expected.afterStarts);
  EXPECT_EQ(within(thirds, expected, lastBase, "thirds"), expected.thirds);
  EXPECT_EQ(within(zeroEnds, expected, lastBase, "zeroEnds"), expected.zeroEnds);
}

// A line of the shape with numbers of the given digit counts (1 to 7),
// each a random plain number, many with trailing zeros.
std::string shapeLine(std::mt19937& random, int a, int b, int c, const char* lead = "  ") {
  std::string line = lead;
  for (const int digits : {a, b, c}) {
    line += static_cast<char>('1' + random() % 9);
    for (int d = 1; d < digits; ++d) {
      line += random() % 3 == 0 ? '0' : static_cast<char>('0' + random() % 10);
    }
    line += ' ';
  }
  line.back() = '\n';
  return line;
}

// A line of the shape of `length` characters (8 to 26).
std::string shapeLineOf(std::mt19937& random, std::size_t length) {
  int digits[3] = {1, 1, 1};
  for (std::size_t extra = length - 8, k = 0; extra > 0; --extra, k = (k + 1) % 3) {
    ++digits[k];
  }
  return shapeLine(random, digits[0], digits[1], digits[2]);
}

// Lines of the shape that fill `length` characters exactly (0 or 8 and more).
std::string shapeLinesOf(std::mt19937& random, std::size_t length) {
  std::string lines;
  while (length > 0) {
    const std::size_t line = length <= 26 ? length : length - 8 < 26 ? length - 8 : 26;
    lines += shapeLineOf(random, line);
    length -= line;
  }
  return lines;
}

struct LineRow {
  const char* note;
  const char* line;
  bool ofShape;
};

const LineRow kLineRows[] = {
    {"the shortest line of the shape", "  1 2 3\n", true},
    {"the longest line of the shape, 26 characters", "  1234567 7654321 1000000\n", true},
    {"the longest line led by tabs", "\t\t9999999 9999999 9999999\n", true},
    {"a blank and a tab lead", " \t1 2 3\n", true},
    {"a tab and a blank lead", "\t 1 2 3\n", true},
    {"numbers ending in 0 and powers of ten", "  10 100 9999990\n", true},
    {"eight digits in the first number", "  12345678 1 2\n", false},
    {"eight digits in the second number", "  1 12345678 2\n", false},
    {"eight digits in the third number", "  1 2 12345678\n", false},
    {"a fourth number after the longest three", "  1234567 1234567 1234567 1\n", false},
    {"two numbers", "  1 2\n", false},
    {"one number", "  1\n", false},
    {"a blank after the third number", "  1 2 3 \n", false},
    {"a tab after the third number", "  1 2 3\t\n", false},
    {"a leading zero in the first number", "  01 2 3\n", false},
    {"a leading zero in the third number", "  1 2 03\n", false},
    {"the number 0", "  1 0 3\n", false},
    {"a plus sign", "  +1 2 3\n", false},
    {"a minus sign", "  1 -2 3\n", false},
    {"a tab between numbers", "  1\t2 3\n", false},
    {"a tab before the third number", "  1 2\t3\n", false},
    {"two blanks between numbers", "  1  2 3\n", false},
    {"three white-space characters lead", "   1 2 3\n", false},
    {"three tabs lead", "\t\t\t1 2 3\n", false},
    {"one blank leads", " 1 2 3\n", false},
    {"no lead", "1 2 3\n", false},
    {"a CR before the line end", "  1 2 3\r\n", false},
    {"a letter after the third number", "  1 2 3x\n", false},
    {"an empty line", "\n", false},
    {"a line of its lead alone", "  \n", false},
};

// Each row's line read by the oracle as the row says; then the row's line
// at every place of a chunk and of the 64 characters after it, between
// lines of the shape that run on past kMostChunks chunks, scanned with
// `most` from 1 on: the stretch is what the oracle finds.
TEST(TriangleRun, LinesAtEveryPlaceOfAChunk) {
  std::mt19937 random(11);
  for (const LineRow& row : kLineRows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(ofTheShape(row.line), row.ofShape);
    for (std::size_t before = 0; before < 2 * 64 + 26; before = before == 0 ? 8 : before + 1) {
      SCOPED_TRACE("after " + std::to_string(before) + " characters");
      const std::string text =
          shapeLinesOf(random, before) + row.line + shapeLinesOf(random, 64 * kMostChunks + 200);
      const HeldText held(text);
      for (const std::size_t most :
           {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{9}, std::size_t{1000}}) {
        checkStretch(held.view(), most);
      }
    }
  }
}

// The limits of a stretch on lines of 8 characters, 8 to a chunk.
TEST(TriangleRun, LimitsOfAStretch) {
  const auto lines = [](std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) text += "  1 2 3\n";
    return text;
  };
  struct Row {
    const char* note;
    std::string text;
    std::size_t most;
    std::size_t length, lines;
    bool full;
  };
  const Row rows[] = {
      {"fewer than kReach characters: no chunk", lines(9) + "  1 2\n", 1000, 0, 0, false},
      {"kReach characters: one chunk, its lines", lines(10), 1000, 64, 8, false},
      {"one short of two chunks", lines(17) + "  1 2 3", 1000, 64, 8, false},
      {"two chunks", lines(18), 1000, 128, 16, false},
      {"a chunk fewer than kMostChunks: not full", lines(250), 1000, 1984, 248, false},
      {"kMostChunks chunks: full, the next stretch goes on", lines(300), 1000, 2048, 256, true},
      {"`most` in the middle of a chunk", lines(300), 13, 104, 13, false},
      {"`most` at the end of a chunk", lines(300), 8, 64, 8, false},
      {"`most` at the end of the last chunk", lines(300), 256, 2048, 256, false},
      {"`most` just past the chunks", lines(300), 257, 2048, 256, true},
      {"a broken line right after the longest run", lines(255) + "  1 2 x\n" + lines(40), 1000,
       2040, 255, false},
      {"a line broken just past the chunks", lines(255) + "  1 2 3456x\n" + lines(40), 1000, 2040,
       255, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const HeldText held(row.text);
    RecordingWriter writer;
    trianglerun::Stretch stretch(held.view(), row.most);
    EXPECT_EQ(stretch.scan(writer), row.length);
    EXPECT_EQ(stretch.lines(), row.lines);
    EXPECT_EQ(stretch.full(), row.full);
    checkStretch(held.view(), row.most);
  }
}

// A line of another shape: one of the rows' lines, or a random line of the
// shape changed in one place.
std::string brokenLine(std::mt19937& random) {
  if (random() % 2 == 0) {
    std::size_t row = random() % std::size(kLineRows);
    while (kLineRows[row].ofShape) row = random() % std::size(kLineRows);
    return kLineRows[row].line;
  }
  std::string line =
      shapeLine(random, 1 + static_cast<int>(random() % 7), 1 + static_cast<int>(random() % 7),
                1 + static_cast<int>(random() % 7));
  const std::size_t place = random() % line.size();
  const char others[] = {'0', '1', '9', ' ', '\t', '\n', '\r', '-', 'x'};
  line[place] = others[random() % std::size(others)];
  return line;
}

// A random text of lines of the shape, of every length and lead, and now
// and then a line of another shape; perhaps cut in the middle of a line.
std::string randomText(std::mt19937& random) {
  const char* const leads[] = {"  ", "  ", "  ", "\t\t", " \t", "\t "};
  const std::size_t brokenEvery = std::size_t{1} << (random() % 8);
  const std::size_t size = random() % (64 * kMostChunks + 1500);
  std::string text;
  while (text.size() < size) {
    if (random() % brokenEvery == 0 && random() % 2 == 0) {
      text += brokenLine(random);
    } else {
      text +=
          shapeLine(random, 1 + static_cast<int>(random() % 7), 1 + static_cast<int>(random() % 7),
                    1 + static_cast<int>(random() % 7), leads[random() % std::size(leads)]);
    }
  }
  if (random() % 2 == 0) text.resize(size);
  return text;
}

std::size_t linesIn(const std::string& text) {
  std::size_t lines = 0;
  for (const char ch : text) lines += ch == '\n' ? 1 : 0;
  return lines;
}

// Random texts: every stretch from the start and, as a reader goes on, from
// the end of the one before, with `most` from 1 to more than the lines, and
// with a writer that stops at some line.
TEST(TriangleRun, RandomTextsAreWhatTheOracleFinds) {
  std::mt19937 random(17);
  for (int round = 0; round < 400; ++round) {
    const std::string text = randomText(random);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(text.size()) +
                 " characters");
    const HeldText held(text);
    const std::size_t lines = linesIn(text);
    const std::size_t most = 1 + random() % (lines + 3);
    const std::size_t stopAtLine = random() % 4 == 0 ? 1 + random() % (lines + 1) : 0;
    for (std::size_t at = 0; at < text.size();) {
      SCOPED_TRACE("stretch at " + std::to_string(at));
      checkStretch(held.view().substr(at), most, stopAtLine);
      RecordingWriter writer;
      trianglerun::Stretch stretch(held.view().substr(at), most);
      std::size_t length = stretch.scan(writer);
      // A reader passes a line of another shape and looks again after it.
      if (length == 0) {
        length = text.find('\n', at);
        if (length == std::string::npos) break;
        length = length + 1 - at;
      }
      at += length;
    }
  }
}

// The lines that a run writer takes from the start of `text`, up to `most`:
// stretch after stretch while one ends full; the OFF writer leaves the
// lines with a number 10, 100... to the general path.
std::size_t expectedRunLines(std::string_view text, std::size_t most, bool off,
                             std::size_t& length) {
  std::size_t lines = 0;
  length = 0;
  for (bool full = true; full && lines < most;) {
    const Expected expected = expectedStretch(text.substr(length), most - lines, 0, off);
    length += expected.length;
    lines += expected.lines;
    full = expected.full;
  }
  return lines;
}

// "%d %d %d" of a line of the shape.
void numbersOf(std::string_view line, int (&numbers)[3]) {
  const std::string text(line);
  ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %d", &numbers[0], &numbers[1], &numbers[2]), 3)
      << text;
}

// The OFF and BYU run writers take the lines that the oracle finds and
// write the bytes that faceFromOneBased and polygonFromOneBased of int
// write of them, one line at a time.
TEST(TriangleRun, RunWritersWriteWhatTheLineWritersWrite) {
  std::mt19937 random(23);
  for (int round = 0; round < 300; ++round) {
    std::string text = randomText(random);
    // Long runs of the shape, longer than the writers' room for stretches.
    if (round % 10 == 0) {
      for (int k = 0; k < 800; ++k) text += shapeLine(random, 7, 7, 7, "\t\t");
    }
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(text.size()) +
                 " characters");
    const HeldText held(text);
    const std::size_t most =
        random() % 3 == 0 ? 1 + random() % (linesIn(text) + 2) : linesIn(text) + 1;
    for (const bool off : {true, false}) {
      SCOPED_TRACE(off ? "OFF" : "BYU");
      std::size_t expectedLength = 0;
      const std::size_t expectedLines = expectedRunLines(held.view(), most, off, expectedLength);
      std::size_t lines = 0, length = 0;
      const std::string written = testfiles::written([&](TextWriter& out) {
        if (off) {
          OffRunWriter writer(out);
          length = writer.facesFromOneBased(held.view(), most, lines);
        } else {
          ByuRunWriter writer(out);
          length = writer.polygonsFromOneBased(held.view(), most, lines);
        }
      });
      EXPECT_EQ(lines, expectedLines);
      EXPECT_EQ(length, expectedLength);
      const std::string oneByOne = testfiles::written([&](TextWriter& out) {
        OffWriter offWriter(out);
        ByuWriter byuWriter(out);
        for (std::size_t at = 0; at < length;) {
          const std::size_t end = text.find('\n', at) + 1;
          int numbers[3] = {0, 0, 0};
          numbersOf(std::string_view(text).substr(at, end - at), numbers);
          if (off) {
            offWriter.faceFromOneBased(numbers[0], numbers[1], numbers[2]);
          } else {
            byuWriter.polygonFromOneBased(numbers[0], numbers[1], numbers[2]);
          }
          at = end;
        }
      });
      EXPECT_TRUE(written == oneByOne) << "written:\n" << written << "one by one:\n" << oneByOne;
    }
  }
}

}  // namespace
