#include "amira/SurfaceReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "amira/SurfaceRuns.h"
#include "shared/frame/FileGuard.h"
#include "shared/io/TextWriter.h"
#include "tests/support/ExitStatus.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

const fs::path kCorpus = fs::path(__FILE__).parent_path().parent_path() / "corpus";
// Lines first to last (counted from 1) of a text, with their line ends.
std::string lines(const std::string& text, int first, int last) {
  std::string result;
  int number = 1;
  for (std::size_t at = 0; at < text.size() && number <= last; ++number) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    if (number >= first) result.append(text, at, end - at);
    at = end;
  }
  return result;
}

// Each test runs in a fresh working directory, where the vertex buffer goes.
class SurfaceReaderTest : public testing::Test {
protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("surface-reader-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  fs::path dir_;
  fs::path previous_;
};

struct CorpusRow {
  const char* file;
  int vertices;
  int firstVertexLine;  // line numbers of the vertex lines in the file
  int triangles;
  int first[3];  // first and last triangle of the section
  int last[3];
};

const CorpusRow kCorpusRows[] = {
    {"ahds_full.surf", 6, 3, 3, {5, 1, 3}, {5, 3, 2}},
    {"ahds_simple.surf", 11, 16, 7, {3, 1, 11}, {1, 2, 11}},
    {"natex_zfish_simplified.surf", 8228, 25, 17309, {4, 1, 2}, {8228, 8226, 8187}},
};

TEST_F(SurfaceReaderTest, ReadsRealSurfaceFiles) {
  for (const CorpusRow& row : kCorpusRows) {
    const fs::path path = kCorpus / row.file;
    const std::string text = readBytes(path);
    ASSERT_FALSE(text.empty()) << path;
    FileGuard input(std::fopen(path.string().c_str(), "rt"));
    SurfaceReader reader(input.get(), "mesh.surf", false);
    testing::internal::CaptureStdout();
    const int status = reader.findCounts(-8);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0) << row.file;
    EXPECT_EQ(reader.vertices(), row.vertices) << row.file;
    EXPECT_EQ(reader.triangles(), row.triangles) << row.file;
    EXPECT_EQ(reader.edges(), 3LL * row.triangles) << row.file;
    EXPECT_EQ(printed, "vertices: " + std::to_string(row.vertices) +
                           "\ntriangles: " + std::to_string(row.triangles) +
                           "\nedges: " + std::to_string(3 * row.triangles) + "\n");

    const std::string vertexLines =
        lines(text, row.firstVertexLine, row.firstVertexLine + row.vertices - 1);
    EXPECT_EQ(readBytes(kVertexBufferName), vertexLines) << row.file;
    std::string served;
    int count = 0;
    EXPECT_TRUE(reader.readVertexLines([&](int k, std::string_view line) {
      EXPECT_EQ(k, ++count);
      served.append(line);
      return true;
    }));
    EXPECT_EQ(count, row.vertices) << row.file;
    EXPECT_EQ(served, vertexLines) << row.file;

    int a = 0, b = 0, c = 0;
    ASSERT_TRUE(reader.readTriangle(a, b, c)) << row.file;
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>(row.first, row.first + 3)));
    for (int l = 2; l <= row.triangles; ++l) ASSERT_TRUE(reader.readTriangle(a, b, c)) << l;
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>(row.last, row.last + 3)));
    // The line after the section ("}") is no triangle.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(reader.readTriangle(a, b, c)) << row.file;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to read line");
  }
}

// Lines are read whole: a vertex line of 100000 characters is one vertex line
// and the lines after it keep their places.
TEST_F(SurfaceReaderTest, LongLinesAreOneLine) {
  const std::string longLine = "\t" + std::string(99998, '7') + "\n";
  const std::string longWord = std::string(5000, 'W') + "Vertices";
  writeBytes("long.surf", longWord + " 2\n" + longLine + "\t1 2 3\nTriangles 1\n1 2 2\n");
  FileGuard input(std::fopen("long.surf", "rt"));
  SurfaceReader reader(input.get(), "mesh.surf", false);
  testing::internal::CaptureStdout();
  ASSERT_EQ(reader.findCounts(-8), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(reader.vertices(), 2);
  EXPECT_EQ(reader.triangles(), 1);
  EXPECT_EQ(readBytes(kVertexBufferName), longLine + "\t1 2 3\n");
  int a = 0, b = 0, c = 0;
  ASSERT_TRUE(reader.readTriangle(a, b, c));
  EXPECT_EQ(c, 2);
}

// How a converter may take the triangle lines: readTriangles without
// progress messages (runs of the common shape, the rest line by line),
// readTriangles with them (line by line), or readTriangle one line at a
// time with the writers of int, the general path that the others stand in
// for.
enum class Route { kRuns, kLines, kOneAtATime };

// What OFF (or BYU) gets of the triangle lines of `surface` by a route, and
// whether all T were read; of the patch `patch` (0: every patch).
std::string trianglesWritten(const std::string& surface, Route route, bool byu, int patch = 1) {
  writeBytes("part.surf", surface);
  FileGuard input(std::fopen("part.surf", "rt"));
  SurfaceReader reader(input.get(), "part.surf", route == Route::kLines, patch);
  testing::internal::CaptureStdout();
  EXPECT_EQ(reader.findCounts(-8), 0);
  bool read = true;
  std::string written = testfiles::written([&](TextWriter& out) {
    OffRunWriter off(out);
    ByuRunWriter polygons(out);
    const auto take = [&](int, auto a, auto b, auto c) {
      if (byu) {
        polygons.polygonFromOneBased(a, b, c);
      } else {
        off.faceFromOneBased(a, b, c);
      }
    };
    const auto takeRuns = [&](std::string_view text, std::size_t most, std::size_t& lines) {
      return byu ? polygons.polygonsFromOneBased(text, most, lines)
                 : off.facesFromOneBased(text, most, lines);
    };
    if (route != Route::kOneAtATime) {
      read = reader.readTriangles(take, takeRuns);
      return;
    }
    for (int l = 1; read && l <= reader.triangles(); ++l) {
      int a = 0, b = 0, c = 0;
      read = reader.readTriangle(a, b, c);
      if (read) take(l, a, b, c);
    }
  });
  testing::internal::GetCapturedStdout();
  return written + (read ? "<all read>" : "<failed>");
}

// Triangle lines of the common shape and of every other form that
// "%d %d %d" reads: lead, separators, numbers of one to eight digits, with
// leading zeros, ending in 0 (2000 becomes 1999, 10 becomes 9, a digit
// shorter), 0, signs, tabs, CR before the LF, text after the third, the
// longest line of the shape, lines of more numbers than the shape's
// longest.
const char* const kTriangleForms[] = {
    "  1 2 3\n",          "  9999999 10000000 1\n", "\t7\t8\t9\n",      "1 2 3\r\n",
    "+5 -6 007\n",        "1 2 3 4 more\n",         "12 34 56x\n",       "        1 2 3\n",
    "2147483647 -2147483648 0\n",                   "1234567 7654321 1000000\n",
    "  12 345 6789\n",    "  20 2000 9999990\n",    "  10 1 2\n",        "  3 100 4\n",
    "  5 6 1000000\n",    "  1000010 2 30\n",       "\t\t5 1 3\n",      " \t5 1 3\n",
    "  5\t1 3\n",        "  5  1 3\n",             "   5 1 3\n",        " 5 1 3\n",
    "5 1 3\n",            "  05 1 3\n",             "  0 1 3\n",         "  1 0 3\n",
    "  12345678 1 2\n",   "  1 2 3 \n",             "  1 2 3\r\n",       "  1 2 3 4\n",
    "  1 2 3x\n",         "  +1 2 3\n",             "  1234567 7654321 1111111\n",
    "00  1 2 3\n",        "000 1 2 3\n",            "10  1 2 3\n",
    "  10 100 1000\n",    "  2 3 10\n",             "  7 1000 8\n",      "  1 10 1\n",
    "  100 200 3000000\n",                         "  9999999 9999999 9999999\n",
    "  1 2 12345678\n",   "  1 12345678 2\n",      "  1 2\t3\n",       "\t 1 2 3\n",
    "  1 2 3 4 5 6 7 8 9\n",                       "  1234567 1234567 1234567 1\n"};

// Lines that end the reading: too few numbers, an empty line, numbers past
// the 32-bit range (each followed by a run of lines that is never read),
// the input's end inside the lines.
const std::string kLastLines[] = {
    "",      "1 2\n",      "  1 2\n",              "  1\n",
    "\n",    "  \n",       "  1 2x3\n",            "  12345678901 1 2\n",
    "  2147483648 1 2\n",    "  1 2 99999999999\n", "  1 2 3"};

// A line of the common shape of random numbers (one to seven digits, many
// ending in zeros, powers of ten among them), or when `changed`, changed in
// a way that "%d %d %d" still reads: white space added or made a tab, a
// leading zero, a CR or a word before the line end, no lead.
std::string randomTriangleLine(std::mt19937& random, bool changed) {
  std::string line = random() % 3 == 0 ? "\t\t" : "  ";
  for (int k = 0; k < 3; ++k) {
    const int digits = 1 + static_cast<int>(random() % 7);
    line += static_cast<char>('1' + random() % 9);
    for (int d = 1; d < digits; ++d) {
      line += random() % 3 == 0 ? '0' : static_cast<char>('0' + random() % 10);
    }
    line += k < 2 ? " " : "\n";
  }
  if (!changed) return line;
  std::vector<std::size_t> spaces;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == ' ' || line[at] == '\t') spaces.push_back(at);
  }
  const std::size_t space = spaces[random() % spaces.size()];
  switch (random() % 6) {
    case 0: line.insert(space, 1, ' '); break;
    case 1: line[space] = '\t'; break;
    case 2: line.insert(line.size() - 1, "\r"); break;
    case 3: line.insert(space + 1, "0"); break;
    case 4: line.insert(line.size() - 1, " x"); break;
    default: line.erase(0, 2); break;
  }
  return line;
}

// readTriangles, which writes runs of the common line from their text and
// reads other lines one by one, gives the bytes of the general path: on
// stretches of common lines, of their own and random, between lines of
// every other form and random changed lines, so that the other lines fall
// at every place of a run and of the reader's blocks; up to a line that
// does not scan, and, when T is fewer than the lines, up to the T-th line
// wherever it falls in a run.
TEST_F(SurfaceReaderTest, ReadTrianglesWritesWhatTheGeneralPathWrites) {
  std::mt19937 random(5);
  std::string triangles;
  int count = 0;
  for (int round = 0; round < 600; ++round) {
    const std::size_t form = static_cast<std::size_t>(round) % (2 * std::size(kTriangleForms));
    triangles += form < std::size(kTriangleForms) ? kTriangleForms[form]
                                                  : randomTriangleLine(random, true);
    ++count;
    // Now and then a stretch longer than the runs the writers take at once.
    const int stretch = round % 40 == 0 ? 150 + round % 7 : 1 + round % 23;
    for (int k = 0; k < stretch; ++k) {
      triangles += k % 2 == 0 ? "  " + std::to_string(round + 1) + " 3 " +
                                    std::to_string(round * 10 + k) + "\n"
                              : randomTriangleLine(random, false);
      ++count;
    }
  }
  for (const int shorter : {-1, 0, 1, 2, 3, 5, 8}) {
    for (const std::string& end : kLastLines) {
      SCOPED_TRACE("T " + std::to_string(count - shorter) + " of " + std::to_string(count) +
                   " lines, then \"" + end + "\"");
      std::string unread;
      if (end.size() > 1 && end.back() == '\n') {
        for (int k = 0; k < 20; ++k) unread += "  1 2 3\n";
      }
      const std::string surface = "Vertices 1\n\t0 0 0\nTriangles " +
                                  std::to_string(count - shorter) + "\n" + triangles + end +
                                  unread;
      for (const bool byu : {false, true}) {
        const std::string expected = trianglesWritten(surface, Route::kOneAtATime, byu);
        EXPECT_TRUE(trianglesWritten(surface, Route::kRuns, byu) == expected) << byu;
        EXPECT_TRUE(trianglesWritten(surface, Route::kLines, byu) == expected) << byu;
      }
    }
  }
}

// Every patch alone and all of them (0), by every route, give the bytes of
// the general path: the patches of stretches longer than a run, of lines
// of every form, of one line and of none, a count that is negative, count
// lines among other header lines, a patch whose count is less than its
// lines (the next count line is searched for after its T-th line) and the
// input's end inside the last one.
TEST_F(SurfaceReaderTest, EveryPatchByEveryRouteGivesTheGeneralPathsBytes) {
  std::mt19937 random(11);
  const auto patchOf = [&](int lines, int count) {
    std::string text = "}\n{\n\tInnerRegion Inside\n\tTriangles " + std::to_string(count) + "\n";
    for (int k = 0; k < lines; ++k) {
      text += k % 17 == 5 ? kTriangleForms[static_cast<std::size_t>(k) % std::size(kTriangleForms)]
                          : randomTriangleLine(random, false);
    }
    return text;
  };
  const std::string surface = "Vertices 1\n\t0 0 0\nPatches 6\n" + patchOf(300, 300) +
                              patchOf(0, 0) + patchOf(1, 1) + patchOf(0, -4) + patchOf(120, 60) +
                              patchOf(40, 45);
  for (const bool byu : {false, true}) {
    SCOPED_TRACE(byu ? "BYU" : "OFF");
    std::string everyPatch;
    for (int patch = 1; patch <= 6; ++patch) {
      const std::string expected = trianglesWritten(surface, Route::kOneAtATime, byu, patch);
      EXPECT_TRUE(trianglesWritten(surface, Route::kRuns, byu, patch) == expected) << patch;
      EXPECT_TRUE(trianglesWritten(surface, Route::kLines, byu, patch) == expected) << patch;
      everyPatch += expected.substr(0, expected.rfind('<'));
    }
    // The last patch's lines end before its count: the walk over every
    // patch fails there as the last patch alone does.
    everyPatch += "<failed>";
    EXPECT_TRUE(trianglesWritten(surface, Route::kRuns, byu, 0) == everyPatch);
    EXPECT_TRUE(trianglesWritten(surface, Route::kLines, byu, 0) == everyPatch);
  }
}

// The byte order's words of a number, as a binary surface holds it.
std::string word(std::uint32_t value, bool little) {
  std::string bytes(4, '\0');
  for (int k = 0; k < 4; ++k) {
    const auto byte = static_cast<char>(value >> (8 * (little ? k : 3 - k)) & 0xFF);
    bytes[static_cast<std::size_t>(k)] = byte;
  }
  return bytes;
}

// The scientific text of fewest digits that reads back to `value`.
std::string shortestScientific(float value) {
  char text[32];
  for (int digits = 0;; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) return text;
  }
}

// A binary surface in either byte order: every vertex line is a tab and the
// three values, each a text that reads back to the same float (its sign
// too) and no longer than the shortest scientific one, and the triangles
// are the integers as written; random bit patterns of every finite float
// and integer, with the edges of their ranges.
TEST_F(SurfaceReaderTest, BinaryNumbersGiveShortestTextsAndTheirIntegers) {
  std::mt19937 random(7);
  std::vector<std::uint32_t> reals = {0,           0x80000000u, 1,           0x807FFFFFu,
                                      0x7F7FFFFFu, 0xFF7FFFFFu, 0x00800000u, 0x3F800000u,
                                      0x3DCCCCCDu, 0x3F0D0A1Au};
  while (reals.size() < 3000) {
    const std::uint32_t bits = static_cast<std::uint32_t>(random());
    if ((bits >> 23 & 0xFF) != 0xFF) reals.push_back(bits);
  }
  std::vector<std::uint32_t> integers = {0, 1, 10, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
  while (integers.size() < 300) integers.push_back(static_cast<std::uint32_t>(random()));
  for (const bool little : {false, true}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    std::string surface = std::string("# HyperSurface 0.1 BINARY") +
                          (little ? "-LITTLE-ENDIAN" : "") + "\nVertices " +
                          std::to_string(reals.size() / 3) + "\n";
    for (const std::uint32_t bits : reals) surface += word(bits, little);
    surface += "\nTriangles " + std::to_string(integers.size() / 3) + "\n";
    for (const std::uint32_t value : integers) surface += word(value, little);
    writeBytes("part.surf", surface + "\n");
    FileGuard input(std::fopen("part.surf", "rt"));
    SurfaceReader reader(input.get(), "part.surf", false);
    testing::internal::CaptureStdout();
    const int status = reader.findCounts(-8);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);

    std::istringstream buffer(readBytes(kVertexBufferName));
    std::size_t at = 0;
    for (std::string line; std::getline(buffer, line);) {
      ASSERT_EQ(line.substr(0, 1), "\t");
      std::istringstream texts(line.substr(1));
      for (std::string text; std::getline(texts, text, ' '); ++at) {
        ASSERT_LT(at, reals.size());
        float expected = 0;
        std::memcpy(&expected, &reals[at], sizeof expected);
        const float read = std::strtof(text.c_str(), nullptr);
        std::uint32_t readBits = 0;
        std::memcpy(&readBits, &read, sizeof readBits);
        EXPECT_EQ(readBits, reals[at]) << text;
        EXPECT_LE(text.size(), shortestScientific(expected).size()) << text;
      }
    }
    EXPECT_EQ(at, reals.size());

    std::vector<std::uint32_t> taken;
    testing::internal::CaptureStdout();
    const bool read = reader.readTriangles(
        [&](int, auto a, auto b, auto c) {
          // A text file's plain numbers come as PlainNumber; a binary file's as int.
          if constexpr (std::is_same_v<decltype(a), int>) {
            for (const int value : {a, b, c}) taken.push_back(static_cast<std::uint32_t>(value));
          }
        },
        [](std::string_view, std::size_t, std::size_t& lines) { return lines = 0; });
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(read);
    EXPECT_EQ(taken, integers);
  }
}

// A vertex buffer that cannot be written (a full disk) ends the search with
// -14 and its message, instead of serving lost vertex lines later.
TEST_F(SurfaceReaderTest, VertexBufferWriteFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device here";
  fs::create_symlink("/dev/full", kVertexBufferName);
  std::string surface = "Vertices 5000\n";
  for (int j = 0; j < 5000; ++j) surface += "\t1.000000 2.000000 3.000000\n";
  surface += "Triangles 0\n";
  writeBytes("full.surf", surface);
  FileGuard input(std::fopen("full.surf", "rt"));
  SurfaceReader reader(input.get(), "mesh.surf", false);
  testing::internal::CaptureStdout();
  const int status = reader.findCounts(-8);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "vertices: 5000\nFailure writing file buffer.txt\n");
  EXPECT_EQ(status, -14);
}

// A vertex buffer that cannot be created ends the program with -13.
TEST_F(SurfaceReaderTest, VertexBufferCannotBeCreated) {
  fs::create_directory(kVertexBufferName);
  writeBytes("part.surf", "Vertices 1\n\t0 0 0\nTriangles 0\n");
  EXPECT_EXIT(
      {
        FileGuard input(std::fopen("part.surf", "rt"));
        SurfaceReader reader(input.get(), "mesh.surf", false);
        reader.findCounts(-8);
      },
      testfiles::exitedWith(-13), "");
}

}  // namespace
