#include "shared/formats/SurfaceFormats.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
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
    {"header of many parts", [](ByuWriter& w) { w.headerLine(3, 11, 10, 30); }, "3  11  10  30\n"},
    {"part line of a later part", [](ByuWriter& w) { w.partLine(8, 2147483647); },
     "8  2147483647\n"},
    {"part line of an empty part", [](ByuWriter& w) { w.partLine(3, 2); }, "3  2\n"},
    {"an empty part after polygon 2147483647 starts past the 32-bit range",
     [](ByuWriter& w) { w.partLine(2147483648LL, 2147483647); }, "2147483648  2147483647\n"},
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
