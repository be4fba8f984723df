#include "amira/SurfaceReader.h"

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
  if (lines.size() == 1) return lines;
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

}  // namespace

void printProgress(const char* format, int index, int count, std::string_view line) {
  std::printf(format, index, count);
  std::fwrite(line.data(), 1, line.size(), stdout);
}

SurfaceReader::SurfaceReader(std::FILE* input, const char* inputName, bool verbose)
    : input_(input, inputName), verbose_(verbose) {}

SurfaceReader::~SurfaceReader() { closeVertexBuffer(); }

bool SurfaceReader::findLineWith(std::string_view word, std::string_view& line) {
  return contains(line, word) || input_.nextWith(word, line);
}

int SurfaceReader::findCounts() {
  std::string_view line;
  if (!input_.next(line)) {
    std::fputs("Failed to read first line of .surf file\n", stdout);
    return -3;
  }
  if (!findLineWith("Vertices", line)) {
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
  if (!copiedAll || !findLineWith("Triangles", line)) {
    std::fputs("Reached end of file before finding 'Triangles'\n", stdout);
    return -6;
  }
  if (!scanCountLine(line, triangles_)) {
    std::fputs("Couldn't read number of triangles\n", stdout);
    return -7;
  }
  std::printf("triangles: %d\n", triangles_);
  edges_ = edgeCount(triangles_);
  std::printf("edges: %lld\n", edges_);
  return 0;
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
      if (!input_.nextLines(lines, most, count)) {
        copiedAll = false;
        break;
      }
      copy.s(lines);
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
  bufferLines_.reset();
  if (buffer_ != nullptr) {
    std::fclose(buffer_);
    buffer_ = nullptr;
  }
}

void SurfaceReader::failTriangle() { std::fputs("Failed to read line", stdout); }
