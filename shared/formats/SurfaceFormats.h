// The OFF and BYU polygon files that the suite writes: one triangle surface,
// in one part, or in one part a patch (droskel's every patch).
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/io/RecordText.h"
#include "shared/io/TextWriter.h"
#include "shared/numbers/CPrint.h"

// Both formats carry three counts: V vertices, T triangles and a third count,
// E = 3 x T (every triangle's three sides; a shared side counts twice). OFF
// puts E where its edge count stands, BYU where its number of polygon list
// entries stands. Computed in 64 bits, so a huge T never wraps.
long long edgeCount(int triangles);

// Vertex numbers: OFF counts vertices from 0 in the order of its vertex lines,
// BYU from 1. The writers below take the source's vertex numbers and change
// only the base and, for BYU, the sign of the third number, which closes the
// polygon; the three vertices keep their source order. The arithmetic is done
// in 64 bits: a result outside the 32-bit range is written as its exact
// decimal value (-2147483649), never wrapped.
//
// Every call writes one whole line through the TextWriter (whose stream, "wt",
// decides the platform's line end); line() shows its text, for the progress
// messages that echo a record. The view is valid until the next write to the
// TextWriter (after vertexFromSurfaceLine, while the line passed stays valid).
// Nothing else is written: no comment line, no blank line,
// nothing after the last polygon line.

// What both writers share: the output and the text of the last line written.
class PolygonLineWriter {
public:
  PolygonLineWriter(const PolygonLineWriter&) = delete;
  PolygonLineWriter& operator=(const PolygonLineWriter&) = delete;

  // The line written last, for progress messages that echo it.
  std::string_view line() const { return line_; }

protected:
  explicit PolygonLineWriter(TextWriter& out) : out_(out) {}
  ~PolygonLineWriter() = default;
  // A line given whole.
  void put(std::string_view text) {
    line_ = text;
    out_.s(text);
  }
  // A line of at most three numbers and a few blanks, formatted between
  // begin() and end() straight into the output; line() then shows it there.
  RecordText begin() { return RecordText(reserve(3 * cprint::room(6, 10) + 8)); }
  // Room for `size` characters (well below the TextWriter's capacity) for
  // text written straight into the output; end() takes it.
  char* reserve(std::size_t size) {
    begin_ = out_.reserve(size);
    return begin_;
  }
  void end(const RecordText& text) { end(text.end()); }
  // The end of a line written at the cursor of begin() without RecordText.
  void end(char* stop) {
    out_.commit(stop);
    line_ = std::string_view(begin_, static_cast<std::size_t>(stop - begin_));
  }

private:
  TextWriter& out_;
  char* begin_ = nullptr;
  std::string_view line_;
};

// OFF, written by bevalin and lumbrax:
//   "OFF\n"                     keywordLine
//   "%d %d %d\n"                countsLine: V, T, E
//   V vertex lines              vertex or vertexFromSurfaceLine
//   T lines "3 %d %d %d\n"      faceFromOneBased
class OffWriter : public PolygonLineWriter {
public:
  explicit OffWriter(TextWriter& out) : PolygonLineWriter(out) {}

  // "OFF\n"
  void keywordLine();
  // "%d %d %d\n" with V, T and E, single blanks.
  void countsLine(int vertices, int triangles, long long edges);
  // "%.6lf %.6lf %.6lf\n": fixed point, six decimals, no leading blank
  // (1.500000 -2.250000 0.000000). bevalin's vertex line.
  void vertex(double x, double y, double z);
  // A surface file's vertex line without its first character, the rest
  // copied byte for byte with its line end (the numbers keep the source's
  // notation). A line that is only "\n" gives the empty line "\n"; a line
  // without a line end gets none. lumbrax's vertex line.
  void vertexFromSurfaceLine(std::string_view sourceLine) {
    if (sourceLine == "\n") {
      put("\n");
    } else if (sourceLine.empty()) {
      put({});
    } else {
      put(sourceLine.substr(1));
    }
  }
  // "3 %d %d %d\n" with a - 1, b - 1, c - 1: a triangle whose vertices the
  // source counts from 1 (HyperMesh ASCII, Amira surface). 1 2 3 -> 3 0 1 2.
  void faceFromOneBased(int a, int b, int c) {
    end(begin().s("3 ").d(a - 1LL).c(' ').d(b - 1LL).c(' ').d(c - 1LL).c('\n'));
  }
};

// BYU, written by droskel and halvesk:
//   "1  %d  %d  %d\n"          headerLine: 1 part, V, T, entries
//   "1  %d\n"                  partLine: first polygon 1, last polygon T
//   V vertex lines             vertexSingle or vertex
//   T lines "%d %d %d\n"       polygonFromOneBased or polygonFromZeroBased
// droskel's every patch has the part count first in the header line and
// one part line "%d  %d\n" per part, its first and last polygon.
// The exponent fields always have three exponent digits (1.500000e+000).
class ByuWriter : public PolygonLineWriter {
public:
  explicit ByuWriter(TextWriter& out) : PolygonLineWriter(out) {}

  // "1  %d  %d  %d\n" with 1 part, V, T and the polygon list entries, two
  // blanks between the numbers. entries: E from droskel, the OFF file's third
  // count from halvesk.
  void headerLine(int vertices, int triangles, long long entries) {
    headerLine(1, vertices, triangles, entries);
  }
  // The same with `parts` parts in place of 1.
  void headerLine(int parts, int vertices, int triangles, long long entries);
  // "1  %d\n" with T: the one part runs from polygon 1 to polygon T.
  void partLine(int triangles) { partLine(1, triangles); }
  // "%d  %d\n": a part of the polygons first to last (none when last is
  // first - 1).
  void partLine(long long first, long long last);
  // " %10.6e %10.6e %10.6e \n" of single-precision values, widened to double
  // for printing: a blank before each value and a trailing blank before the
  // line end (" 5.000000e-001 1.000000e+000 2.000000e+000 \n"). droskel's.
  void vertexSingle(float x, float y, float z);
  // " %0.6e %0.6e %0.6e\n" of double values: a blank before each value, no
  // trailing blank. halvesk's.
  void vertex(double x, double y, double z);
  // "%d %d %d\n" with a, b, -c: a triangle whose vertices the source counts
  // from 1 like BYU (Amira surface). 1 2 3 -> 1 2 -3; a third number 0 stays 0.
  void polygonFromOneBased(int a, int b, int c);
  // "%d %d %d\n" with a + 1, b + 1, -(c + 1): a triangle whose vertices the
  // source counts from 0 (OFF). 0 1 2 -> 1 2 -3; a third number 0 gives -1.
  void polygonFromZeroBased(int a, int b, int c);
};
