// Reading of an Amira surface file (.surf, text or binary form).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "amira/BinarySurface.h"
#include "amira/PlainNumber.h"
#include "amira/TriangleRun.h"
#include "shared/io/LineReader.h"
#include "shared/numbers/CScan.h"

class TextWriter;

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
// header, then takes the buffered vertex lines and last the triangles
// straight from the input. Only the lines below are looked at:
//   the first line holding "Vertices" (the first line of the file included):
//     "%s %d", V;
//   the V lines after it: the vertex lines, copied as text;
//   the first line from the last vertex line on holding "Triangles": "%s %d",
//     T, the count of the first patch;
//   the T lines after it: "%d %d %d", vertex numbers counted from 1;
//   each later line holding "Triangles": the next patch's count, searched
//     for from the line after the count line before it, and its T lines.
//     A patch served with every other is read up to its T-th line, and the
//     next count line searched for from there.
// `patch` picks the patch whose triangles are served, counted from 1; 0
// serves every patch in file order, as one run of triangles numbered on
// from patch to patch. A patch of no or a negative count has no triangles.
//
// A file whose first line begins with "# HyperSurface" and holds "BINARY" is
// read in binary mode in the binary form (amira/BinarySurface.h): each vertex
// becomes the vertex line the text form would hold (binarysurface::
// writeVertexLine), which the buffer then holds; each patch's T x 12 bytes
// of triangles are read or passed over as data, never searched. Its other
// lines are looked at one by one, and a line that states a nonzero count of
// branching points or boundary curves, whose binary layout is not known,
// ends the search as a failed triangle read.
//
// Lines are read whole, whatever their length. The reader works on the
// caller's open input ("rt", opened again "rb" for the binary form) and
// never closes it; memory does not grow with the file. The file is read
// front to back once, and for every patch read again from its start for
// each further walk over the patches. `inputName` names the input in the
// failure messages.
class SurfaceReader {
public:
  SurfaceReader(std::FILE* input, const char* inputName, bool verbose, int patch = 1);
  ~SurfaceReader();
  SurfaceReader(const SurfaceReader&) = delete;
  SurfaceReader& operator=(const SurfaceReader&) = delete;

  // Finds V and T and fills the vertex buffer. Prints "vertices: %d\n",
  // "triangles: %d\n", "edges: %d\n" (with verbose also "scanning vertices
  // line %d/%d  : %s" per vertex line, the line's own end closing it). For
  // every patch (0), T is the sum of the patches' triangles, found in a walk
  // over them all. Returns 0, or after printing its message:
  //   -3 "Failed to read first line of .surf file\n"  (empty input)
  //   -4 "Reached end of file before finding 'Vertices'\n"
  //   -5 "Couldn't read number of vertices\n"
  //   -6 "Reached end of file before finding 'Triangles'\n" (also when the
  //      input ends inside the vertex lines, when the file has fewer
  //      patches than the one asked for, and when a binary file ends inside
  //      the triangles of a patch before it)
  //   -7 "Couldn't read number of triangles\n" (also a sum of every patch's
  //      triangles past the 32-bit range)
  //   -14 "Failure writing file buffer.txt\n" (the vertex buffer could not
  //      be written: a full disk)
  //   `triangleFailure` "Failed to read line" (no newline): the way to the
  //      triangles of a binary file holds a section it cannot read
  // The vertex buffer is created with openOrExit ("wb"), which ends the run
  // with -13 when it cannot be; a binary file is opened again with "rb"
  // through reopenOrExit, -13 too.
  int findCounts(int triangleFailure);

  int vertices() const { return vertices_; }
  int triangles() const { return triangles_; }
  long long edges() const { return edges_; }
  // The patches served: 1, or for every patch (0) how many there are.
  int patches() const { return patch_ == 0 ? patchesFound_ : 1; }

  // Hands the triangle numbers of each patch served to take(first, last),
  // in order, as long long: one patch picked by its number runs from 1 to T
  // (its count as written, which may be 0 or negative); every patch (0)
  // runs on from the patch before it, first its number after the last one
  // before it and last first + count - 1 (first - 1 when it has none, which
  // after 2147483647 triangles passes the 32-bit range). Walks the patches
  // again for that, and comes back for the triangles.
  template <class TakeRange>
  void readPatchRanges(TakeRange take) {
    if (patch_ != 0) {
      take(1LL, static_cast<long long>(triangles_));
      return;
    }
    walkPatches([&](long long first, int count) {
      take(first, first - 1 + count);
      return passTriangles(count);
    });
  }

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
  // or the input has ended. Of a text file.
  bool readTriangle(int& a, int& b, int& c) {
    std::string_view line;
    if (input_.next(line) && scanTriangle(line, a, b, c)) return true;
    failTriangle();
    return false;
  }

  // Reads the T triangles of the patches served in order and hands each to
  // take(l, a, b, c), l from 1 on through every patch served. Of a text
  // file, each line as readTriangle reads it: a, b and c as PlainNumber
  // when the line writes all three plainly (amira/PlainNumber.h), else as
  // int; a writer of either gives the same bytes (amira/SurfaceRuns.h).
  // Without progress messages, the lines of the common shape
  // (amira/TriangleRun.h) go in runs to takeRuns(text, most, lines)
  // instead: the writer of runs takes such lines from the start of `text`,
  // up to `most`, and returns their characters and sets `lines` to their
  // number, giving the same bytes again. Of a binary file, the integers as
  // int. False as soon as a line fails or the input ends before a
  // triangle, after "Failed to read line" (no newline).
  template <class Take, class TakeRuns>
  bool readTriangles(Take take, TakeRuns takeRuns) {
    if (patch_ != 0) return readPatch(1, triangles_, take, takeRuns);
    return walkPatches(
        [&](long long first, int count) { return readPatch(first, count, take, takeRuns); });
  }

private:
  static constexpr int kLongestBackOff = 1 << 12;

  // How the search for a line ends.
  enum class Search { found, ended, unreadable };

  // Hands each patch to visit(first, count), from the first patch's
  // triangles on: its count of triangles (0 for none or a negative count)
  // and the number that its first triangle has among every patch's; visit
  // takes the patch's triangles from the input and returns false to stop.
  // Comes back to the first patch's triangles for that and finds the later
  // count lines as findCounts found them. False as soon as visit is, or
  // after "Failed to read line" when the file no longer holds them.
  template <class Visit>
  bool walkPatches(Visit visit) {
    if (!backToFirstPatch()) {
      failTriangle();
      return false;
    }
    int count = firstCount_;
    long long first = 1;
    for (int k = 1;; ++k) {
      if (count < 0) count = 0;
      if (!visit(first, count)) return false;
      if (k == patchesFound_) return true;
      first += count;
      if (!findNextPatch(count)) {
        failTriangle();
        return false;
      }
    }
  }

  // The `count` triangles of one patch, numbered from `first`, handed to
  // take as readTriangles hands them. The numbers of a patch's triangles
  // lie in the 32-bit range (their sum does); counting past the last one
  // is done in 64 bits.
  template <class Take, class TakeRuns>
  bool readPatch(long long first, int count, Take take, TakeRuns takeRuns) {
    const long long last = first - 1 + count;
    if (binary_) return readBinaryTriangles(first, last, take);
    // After a line of another shape, this many lines are read one at a time
    // before runs are looked for again: twice as many after each such line
    // met in a row, so that a file of other lines is not searched at every
    // line.
    int oneAtATime = 0;
    int backOff = 1;
    for (long long l = first; l <= last;) {
      if (!verbose_ && oneAtATime == 0 && input_.unread().size() >= trianglerun::kReach) {
        std::size_t lines = 0;
        input_.skip(takeRuns(input_.unread(), static_cast<std::size_t>(last - l + 1), lines));
        if (lines > 0) {
          l += static_cast<long long>(lines);
          backOff = 1;
          continue;
        }
        oneAtATime = backOff;
        if (backOff < kLongestBackOff) backOff *= 2;
      }
      if (!readTriangleLine(static_cast<int>(l), take)) return false;
      ++l;
      if (oneAtATime > 0) --oneAtATime;
    }
    return true;
  }

  // The triangles first to last of a binary file, handed to take as int.
  template <class Take>
  bool readBinaryTriangles(long long first, long long last, Take take) {
    using binarysurface::integer;
    for (long long l = first; l <= last;) {
      std::string_view records;
      std::size_t count = 0;
      const auto most = static_cast<std::size_t>(last - l + 1);
      if (!input_.nextRecords(binarysurface::kRecordSize, most, records, count)) {
        failTriangle();
        return false;
      }
      for (const char* at = records.data(); at != records.data() + records.size();
           at += binarysurface::kRecordSize, ++l) {
        take(static_cast<int>(l), integer(at, order_), integer(at + 4, order_),
             integer(at + 8, order_));
      }
    }
    return true;
  }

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
  // Searches for a line holding `word`, from `line` (the line read last) on
  // when `fromLine`, else from the next line. In a binary file line by
  // line: a line of a section it cannot read ends the search first.
  Search findLineWith(std::string_view word, std::string_view& line, bool fromLine);
  // Finds the count line of the patch `patch_` (for 0 of every patch, summed
  // into triangles_) after the vertex lines, the last of which is `line`;
  // 0, or the status of findCounts after its message. Notes the first
  // patch and how many patches it met, for walkPatches.
  int findPatches(std::string_view& line, int triangleFailure);
  // The count line of the next patch, after the triangles of the one before
  // it: sets `count` to its count; false when there is none or its count
  // does not scan.
  bool findNextPatch(int& count);
  // Reads the file again from its start up to the first patch's triangles;
  // false when it ends first. Text mode allows no arithmetic on stream
  // positions, and a text-mode position taken after reading ahead is not
  // exact on Windows (LineReader::consumed()): the characters read before
  // are read again.
  bool backToFirstPatch();
  // Passes over the `count` triangles of a binary file (none for 0 or a
  // negative count); false when the input ends first. A text file's
  // triangle lines are passed over by the search for the next count line.
  bool passTriangles(int count);
  // Passes over `count` records of `size` bytes (characters of a text
  // file for size 1); false when the input ends first.
  bool passRecords(std::size_t size, std::uint64_t count);
  // Copies V lines to the vertex buffer; false when the input ends first.
  // Sets writeFailed_ when the buffer could not be written.
  bool copyVertexLines(std::string_view& last);
  // The next vertex lines to the buffer `copy`, up to `most`, as one step of
  // copyVertexLines: sets `lines` to the text the step wrote (of a binary
  // file, its last line) and `count` to its lines; false when the input
  // ends first.
  bool copyTextVertices(TextWriter& copy, std::size_t most, std::string_view& lines,
                        std::size_t& count);
  bool convertBinaryVertices(TextWriter& copy, std::size_t most, std::string_view& lines,
                             std::size_t& count);

  LineReader input_;
  bool verbose_;
  int patch_;
  bool binary_ = false;
  binarysurface::ByteOrder order_ = binarysurface::ByteOrder::bigEndian;
  // Of every patch (0): the characters before the first patch's triangles,
  // its count, and how many patches the walk found.
  std::uint64_t firstPatch_ = 0;
  int firstCount_ = 0;
  int patchesFound_ = 0;
  int vertices_ = 0;
  int triangles_ = 0;
  long long edges_ = 0;
  bool writeFailed_ = false;
  std::FILE* buffer_ = nullptr;
  std::optional<LineReader> bufferLines_;
};
