#include "shared/formats/SurfaceFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "shared/frame/FileGuard.h"
#include "shared/io/TextWriter.h"
#include "tests/support/TestFiles.h"

namespace {

// A row: what a writer is asked to write and the exact bytes expected.
template <class Writer>
struct Row {
  const char* note;
  std::function<void(Writer&)> write;
  const char* expected;
};

// Each row's bytes in the file, and line() echoing them.
template <class Writer, std::size_t N>
void checkRows(const Row<Writer> (&rows)[N]) {
  for (const Row<Writer>& row : rows) {
    std::string echoed;
    const std::string bytes = testfiles::written([&](TextWriter& out) {
      Writer writer(out);
      row.write(writer);
      echoed = std::string(writer.line());
    });
    EXPECT_EQ(bytes, row.expected) << row.note;
    EXPECT_EQ(echoed, row.expected) << row.note << ": line() is the line written";
  }
}

const Row<OffWriter> kOffRows[] = {
    {"keyword line", [](OffWriter& w) { w.keywordLine(); }, "OFF\n"},
    {"counts line", [](OffWriter& w) { w.countsLine(4, 2, edgeCount(2)); }, "4 2 6\n"},
    {"no triangles", [](OffWriter& w) { w.countsLine(3, 0, edgeCount(0)); }, "3 0 0\n"},
    {"third count of the largest T does not wrap",
     [](OffWriter& w) { w.countsLine(1, INT_MAX, edgeCount(INT_MAX)); },
     "1 2147483647 6442450941\n"},
    {"fixed-point vertex, six decimals, no leading blank",
     [](OffWriter& w) { w.vertex(1.5, -2.25, 0.0); }, "1.500000 -2.250000 0.000000\n"},
    {"vertex rounds to six decimals", [](OffWriter& w) { w.vertex(1e-7, 2.0000005, -1e6); },
     "0.000000 2.000001 -1000000.000000\n"},
    {"surface vertex line loses its leading tab",
     [](OffWriter& w) { w.vertexFromSurfaceLine("\t1.5 2.5 3.5\n"); }, "1.5 2.5 3.5\n"},
    {"eight leading blanks keep seven",
     [](OffWriter& w) { w.vertexFromSurfaceLine("        1 2 3\n"); }, "       1 2 3\n"},
    {"a leading digit is lost", [](OffWriter& w) { w.vertexFromSurfaceLine("12.5 0 0\n"); },
     "2.5 0 0\n"},
    {"an empty line stays an empty line", [](OffWriter& w) { w.vertexFromSurfaceLine("\n"); },
     "\n"},
    {"a CR before the LF is kept",
     [](OffWriter& w) { w.vertexFromSurfaceLine("\t1 2 3\r\n"); }, "1 2 3\r\n"},
    {"a line without line end gets none",
     [](OffWriter& w) { w.vertexFromSurfaceLine("\t1 2 3"); }, "1 2 3"},
    {"face counted from 1 becomes counted from 0",
     [](OffWriter& w) { w.faceFromOneBased(1, 2, 3); }, "3 0 1 2\n"},
    {"vertex number 0 becomes -1, unchecked", [](OffWriter& w) { w.faceFromOneBased(0, 1, 2); },
     "3 -1 0 1\n"},
    {"the lowest number does not wrap",
     [](OffWriter& w) { w.faceFromOneBased(INT_MIN, INT_MAX, INT_MIN); },
     "3 -2147483649 2147483646 -2147483649\n"},
};

TEST(OffWriter, WritesEachLineInItsFormat) { checkRows(kOffRows); }

const Row<ByuWriter> kByuRows[] = {
    {"header: two blanks between the numbers",
     [](ByuWriter& w) { w.headerLine(8, 12, 36); }, "1  8  12  36\n"},
    {"header with the OFF file's own third count",
     [](ByuWriter& w) { w.headerLine(8, 12, 18); }, "1  8  12  18\n"},
    {"part line", [](ByuWriter& w) { w.partLine(12); }, "1  12\n"},
    {"part line of no triangles", [](ByuWriter& w) { w.partLine(0); }, "1  0\n"},
    {"single-precision vertex: blank before each value and before the line end",
     [](ByuWriter& w) { w.vertexSingle(0.5f, 1.5f, -2.25e-3f); },
     " 5.000000e-001 1.500000e+000 -2.250000e-003 \n"},
    {"single precision shows in the seventh digit",
     [](ByuWriter& w) { w.vertexSingle(1.00000051f, 0.1f, 2.0f); },
     " 1.000000e+000 1.000000e-001 2.000000e+000 \n"},
    {"single-precision zero and large exponents",
     [](ByuWriter& w) { w.vertexSingle(0.0f, 1e30f, -1e-30f); },
     " 0.000000e+000 1.000000e+030 -1.000000e-030 \n"},
    {"double vertex: no trailing blank", [](ByuWriter& w) { w.vertex(1.00000051, 2, -0.5); },
     " 1.000001e+000 2.000000e+000 -5.000000e-001\n"},
    {"double vertex with a three-digit exponent",
     [](ByuWriter& w) { w.vertex(1e-300, 1e300, 123456789.0); },
     " 1.000000e-300 1.000000e+300 1.234568e+008\n"},
    {"polygon counted from 1 keeps its numbers, third negated",
     [](ByuWriter& w) { w.polygonFromOneBased(1, 2, 3); }, "1 2 -3\n"},
    {"third number 0 from a 1-based source stays 0",
     [](ByuWriter& w) { w.polygonFromOneBased(1, 2, 0); }, "1 2 0\n"},
    {"negating the lowest number does not wrap",
     [](ByuWriter& w) { w.polygonFromOneBased(INT_MIN, INT_MAX, INT_MIN); },
     "-2147483648 2147483647 2147483648\n"},
    {"polygon counted from 0 becomes counted from 1",
     [](ByuWriter& w) { w.polygonFromZeroBased(0, 1, 2); }, "1 2 -3\n"},
    {"third vertex 0 of a 0-based source closes with -1",
     [](ByuWriter& w) { w.polygonFromZeroBased(2, 1, 0); }, "3 2 -1\n"},
    {"the highest number does not wrap",
     [](ByuWriter& w) { w.polygonFromZeroBased(INT_MAX, -1, INT_MAX); },
     "2147483648 0 -2147483648\n"},
};

TEST(ByuWriter, WritesEachLineInItsFormat) { checkRows(kByuRows); }

// The same Amira triangle reaches BYU directly (1-based source) and through
// OFF (0-based) as the same polygon line.
TEST(SurfaceFormats, BothRoutesGiveTheSamePolygon) {
  const int triangles[][3] = {{1, 2, 3}, {5, 1, 3}, {8228, 8226, 8187}, {2, 3, 1}};
  for (const auto& t : triangles) {
    const std::string direct = testfiles::written([&](TextWriter& out) {
      ByuWriter byu(out);
      byu.polygonFromOneBased(t[0], t[1], t[2]);
    });
    const std::string throughOff = testfiles::written([&](TextWriter& out) {
      ByuWriter byu(out);
      byu.polygonFromZeroBased(t[0] - 1, t[1] - 1, t[2] - 1);
    });
    EXPECT_EQ(direct, throughOff) << t[0] << " " << t[1] << " " << t[2];
  }
}

// A plain number (shared/formats/PlainNumber.h) of a value, read from its text.
PlainNumber plain(int value) {
  static std::string text;
  text = std::to_string(value) + " ";
  PlainNumber number;
  EXPECT_NE(plainnumber::scan(text.data(), text.data(), text.data() + text.size(), number),
            nullptr)
      << value;
  return number;
}

// The writers of plain numbers give the bytes, and line(), of the writers
// of the same values as int: at the edges of the plain range, at trailing
// zeros (where the value less one changes more than one digit) and at 1.
TEST(SurfaceFormats, PlainNumbersWriteAsTheirValues) {
  const int triangles[][3] = {{1, 2, 3},       {1, 1, 1},       {10, 20, 30},
                              {9, 10, 11},     {100, 1000, 99}, {9999999, 1, 9999999},
                              {1000000, 9999990, 2000000},      {1234567, 7654321, 10101}};
  for (const auto& t : triangles) {
    SCOPED_TRACE(std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]));
    const auto bothWrites = [&](auto write) {
      std::string lineOfInts, lineOfPlain;
      const std::string ofInts = testfiles::written([&](TextWriter& out) {
        lineOfInts = write(out, t[0], t[1], t[2]);
      });
      const std::string ofPlain = testfiles::written([&](TextWriter& out) {
        lineOfPlain = write(out, plain(t[0]), plain(t[1]), plain(t[2]));
      });
      EXPECT_EQ(ofPlain, ofInts);
      EXPECT_EQ(lineOfPlain, lineOfInts);
    };
    bothWrites([](TextWriter& out, auto a, auto b, auto c) {
      OffWriter off(out);
      off.faceFromOneBased(a, b, c);
      return std::string(off.line());
    });
    bothWrites([](TextWriter& out, auto a, auto b, auto c) {
      ByuWriter byu(out);
      byu.polygonFromOneBased(a, b, c);
      return std::string(byu.line());
    });
  }
}

// Every line of a text as vertexFromSurfaceLine writes it, one at a time.
std::string vertexLinesOneByOne(const std::string& text) {
  return testfiles::written([&](TextWriter& out) {
    OffWriter off(out);
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
      off.vertexFromSurfaceLine(std::string_view(text).substr(at, end - at));
      at = end;
    }
  });
}

// The same through verticesFromSurfaceLines, the text held in memory of its
// exact size, so that a read past its end shows in the sanitizer build.
std::string vertexLinesInOneRun(const std::string& text) {
  const std::unique_ptr<char[]> held(new char[text.size() + 1]);
  std::memcpy(held.get(), text.data(), text.size());
  return testfiles::written([&](TextWriter& out) {
    OffWriter(out).verticesFromSurfaceLines(std::string_view(held.get(), text.size()));
  });
}

// A run of vertex lines gives each line as vertexFromSurfaceLine does:
// lines of every length up to and past the 64 characters moved at once and
// the 48 of the shortest move, empty lines, CRs, a last line without line
// end; repeated so that the line ends fall at every place of the 64
// characters looked at once; and random lines.
TEST(OffWriter, VertexLinesInRunsAreTheLinesOneByOne) {
  std::string lengths;
  for (std::size_t length = 1; length <= 150; ++length) {
    lengths += "\t" + std::string(length - 1, static_cast<char>('a' + length % 26)) + "\n";
  }
  const std::string texts[] = {
      "",
      "\n",
      "\t1 2 3",
      "\t1.5 2.5 3.5\n\n\n 4 5 6\r\n" + std::string(200, '\n') + "x",
      lengths,
      lengths + "\t1 2 3",
      std::string(100000, '7') + "\n" + lengths,
  };
  for (const std::string& text : texts) {
    for (std::size_t skip = 0; skip < 64 && skip < text.size() + 1; ++skip) {
      const std::string shifted = std::string(skip, ' ') + "\n" + text;
      EXPECT_TRUE(vertexLinesInOneRun(shifted) == vertexLinesOneByOne(shifted))
          << text.size() << " after " << skip;
    }
  }
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (std::size_t lines = random() % 40; lines > 0; --lines) {
      const std::size_t length = random() % 4 == 0 ? random() % 80 : 30 + random() % 6;
      text += "\t" + std::string(length, 'x') + (random() % 9 == 0 ? "\r\n" : "\n");
    }
    EXPECT_TRUE(vertexLinesInOneRun(text) == vertexLinesOneByOne(text)) << text.size();
  }
}

// Lines of a whole file follow one another with nothing added.
TEST(SurfaceFormats, WholeFilesHoldOnlyTheirLines) {
  const std::string off = testfiles::written([](TextWriter& out) {
    OffWriter w(out);
    w.keywordLine();
    w.countsLine(3, 1, edgeCount(1));
    w.vertexFromSurfaceLine("\t0 0 0\n");
    w.vertex(1, 0, 0);
    w.vertexFromSurfaceLine(" 0 1 0\n");
    w.faceFromOneBased(1, 2, 3);
  });
  EXPECT_EQ(off, "OFF\n3 1 3\n0 0 0\n1.000000 0.000000 0.000000\n0 1 0\n3 0 1 2\n");
  const std::string byu = testfiles::written([](TextWriter& out) {
    ByuWriter w(out);
    w.headerLine(1, 1, edgeCount(1));
    w.partLine(1);
    w.vertexSingle(1, 2, 3);
    w.polygonFromOneBased(1, 1, 1);
  });
  EXPECT_EQ(byu, "1  1  1  3\n1  1\n 1.000000e+000 2.000000e+000 3.000000e+000 \n1 1 -1\n");
}

}  // namespace
