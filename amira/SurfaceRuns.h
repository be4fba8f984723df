// The OFF and BYU writers of the surface converters (lumbrax, droskel): the
// writers of shared/formats/SurfaceFormats.h with the fast routes of the
// surface reader (amira/SurfaceReader.h) beside them. Each route gives the
// bytes, and line(), of the plain writer it stands in for: vertex lines in
// runs those of vertexFromSurfaceLine, triangles of plain numbers
// (amira/PlainNumber.h) and runs of the common triangle line
// (amira/TriangleRun.h) those of faceFromOneBased and polygonFromOneBased
// of int.
#pragma once

#include <cstddef>
#include <string_view>

#include "amira/PlainNumber.h"
#include "shared/formats/SurfaceFormats.h"
#include "shared/io/TextWriter.h"

// A writer of OFF or BYU lines (OffWriter, ByuWriter) that writes the lines
// of the common shape (amira/TriangleRun.h) in runs too.
template <class LineWriter>
class TriangleRunWriter : public LineWriter {
protected:
  explicit TriangleRunWriter(TextWriter& out) : LineWriter(out) {}

  // The lines of the common shape at the start of `text`, up to `most`, in
  // stretches: each written into the output by a ChunkWriter(at, stretch's
  // text), whose chunk(TriangleChunk) takes the stretch's chunks and whose
  // end(length) tells where its lines end. Returns the characters of the
  // lines and sets `lines` to their number. line() then shows the last lines.
  template <class ChunkWriter>
  std::size_t runs(std::string_view text, std::size_t most, std::size_t& lines);
};

// lumbrax's OFF writer.
class OffRunWriter : public TriangleRunWriter<OffWriter> {
public:
  explicit OffRunWriter(TextWriter& out) : TriangleRunWriter(out) {}

  // Every line of `lines` as vertexFromSurfaceLine writes it: whole lines,
  // the last perhaps without a line end. line() shows the last.
  void verticesFromSurfaceLines(std::string_view lines);
  using OffWriter::faceFromOneBased;
  // faceFromOneBased of plain numbers, from their text: the same bytes.
  void faceFromOneBased(PlainNumber a, PlainNumber b, PlainNumber c) {
    char* at = begin().s("3 ").end();
    at = plainnumber::writeLessOne(at, a);
    *at++ = ' ';
    at = plainnumber::writeLessOne(at, b);
    *at++ = ' ';
    at = plainnumber::writeLessOne(at, c);
    *at++ = '\n';
    end(at);
  }
  // faceFromOneBased of the lines of the common shape at the start of
  // `text`, from their text, up to `most` lines: returns their characters
  // and sets `lines` to their number. line() shows the last lines. Stops
  // before a line with a number 10, 100, 1000... (its value less one is a
  // digit shorter), which is left to faceFromOneBased.
  std::size_t facesFromOneBased(std::string_view text, std::size_t most, std::size_t& lines);
};

// droskel's BYU writer.
class ByuRunWriter : public TriangleRunWriter<ByuWriter> {
public:
  explicit ByuRunWriter(TextWriter& out) : TriangleRunWriter(out) {}

  using ByuWriter::polygonFromOneBased;
  // polygonFromOneBased of plain numbers, from their text: the same bytes.
  void polygonFromOneBased(PlainNumber a, PlainNumber b, PlainNumber c) {
    char* at = plainnumber::write(begin().end(), a);
    *at++ = ' ';
    at = plainnumber::write(at, b);
    *at++ = ' ';
    *at++ = '-';
    at = plainnumber::write(at, c);
    *at++ = '\n';
    end(at);
  }
  // polygonFromOneBased of the lines of the common shape at the start of
  // `text`, from their text, up to `most` lines: returns their characters
  // and sets `lines` to their number. line() shows the last lines.
  std::size_t polygonsFromOneBased(std::string_view text, std::size_t most, std::size_t& lines);
};
