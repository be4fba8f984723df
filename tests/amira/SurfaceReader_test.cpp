#include "amira/SurfaceReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "shared/FileGuard.h"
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
    const int status = reader.findCounts();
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
  ASSERT_EQ(reader.findCounts(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(reader.vertices(), 2);
  EXPECT_EQ(reader.triangles(), 1);
  EXPECT_EQ(readBytes(kVertexBufferName), longLine + "\t1 2 3\n");
  int a = 0, b = 0, c = 0;
  ASSERT_TRUE(reader.readTriangle(a, b, c));
  EXPECT_EQ(c, 2);
}

// The numbers of every triangle line as readTriangles hands them over,
// plain or not, or as readTriangle reads them one line at a time.
std::vector<long long> trianglesRead(const std::string& surface, bool oneAtATime) {
  writeBytes("part.surf", surface);
  FileGuard input(std::fopen("part.surf", "rt"));
  SurfaceReader reader(input.get(), "part.surf", false);
  testing::internal::CaptureStdout();
  EXPECT_EQ(reader.findCounts(), 0);
  std::vector<long long> numbers;
  bool read = true;
  if (oneAtATime) {
    for (int l = 1; read && l <= reader.triangles(); ++l) {
      int a = 0, b = 0, c = 0;
      read = reader.readTriangle(a, b, c);
      if (read) numbers.insert(numbers.end(), {l, a, b, c});
    }
  } else {
    const auto valueOf = [](auto number) {
      if constexpr (std::is_same_v<decltype(number), PlainNumber>) {
        return number.value();
      } else {
        return number;
      }
    };
    read = reader.readTriangles([&](int l, auto a, auto b, auto c) {
      numbers.insert(numbers.end(), {l, valueOf(a), valueOf(b), valueOf(c)});
    });
  }
  numbers.push_back(read ? 1 : 0);
  testing::internal::GetCapturedStdout();
  return numbers;
}

// readTriangles, which reads the common line in place and hands plain
// numbers on as text, reads what readTriangle reads: on lines of every form
// that "%d %d %d" reads, repeated so that they cross the blocks of the
// reader at every offset, and up to a line that does not scan.
TEST_F(SurfaceReaderTest, ReadTrianglesReadsWhatReadTriangleReads) {
  const char* const forms[] = {
      "  1 2 3\n",       "  9999999 10000000 1\n", "\t7\t8\t9\n",     "1 2 3\r\n",
      "+5 -6 007\n",     "1 2 3 4 more\n",         "12 34 56x\n",       "        1 2 3\n",
      "2147483647 -2147483648 0\n",                "1234567 7654321 1000000\n"};
  std::string triangles;
  int count = 0;
  for (int round = 0; round < 4000; ++round) {
    for (const char* form : forms) {
      triangles += form;
      ++count;
    }
    triangles += std::string(static_cast<std::size_t>(round % 7), ' ') + "  " +
                 std::to_string(round + 1) + " 3 " + std::to_string(round * 10) + "\n";
    ++count;
  }
  const std::string surface =
      "Vertices 1\n\t0 0 0\nTriangles " + std::to_string(count + 1) + "\n" + triangles;
  for (const std::string end : {"", "1 2\n", "1 2 3"}) {
    SCOPED_TRACE("after the lines: \"" + end + "\"");
    const std::vector<long long> inRuns = trianglesRead(surface + end, false);
    const std::vector<long long> oneByOne = trianglesRead(surface + end, true);
    EXPECT_EQ(inRuns.size(), oneByOne.size());
    EXPECT_TRUE(inRuns == oneByOne);
    EXPECT_EQ(inRuns.back(), end == "1 2 3" ? 1 : 0);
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
  const int status = reader.findCounts();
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
        reader.findCounts();
      },
      testfiles::exitedWith(-13), "");
}

}  // namespace
