// Whole lines through the stdio stream, in blocks of any size, and seeking
// back to a line start to read or write there.
#include "shared/io/LineReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shared/frame/FileGuard.h"
#include "shared/io/TextWriter.h"
#include "tests/support/ExitStatus.h"
#include "tests/support/TestFiles.h"

using testfiles::fileWith;

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
// The lines of `text`, each with its "\n"; the last may have none.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, stop - start));
    start = stop;
  }
  return lines;
}

std::vector<std::string> readAll(LineReader& reader) {
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

std::string fileText(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char block[256];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  return text;
}

const std::string kLongLine(5000, 'x');

// A UTF-8 byte order mark, as Windows editors write it at the start of a file.
const std::string kMark = "\xEF\xBB\xBF";

struct Row {
  const char* what;
  std::string text;  // the lines the reader gives
  // Bytes in the file before `text` that are no part of any line.
  std::string before = "";
};

const Row kRows[] = {
    {"empty file", ""},
    {"one line without a line end", "a"},
    {"one line", "a\n"},
    {"an empty line alone", "\n"},
    {"empty lines only", "\n\n\n"},
    {"last line without a line end", "ab\ncd"},
    {"empty lines between and at the end", "first\n\nthird\n\n"},
    {"CR LF line ends keep their CR", "x\r\n y\r\n"},
    {"NUL bytes inside a line", "a\0b\n\0\n"s},
    {"lines of many lengths", "1\n22\n333\n4444\n55555\n666666\n7777777\n88888888\n999999999\n"},
    {"a 5,000-character line", "short\n" + kLongLine + "\nafter\n"},
    {"a 5,000-character last line without a line end", "short\n" + kLongLine},
    {"a keyword twice among lines", "POINTS 2\n1 2 3\nNORMALS Normals\n4 5 6\nNORMALS\n"},
    {"a byte order mark before CR LF lines", "21-28\r\n37-44 53-60\r\n", kMark},
    {"a byte order mark before a one-character line", "a\nb", kMark},
    {"a byte order mark alone", "", kMark},
    {"a byte order mark before an empty line", "\n", kMark},
    {"a byte order mark before a 5,000-character line", kLongLine + "\nafter\n", kMark},
    {"a second byte order mark is text", kMark + "a\n", kMark},
    {"a byte order mark after the first line is text", "a\n" + kMark + "b\n"},
    {"two bytes of a byte order mark are text", "\xEF\xBBtext\n"},
    {"two bytes of a byte order mark alone are text", "\xEF\xBB"},
    {"a UTF-16 byte order mark after the first line is text", "a\n\xFF\xFE\n\xFE\xFF"},
    {"one byte of a UTF-16 byte order mark is text", "\xFE\n"},
};

const std::size_t kBlockSizes[] = {1, 2, 3, 4, 5, 6, 7, 64, 4096, std::size_t{1} << 20};

// Runs `check` on a reader over each row's text, in every block size.
template <typename Check>
void forEveryRowAndBlockSize(Check check) {
  for (const Row& row : kRows) {
    for (std::size_t blockSize : kBlockSizes) {
      SCOPED_TRACE(std::string(row.what) + ", block size " + std::to_string(blockSize));
      FileGuard guard(fileWith(row.before + row.text));
      ASSERT_NE(guard.get(), nullptr);
      LineReader reader(guard.get(), "lines.txt", blockSize);
      check(reader, linesOf(row.text));
    }
  }
}

TEST(LineReader, ReadsEveryLineWholeInAnyBlockSize) {
  forEveryRowAndBlockSize([](LineReader& reader, const std::vector<std::string>& lines) {
    EXPECT_EQ(readAll(reader), lines);
    std::string_view line;
    EXPECT_FALSE(reader.next(line));  // the end stays the end
  });
}

// Runs of at most so many lines hold, in order, whole lines of the text and
// never more than asked for, whatever the block size; next() goes on after
// them.
TEST(LineReader, NextLinesGivesAtMostTheLinesAskedFor) {
  for (const std::size_t most : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1000}}) {
    SCOPED_TRACE("runs of at most " + std::to_string(most));
    forEveryRowAndBlockSize([most](LineReader& reader, const std::vector<std::string>& lines) {
      std::vector<std::string> read;
      std::string_view run;
      std::size_t count = 0;
      // Every other read is of one line through next().
      for (bool byRun = true;; byRun = !byRun) {
        if (!byRun) {
          if (!reader.next(run)) break;
          read.emplace_back(run);
          continue;
        }
        if (!reader.nextLines(run, most, count)) break;
        EXPECT_GE(count, 1U);
        EXPECT_LE(count, most);
        const std::vector<std::string> inRun = linesOf(std::string(run));
        EXPECT_EQ(inRun.size(), count);
        read.insert(read.end(), inRun.begin(), inRun.end());
      }
      EXPECT_EQ(read, lines);
      EXPECT_FALSE(reader.nextLines(run, most, count));
    });
  }
}

// nextWith() stops at the same line as a search line by line, and next()
// goes on after it: for texts found in the first line, in later ones, in
// lines across blocks, in the last line without a line end, and not at all.
TEST(LineReader, NextWithStopsWhereALineByLineSearchStops) {
  for (const std::string_view text : {"a"sv, "3"sv, "xx"sv, "NORMALS"sv, "r"sv, "\r"sv, "\0b"sv, "none"sv}) {
    SCOPED_TRACE("text \"" + std::string(text) + "\"");
    forEveryRowAndBlockSize([text](LineReader& reader, const std::vector<std::string>& lines) {
      std::size_t holding = 0;
      while (holding < lines.size() && lines[holding].find(text) == std::string::npos) ++holding;
      std::string_view line;
      ASSERT_EQ(reader.nextWith(text, line), holding < lines.size());
      if (holding == lines.size()) {
        EXPECT_FALSE(reader.next(line));
        return;
      }
      EXPECT_EQ(line, lines[holding]);
      const std::vector<std::string> after(lines.begin() + static_cast<std::ptrdiff_t>(holding) + 1,
                                           lines.end());
      EXPECT_EQ(readAll(reader), after);
    });
  }
}

// Runs of lines come whole and in order, each ending with a line end
// (but the last of a file that has none), and leave off where next() goes
// on: the same lines as next() reads, by runs alone or mixed with next().
std::vector<std::string> readByRuns(LineReader& reader, bool mixed) {
  std::vector<std::string> lines;
  std::string_view run;
  for (bool byRun = true;; byRun = !mixed || !byRun) {
    if (byRun) {
      if (!reader.nextLines(run)) break;
      EXPECT_FALSE(run.empty());
      for (const std::string& line : linesOf(std::string(run))) lines.push_back(line);
    } else {
      std::string_view line;
      if (!reader.next(line)) break;
      lines.emplace_back(line);
    }
  }
  EXPECT_FALSE(reader.nextLines(run));
  return lines;
}

TEST(LineReader, RunsOfLinesHoldTheSameLines) {
  for (bool mixed : {false, true}) {
    SCOPED_TRACE(mixed ? "runs and lines" : "runs alone");
    forEveryRowAndBlockSize([mixed](LineReader& reader, const std::vector<std::string>& lines) {
      EXPECT_EQ(readByRuns(reader, mixed), lines);
    });
  }
}

// Records of any size come whole, in order and never more than asked for,
// whatever the block size, records cut by a block's end among them; lines
// go on right after them, and at the end a record cut short is left to
// next(). Read in turns of records and lines, the text comes back as it is.
TEST(LineReader, NextRecordsGivesWholeRecordsAndLinesGoOnAfterThem) {
  for (const std::size_t size : {std::size_t{1}, std::size_t{3}, std::size_t{12}}) {
    for (const std::size_t most : {std::size_t{1}, std::size_t{2}, std::size_t{1000}}) {
      SCOPED_TRACE("records of " + std::to_string(size) + ", at most " + std::to_string(most));
      forEveryRowAndBlockSize([&](LineReader& reader, const std::vector<std::string>& lines) {
        std::string read;
        std::string_view taken;
        std::size_t count = 0;
        for (bool records = true;; records = !records) {
          if (records && reader.nextRecords(size, most, taken, count)) {
            EXPECT_GE(count, 1U);
            EXPECT_LE(count, most);
            EXPECT_EQ(taken.size(), count * size);
          } else if (!reader.next(taken)) {
            break;
          }
          read += taken;
        }
        std::string text;
        for (const std::string& line : lines) text += line;
        EXPECT_EQ(read, text);
        EXPECT_FALSE(reader.nextRecords(size, most, taken, count));
      });
    }
  }
}

// Passing over as many characters as consumed() counted, after rewind(),
// leads back to every line (a byte order mark is passed over again by the
// reader itself).
TEST(LineReader, ConsumedCharactersLeadBackAfterRewind) {
  forEveryRowAndBlockSize([](LineReader& reader, const std::vector<std::string>& lines) {
    std::vector<std::uint64_t> starts;
    std::string_view line;
    for (;;) {
      starts.push_back(reader.consumed());
      if (!reader.next(line)) break;
    }
    ASSERT_EQ(starts.size(), lines.size() + 1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
      reader.rewind();
      std::size_t count = 0;
      for (std::uint64_t left = starts[i]; left > 0; left -= count) {
        ASSERT_TRUE(reader.nextRecords(1, static_cast<std::size_t>(left), line, count));
      }
      EXPECT_EQ(reader.consumed(), starts[i]);
      EXPECT_EQ(readAll(reader), std::vector<std::string>(
                                     lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()))
          << "from line " << i;
    }
  });
}

// A read that finds the end changes neither the view of the last line nor its
// text (callers keep using the last line after the end).
TEST(LineReader, LastLineStaysReadableAtTheEnd) {
  forEveryRowAndBlockSize([](LineReader& reader, const std::vector<std::string>& lines) {
    std::string_view line;
    while (reader.next(line)) {
    }
    const std::string_view last = lines.empty() ? std::string_view() : lines.back();
    EXPECT_EQ(line, last);
    EXPECT_FALSE(reader.next(line));
    EXPECT_EQ(line, last);
  });
}

// Every line start taken with tell() leads back to that line, in any order,
// also after the end of the file was reached; rewind() starts again.
TEST(LineReader, SeeksBackToEveryLineStart) {
  forEveryRowAndBlockSize([](LineReader& reader, const std::vector<std::string>& lines) {
    std::vector<LineReader::Position> starts;
    std::string_view line;
    for (;;) {
      starts.push_back(reader.tell());
      if (!reader.next(line)) break;
    }
    ASSERT_EQ(starts.size(), lines.size() + 1);
    for (std::size_t i = starts.size(); i-- > 0;) {
      reader.seek(starts[i]);
      EXPECT_EQ(readAll(reader), std::vector<std::string>(
                                     lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()))
          << "from line " << i;
    }
    // One line at a time, each position taken again after a seek.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      reader.seek(starts[i]);
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line, lines[i]);
      const LineReader::Position after = reader.tell();
      reader.seek(after);
      if (i + 1 < lines.size()) {
        ASSERT_TRUE(reader.next(line));
        EXPECT_EQ(line, lines[i + 1]);
      } else {
        EXPECT_FALSE(reader.next(line));
      }
    }
    reader.rewind();
    EXPECT_EQ(readAll(reader), lines);
  });
}

// After seek() the stream stands at the line start: a write lands there,
// and reading after a seek sees what was written. Positions count the bytes
// of a byte order mark, so a write after one lands on its line too and the
// mark stays.
TEST(LineReader, WriteAfterSeekLandsAtTheLineStart) {
  const std::string text = "line one\nline two\nline three\n";
  for (const std::string& before : {std::string(), kMark}) {
    for (std::size_t blockSize : kBlockSizes) {
      SCOPED_TRACE(std::string(before.empty() ? "no mark" : "a byte order mark") + ", block size " +
                   std::to_string(blockSize));
      FileGuard guard(fileWith(before + text));
      ASSERT_NE(guard.get(), nullptr);
      std::FILE* file = guard.get();
      LineReader reader(file, "lines.txt", blockSize);
      std::string_view line;
      const LineReader::Position first = reader.tell();
      ASSERT_TRUE(reader.next(line));
      const LineReader::Position second = reader.tell();
      ASSERT_TRUE(reader.next(line));
      const LineReader::Position third = reader.tell();
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line, "line three\n");

      reader.seek(second);
      ASSERT_EQ(std::fwrite("LINE", 1, 4, file), 4u);
      reader.seek(third);
      ASSERT_EQ(std::fwrite("Line", 1, 4, file), 4u);
      reader.seek(second);
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line, "LINE two\n");
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line, "Line three\n");
      EXPECT_FALSE(reader.next(line));
      // Back at the first line, the mark is passed over again.
      reader.seek(first);
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line, "line one\n");
      EXPECT_EQ(fileText(file), before + "line one\nLINE two\nLine three\n");
    }
  }
}

// `text` (ASCII) as UTF-16 code units after their byte order mark.
std::string utf16(std::string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char ch : text) bytes += bigEndian ? "\0"s + ch : ch + "\0"s;
  return bytes;
}

// UTF-16 text ends the run at its first read, whatever the block size: the
// message names the input, the status is -15 and what a writer holds
// reaches its file.
class LineReaderUtf16 : public testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("line-reader-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(LineReaderUtf16, EndsTheRunAtTheFirstRead) {
  struct Utf16Row {
    const char* what;
    std::string bytes;
    std::size_t blockSize;
  };
  const Utf16Row rows[] = {
      {"little-endian, block size 1", utf16("21-28\r\n", false), 1},
      {"little-endian, block size 2", utf16("21-28\r\n", false), 2},
      {"little-endian, default block size", utf16("21-28\r\n", false), std::size_t{1} << 16},
      {"big-endian, block size 1", utf16("21-28\r\n", true), 1},
      {"big-endian, block size 2", utf16("21-28\r\n", true), 2},
      {"big-endian, default block size", utf16("21-28\r\n", true), std::size_t{1} << 16},
      {"a little-endian mark alone", "\xFF\xFE", 1},
      {"a big-endian mark alone", "\xFE\xFF", 1},
  };
  const std::string input = (folder_ / "list.nodes").string();
  const std::string out = (folder_ / "out.k").string();
  const std::string messages = (folder_ / "stdout").string();
  for (const Utf16Row& row : rows) {
    SCOPED_TRACE(row.what);
    testfiles::writeBytes(input, row.bytes);
    EXPECT_EXIT(
        {
          // The same line ends everywhere.
          ASSERT_NE(std::freopen(messages.c_str(), "wb", stdout), nullptr);
          std::FILE* output = std::fopen(out.c_str(), "wb");
          TextWriter writer(output, "out.k");
          writer.s("*NODE\n");
          std::FILE* file = std::fopen(input.c_str(), "rb");
          LineReader reader(file, "list.nodes", row.blockSize);
          std::string_view line;
          reader.next(line);
        },
        testfiles::exitedWith(-15), "");
    EXPECT_EQ(testfiles::readBytes(out), "*NODE\n");
    EXPECT_EQ(testfiles::readBytes(messages),
              "Failure reading file list.nodes: the file is UTF-16 text; save it as UTF-8 or "
              "ANSI text\n");
  }
}

}  // namespace
