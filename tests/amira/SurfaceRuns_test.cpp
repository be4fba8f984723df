// The fast routes of the surface converters' writers against the plain
// writers of shared/formats/SurfaceFormats.h they stand in for. The runs of
// triangle lines are tested with the stretches (TriangleRun_test.cpp).
#include "amira/SurfaceRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "shared/io/TextWriter.h"
#include "tests/support/TestFiles.h"

namespace {

// A plain number (amira/PlainNumber.h) of a value, read from its text.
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
TEST(SurfaceRuns, PlainNumbersWriteAsTheirValues) {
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
      OffRunWriter off(out);
      off.faceFromOneBased(a, b, c);
      return std::string(off.line());
    });
    bothWrites([](TextWriter& out, auto a, auto b, auto c) {
      ByuRunWriter byu(out);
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
    OffRunWriter(out).verticesFromSurfaceLines(std::string_view(held.get(), text.size()));
  });
}

// A run of vertex lines gives each line as vertexFromSurfaceLine does:
// lines of every length up to and past the 64 characters moved at once and
// the 48 of the shortest move, empty lines, CRs, a last line without line
// end; repeated so that the line ends fall at every place of the 64
// characters looked at once; and random lines.
TEST(OffRunWriter, VertexLinesInRunsAreTheLinesOneByOne) {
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

}  // namespace
