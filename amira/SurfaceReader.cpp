#include "amira/SurfaceReader.h"

#include <climits>
#include <cstdio>

#include "shared/numbers/CScan.h"
#include "shared/frame/FileGuard.h"
#include "shared/formats/SurfaceFormats.h"
#include "shared/io/TextWriter.h"
#include "shared/frame/ToolFrame.h"

namespace {

bool contains(std::string_view line, std::string_view word) {
  return line.find(word) != std::string_view::npos;
}

// The last line of a run of whole lines (not empty).
std::string_view lastLine(std::string_view lines) {
  // With one character, size() - 2 below would wrap round and the search would find the line's own
  // end.
  if (lines.size() == 1) return lines;
  // Starts before the final character, so the last line's own end is not matched: "a\nb\n" is
  // searched from index 2, finds index 1 and gives "b\n".
  const std::size_t before = lines.rfind('\n', lines.size() - 2);
  return before == std::string_view::npos ? lines : lines.substr(before + 1);
}

// "%s %d": a word of any length, white space, an integer.
bool scanCountLine(std::string_view line, int& count) {
  CScan scan(line);
  std::string_view word;
  if (!scan.s(word)) return false;
  scan.space();
  return scan.d(count);
}

// Whether a header or patch line of a binary file states a nonzero count
// of branching points or boundary curves ("NBranchingPoints 2",
// "NVerticesOnCurves 4", "BoundaryCurves 3", a patch's "BranchingPoints 1"),
// whose binary data follows in a layout not known here.
bool holdsUnreadableSection(std::string_view line) {
  int count = 0;
  for (const std::string_view word : {"BranchingPoints", "VerticesOnCurves", "BoundaryCurves"}) {
    if (contains(line, word)) return scanCountLine(line, count) && count != 0;
  }
  return false;
}

}  // namespace

void printProgress(const char* format, int index, int count, std::string_view line) {
  std::printf(format, index, count);
  // Written by length, because a view has no terminating null and the line may hold one.
  std::fwrite(line.data(), 1, line.size(), stdout);
}

SurfaceReader::SurfaceReader(std::FILE* input, const char* inputName, bool verbose, int patch)
    : input_(input, inputName), verbose_(verbose), patch_(patch) {}

SurfaceReader::~SurfaceReader() { closeVertexBuffer(); }

SurfaceReader::Search SurfaceReader::findLineWith(std::string_view word, std::string_view& line,
                                                  bool fromLine) {
  if (!binary_) {
    const bool found = (fromLine && contains(line, word)) || input_.nextWith(word, line);
    return found ? Search::found : Search::ended;
  }
  for (bool current = fromLine; current || input_.next(line); current = false) {
    if (holdsUnreadableSection(line)) return Search::unreadable;
    if (contains(line, word)) return Search::found;
  }
  return Search::ended;
}

int SurfaceReader::findCounts(int triangleFailure) {
  std::string_view line;
  if (!input_.next(line)) {
    std::fputs("Failed to read first line of .surf file\n", stdout);
    return -3;
  }
  if (binarysurface::isBinary(line, order_)) {
    // Text mode would change the data's bytes on Windows (CR LF pairs, and
    // Ctrl-Z ends the text there): the header lines are read again from
    // the start in binary mode, with their line ends as they are.
    binary_ = true;
    reopenOrExit(input_.file(), input_.name(), "rb");
    input_.rewind();
    input_.next(line);
  }
  const Search vertexLine = findLineWith("Vertices", line, true);
  if (vertexLine == Search::unreadable) {
    failTriangle();
    return triangleFailure;
  }
  if (vertexLine == Search::ended) {
    std::fputs("Reached end of file before finding 'Vertices'\n", stdout);
    return -4;
  }
  if (!scanCountLine(line, vertices_)) {
    std::fputs("Couldn't read number of vertices\n", stdout);
    return -5;
  }
  std::printf("vertices: %d\n", vertices_);

  const bool copiedAll = copyVertexLines(line);
  if (writeFailed_) return -14;
  if (!copiedAll) {
    std::fputs("Reached end of file before finding 'Triangles'\n", stdout);
    return -6;
  }
  if (const int status = findPatches(line, triangleFailure); status != 0) return status;
  std::printf("triangles: %d\n", triangles_);
  edges_ = edgeCount(triangles_);
  std::printf("edges: %lld\n", edges_);
  return 0;
}

int SurfaceReader::findPatches(std::string_view& line, int triangleFailure) {
  // The first count line may be the last vertex line itself in a text file;
  // a binary file's vertices lie between them.
  Search search = findLineWith("Triangles", line, !binary_);
  long long sum = 0;
  for (int k = 1;; ++k) {
    if (search == Search::unreadable) {
      failTriangle();
      return triangleFailure;
    }
    if (search == Search::ended) {
      // The end of the input after at least one patch ends the walk over
      // every patch.
      if (patch_ == 0 && k > 1) break;
      std::fputs("Reached end of file before finding 'Triangles'\n", stdout);
      return -6;
    }
    int count = 0;
    const bool counted = scanCountLine(line, count);
    if (counted && patch_ == 0 && count > 0) sum += count;
    if (!counted || sum > INT_MAX) {
      std::fputs("Couldn't read number of triangles\n", stdout);
      return -7;
    }
    if (k == patch_) {
      triangles_ = count;
      return 0;
    }
    if (k == 1) {
      firstPatch_ = input_.consumed();
      firstCount_ = count;
    }
    patchesFound_ = k;
    search = passTriangles(count) ? findLineWith("Triangles", line, false) : Search::ended;
  }
  triangles_ = static_cast<int>(sum);
  return 0;
}

bool SurfaceReader::findNextPatch(int& count) {
  std::string_view line;
  return findLineWith("Triangles", line, false) == Search::found && scanCountLine(line, count);
}

bool SurfaceReader::passRecords(std::size_t size, std::uint64_t count) {
  std::string_view passed;
  std::size_t taken = 0;
  for (std::uint64_t left = count; left > 0; left -= taken) {
    if (!input_.nextRecords(size, static_cast<std::size_t>(left), passed, taken)) return false;
  }
  return true;
}

bool SurfaceReader::backToFirstPatch() {
  input_.rewind();
  return passRecords(1, firstPatch_);
}

bool SurfaceReader::passTriangles(int count) {
  return !binary_ || count <= 0 ||
         passRecords(binarysurface::kRecordSize, static_cast<std::uint64_t>(count));
}

bool SurfaceReader::copyTextVertices(TextWriter& copy, std::size_t most, std::string_view& lines,
                                     std::size_t& count) {
  if (!input_.nextLines(lines, most, count)) return false;
  copy.s(lines);
  return true;
}

bool SurfaceReader::convertBinaryVertices(TextWriter& copy, std::size_t most,
                                          std::string_view& lines, std::size_t& count) {
  std::string_view records;
  if (!input_.nextRecords(binarysurface::kRecordSize, most, records, count)) return false;
  for (const char* record = records.data(); record != records.data() + records.size();
       record += binarysurface::kRecordSize) {
    char* const at = copy.reserve(binarysurface::kVertexLineRoom);
    char* const end = binarysurface::writeVertexLine(at, record, order_);
    copy.commit(end);
    lines = std::string_view(at, static_cast<std::size_t>(end - at));
  }
  return true;
}

bool SurfaceReader::copyVertexLines(std::string_view& last) {
  FileGuard buffer(openOrExit(kVertexBufferName, "wb"));
  bool copiedAll = true;
  {
    TextWriter copy(buffer.get(), kVertexBufferName);
    // Without progress messages, which echo each line, the lines go over in
    // runs: as many as the block read last holds.
    for (int j = 1; j <= vertices_;) {
      const auto most = static_cast<std::size_t>(verbose_ ? 1 : vertices_ - j + 1);
      std::string_view lines;
      std::size_t count = 0;
      const bool copied = binary_ ? convertBinaryVertices(copy, most, lines, count)
                                  : copyTextVertices(copy, most, lines, count);
      if (!copied) {
        copiedAll = false;
        break;
      }
      last = lastLine(lines);
      if (verbose_) printProgress("scanning vertices line %d/%d  : ", j, vertices_, last);
      j += static_cast<int>(count);
    }
    writeFailed_ = !finishWriting(copy);
  }
  return copiedAll;
}

void SurfaceReader::openVertexBuffer() {
  closeVertexBuffer();
  buffer_ = openOrExit(kVertexBufferName, "rt");
  // The buffer holds the vertex lines as read, whatever bytes they start with.
  bufferLines_.emplace(buffer_, kVertexBufferName, LineReader::kBlockSize,
                       LineReader::Start::plain);
}

void SurfaceReader::closeVertexBuffer() {
  // The line reader works on buffer_, so it goes before the file is closed; the null then makes a
  // repeated call harmless.
  bufferLines_.reset();
  if (buffer_ != nullptr) {
    std::fclose(buffer_);
    buffer_ = nullptr;
  }
}

void SurfaceReader::failTriangle() { std::fputs("Failed to read line", stdout); }
