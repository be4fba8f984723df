// Reading of an Amira surface file (.surf, text form) in one forward pass.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "amira/PlainNumber.h"
#include "amira/TriangleRun.h"
#include "shared/io/LineReader.h"
#include "shared/numbers/CScan.h"

// The vertex buffer file, in the working directory. Written "wb" with the
// vertex lines exactly as read, read back "rt", and left behind after the run.
// One array for the whole program, so its name has one address: the run's
// files know an output by that (declareOutput).
inline constexpr char kVertexBufferName[] = "buffer.txt";

// A progress message that echoes a line as read or written: `format` with the
// line's index and the count ("printing vertices line %d/%d  : "), then the
// line itself, any bytes, whose own line end closes the message.
void printProgress(const char* format, int index, int count, std::string_view line);

// Serves a surface file to a converter whose output needs the triangle count
// before the vertices. The vertex lines are copied to the vertex buffer file
// while the reader goes on to the triangle count; the converter writes its
// header, then takes the buffered vertex lines and last the triangle lines
// straight from the input. Only the lines below are looked at:
//   the first line holding "Vertices" (the first line of the file included):
//     "%s %d", V;
//   the V lines after it: the vertex lines, copied as text;
//   the first line from the last vertex line on holding "Triangles": "%s %d", T;
//   the T lines after it: "%d %d %d", vertex numbers counted from 1.
// Lines are read whole, whatever their length. The reader works on the
// caller's open input ("rt") and never closes it; memory does not grow with
// the file. `inputName` names the input in the failure messages.
class SurfaceReader {
public:
  SurfaceReader(std::FILE* input, const char* inputName, bool verbose);
  ~SurfaceReader();
  SurfaceReader(const SurfaceReader&) = delete;
  SurfaceReader& operator=(const SurfaceReader&) = delete;

  // Finds V and T and fills the vertex buffer. Prints "vertices: %d\n",
  // "triangles: %d\n", "edges: %d\n" (with verbose also "scanning vertices
  // line %d/%d  : %s" per vertex line, the line's own end closing it).
  // Returns 0, or after printing its message:
  //   -3 "Failed to read first line of .surf file\n"  (empty input)
  //   -4 "Reached end of file before finding 'Vertices'\n"
  //   -5 "Couldn't read number of vertices\n"
  //   -6 "Reached end of file before finding 'Triangles'\n" (also when the
  //      input ends inside the vertex lines)
  //   -7 "Couldn't read number of triangles\n"
  //   -14 "Failure writing file buffer.txt\n" (the vertex buffer could not
  //      be written: a full disk)
  // The vertex buffer is created with openOrExit ("wb"), which ends the run
  // with -13 when it cannot be.
  int findCounts();

  int vertices() const { return vertices_; }
  int triangles() const { return triangles_; }
  long long edges() const { return edges_; }

  // Opens the vertex buffer with "rt" through openOrExit (-13 on failure).
  void openVertexBuffer();
  // The next buffered vertex line, whole, with its line end. False once the
  // buffer holds no more (never within the V lines of a successful
  // findCounts). The view is valid until the next call.
  bool nextVertexLine(std::string_view& line) { return bufferLines_ && bufferLines_->next(line); }
  // Closes the vertex buffer; the file stays in the working directory.
  void closeVertexBuffer();

  // Opens the vertex buffer, hands its V lines in order to take(k, line)
  // (k from 1; an empty view should the buffer run short) and closes it.
  // Stops at once when take returns false, and returns what take returned.
  template <class Take>
  bool readVertexLines(Take take) {
    openVertexBuffer();
    bool taken = true;
    for (int k = 1; taken && k <= vertices_; ++k) {
      std::string_view line;
      if (!nextVertexLine(line)) line = {};
      taken = take(k, line);
    }
    closeVertexBuffer();
    return taken;
  }

  // Opens the vertex buffer, hands its V lines to take(lines) in runs of
  // whole lines as LineReader::nextLines gives them (the last perhaps
  // without a line end) and closes it; stops where the buffer runs short.
  // For a writer that echoes no line.
  template <class TakeRun>
  void readVertexRuns(TakeRun take) {
    openVertexBuffer();
    for (int left = vertices_; left > 0;) {
      std::string_view lines;
      std::size_t count = 0;
      if (!bufferLines_->nextLines(lines, static_cast<std::size_t>(left), count)) break;
      take(lines);
      left -= static_cast<int>(count);
    }
    closeVertexBuffer();
  }

  // Reads the next input line with "%d %d %d": the triangle's vertex numbers
  // as written, counted from 1; text after them is ignored. False, after
  // printing "Failed to read line" (no newline), when they are not all there
  // or the input has ended.
  bool readTriangle(int& a, int& b, int& c) {
    std::string_view line;
    if (input_.next(line) && scanTriangle(line, a, b, c)) return true;
    failTriangle();
    return false;
  }

  // Reads the T triangles in order as readTriangle does and hands each to
  // take(l, a, b, c), l from 1: a, b and c as PlainNumber when the line
  // writes all three plainly (amira/PlainNumber.h), else as int; a writer
  // of either gives the same bytes (amira/SurfaceRuns.h). Without progress
  // messages, the lines of the common shape (amira/TriangleRun.h) go in runs to
  // takeRuns(text, most, lines) instead: the writer of runs takes such lines
  // from the start of `text`, up to `most`, and returns their characters and
  // sets `lines` to their number, giving the same bytes again. False as soon
  // as a line fails.
  template <class Take, class TakeRuns>
  bool readTriangles(Take take, TakeRuns takeRuns) {
    // After a line of another shape, this many lines are read one at a time
    // before runs are looked for again: twice as many after each such line
    // met in a row, so that a file of other lines is not searched at every
    // line.
    int oneAtATime = 0;
    int backOff = 1;
    for (int l = 1; l <= triangles_;) {
      if (!verbose_ && oneAtATime == 0 && input_.unread().size() >= trianglerun::kReach) {
        std::size_t lines = 0;
        input_.skip(takeRuns(input_.unread(), static_cast<std::size_t>(triangles_ - l + 1), lines));
        if (lines > 0) {
          l += static_cast<int>(lines);
          backOff = 1;
          continue;
        }
        oneAtATime = backOff;
        if (backOff < kLongestBackOff) backOff *= 2;
      }
      if (!readTriangleLine(l, take)) return false;
      ++l;
      if (oneAtATime > 0) --oneAtATime;
    }
    return true;
  }

private:
  static constexpr int kLongestBackOff = 1 << 12;

  // Reads triangle line l and hands it to take as readTriangles does.
  template <class Take>
  bool readTriangleLine(int l, Take take) {
    PlainNumber plain[3];
    // The common line, three plain numbers and its line end right after
    // the third, is read in place: no search for its end.
    const std::string_view ahead = input_.unread();
    const char* const stop = scanPlainTriangle(ahead, plain);
    if (stop != nullptr && stop != ahead.data() + ahead.size() && *stop == '\n') {
      input_.skip(static_cast<std::size_t>(stop - ahead.data()) + 1);
      take(l, plain[0], plain[1], plain[2]);
      return true;
    }
    std::string_view line;
    int a = 0, b = 0, c = 0;
    if (!input_.next(line)) {
      failTriangle();
      return false;
    }
    if (scanPlainTriangle(line, plain) != nullptr) {
      take(l, plain[0], plain[1], plain[2]);
    } else if (scanTriangle(line, a, b, c)) {
      take(l, a, b, c);
    } else {
      failTriangle();
      return false;
    }
    return true;
  }

  // The white space at `at`, passed before each number of a triangle line,
  // so that cscan::integer finds the number at the start of the word it
  // reads at once: two blanks and seven digits would not fit in its eight
  // characters together.
  static const char* skipSpace(const char* at, const char* end) {
    while (at != end && isCSpace(*at)) ++at;
    return at;
  }
  // "%d %d %d" of a triangle line.
  static bool scanTriangle(std::string_view line, int& a, int& b, int& c) {
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* at = begin;
    for (int* value : {&a, &b, &c}) {
      at = cscan::integer(skipSpace(at, end), begin, end, *value);
      if (at == nullptr) return false;
    }
    return true;
  }
  // The same at the start of `text` when all three numbers are plain, each
  // after blanks (' ') of fewer than eight, passed a word at a time: the end
  // of the third number, or null. What it passes holds no line end, so in
  // text that runs on past a line it reads only within the first line.
  static const char* scanPlainTriangle(std::string_view text, PlainNumber (&numbers)[3]) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    for (PlainNumber& number : numbers) {
      at += digitwords::leadingBlanks(digitwords::window(at, begin, end));
      at = plainnumber::scan(at, begin, end, number);
      if (at == nullptr) return nullptr;
    }
    return at;
  }
  // Prints "Failed to read line".
  static void failTriangle();
  // Searches from `line` (the line read last) on for a line holding `word`;
  // false when the input ends first.
  bool findLineWith(std::string_view word, std::string_view& line);
  // Copies V lines to the vertex buffer; false when the input ends first.
  // Sets writeFailed_ when the buffer could not be written.
  bool copyVertexLines(std::string_view& last);

  LineReader input_;
  bool verbose_;
  int vertices_ = 0;
  int triangles_ = 0;
  long long edges_ = 0;
  bool writeFailed_ = false;
  std::FILE* buffer_ = nullptr;
  std::optional<LineReader> bufferLines_;
};
