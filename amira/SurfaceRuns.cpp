#include "amira/SurfaceRuns.h"

#include <cstdint>
#include <cstring>

#include "amira/TriangleRun.h"
#include "shared/bits/ByteMasks.h"
#include "shared/bits/DigitWords.h"

void OffRunWriter::verticesFromSurfaceLines(std::string_view lines) {
  namespace bm = bytemasks;
  const char* line = lines.data();
  const char* const after = line + lines.size();
  // The lines that end in the 64 characters at `block`, of kMoved characters
  // at most after their first, go over in moves of 16 characters: three, and
  // a fourth for a line longer than 48. So they read up to 48 characters past
  // the 64, and write as many past each line.
  constexpr std::size_t kMoved = 64;
  constexpr std::size_t kRoom = 2 * kMoved + 48;  // the lines that end in one block, and 48
  for (const char* block = line; after - block >= 64 + 48; block += 64) {
    std::uint64_t ends = bm::bitsOf(block, [](bytes16::Block chars) { return bm::equal(chars, '\n'); });
    if (ends == 0) continue;
    char* at = reserve(kRoom);
    for (; ends != 0; ends &= ends - 1) {
      const char* const stop = block + bytes16::trailingZeros(ends) + 1;
      // A line that is only its line end stays.
      const char* const from = stop - line > 1 ? line + 1 : line;
      const auto size = static_cast<std::size_t>(stop - from);
      if (size > kMoved) {
        end(at);
        put(std::string_view(from, size));
        at = reserve(kRoom);
      } else {
        for (std::size_t moved = 0; moved < 48; moved += 16) {
          bm::store(at + moved, bm::load(from + moved));
        }
        if (size > 48) bm::store(at + 48, bm::load(from + 48));
        at += size;
      }
      line = stop;
    }
    end(at);
  }
  while (line != after) {
    const void* const found = std::memchr(line, '\n', static_cast<std::size_t>(after - line));
    const char* const stop = found != nullptr ? static_cast<const char*>(found) + 1 : after;
    vertexFromSurfaceLine(std::string_view(line, static_cast<std::size_t>(stop - line)));
    line = stop;
  }
}

namespace {

// OFF's faces of a stretch's lines: each line less its two white-space
// characters, after "3 ", with each number's last digit lowered, is as long
// as the line, so the converted lines lie where the text lies from the
// stretch's start and each 64 characters go over at once.
class OffFaceChunks {
public:
  OffFaceChunks(char* out, const char* text) : out_(out), text_(text) {}

  // Returns the bit of a number 10, 100, 1000..., or 0.
  std::uint64_t chunk(const TriangleChunk& chunk) {
    char* const at = out_ + (chunk.text - text_);
    for (int block = 0; block < 4; ++block) {
      // A digit before a blank or a line end is a number's last: 0xFF lowers it.
      const bytes16::Block next = bytemasks::load(chunk.text + 16 * block + 1);
      const bytes16::Block lower = bytes16::bitAnd(chunk.digits[block], bytes16::greater(bytes16::splat('0'), next));
      bytemasks::store(at + 16 * block, bytes16::add(chunk.chars[block], lower));
    }
    // A line's "3 " goes over its first two characters once both are
    // written: the first may lie in the 64 before.
    for (std::uint64_t seconds = chunk.afterStarts; seconds != 0; seconds &= seconds - 1) {
      std::memcpy(at + bytes16::trailingZeros(seconds) - 1, "3 ", 2);
    }
    // A last digit 0 borrows: the trailing zeros become 9s, the digit before
    // them is lowered. The number's first digit is not 0, so the walk ends
    // within it; a number 10, 100, 1000... less one is a digit shorter, and
    // its line is left to the general path.
    for (std::uint64_t zeroEnds = chunk.zeroEnds; zeroEnds != 0; zeroEnds &= zeroEnds - 1) {
      const auto place = static_cast<unsigned>(bytes16::trailingZeros(zeroEnds));
      const char* digit = chunk.text + place - 1;
      char* nine = at + place - 1;
      do {
        *nine-- = '9';
      } while (*--digit == '0');
      if (*digit == '1' && digit[-1] < '0') return std::uint64_t{1} << place;
      --*nine;
    }
    return 0;
  }
  // Where the converted lines of the stretch's `length` characters end.
  char* end(std::size_t length) const { return out_ + length; }

private:
  char* const out_;
  const char* const text_;
};

// BYU's polygons of a stretch's lines: each line less its two white-space
// characters, with "-" before the third number. The first two numbers and
// the blank after them are 16 characters at most, the third number and its
// line end 8.
class ByuPolygonChunks {
public:
  ByuPolygonChunks(char* out, const char* text) : out_(out), line_(text) {}

  // Writes the lines that end in the chunk; the blank before the third
  // number of the line that goes on past it is kept for the next. Every
  // line of the shape converts: returns 0.
  std::uint64_t chunk(const TriangleChunk& chunk) {
    std::uint64_t thirds = chunk.thirds;
    for (std::uint64_t ends = chunk.ends; ends != 0; ends &= ends - 1) {
      const char* const end = chunk.text + bytes16::trailingZeros(ends);
      if (thirds != 0 && chunk.text + bytes16::trailingZeros(thirds) < end) {
        third_ = chunk.text + bytes16::trailingZeros(thirds);
        thirds &= thirds - 1;
      }
      bytemasks::store(out_, bytemasks::load(line_ + 2));
      char* const minus = out_ + (third_ - line_ - 1);
      *minus = '-';
      digitwords::store(minus + 1, digitwords::load(third_ + 1));
      out_ += end - line_;
      line_ = end + 1;
    }
    if (thirds != 0) third_ = chunk.text + bytes16::trailingZeros(thirds);
    return 0;
  }
  char* end(std::size_t) const { return out_; }

private:
  char* out_;
  const char* line_;
  const char* third_ = nullptr;
};

}  // namespace

// The converted lines of many stretches share one room in the output: a
// stretch's take no more than its chunks of 64 characters and 16 past them.
template <class LineWriter>
template <class ChunkWriter>
std::size_t TriangleRunWriter<LineWriter>::runs(std::string_view text, std::size_t most,
                                                std::size_t& lines) {
  constexpr std::size_t kStretchRoom = 64 * trianglerun::kMostChunks + 16;
  constexpr std::size_t kRoom = 4 * kStretchRoom;
  char* at = this->reserve(kRoom);
  char* last = at + (kRoom - kStretchRoom);
  std::size_t taken = 0;
  lines = 0;
  for (bool full = true; full && lines < most;) {
    if (at > last) {
      this->end(at);
      at = this->reserve(kRoom);
      last = at + (kRoom - kStretchRoom);
    }
    ChunkWriter writer(at, text.data() + taken);
    trianglerun::Stretch stretch(text.substr(taken), most - lines);
    const std::size_t length = stretch.scan(writer);
    at = writer.end(length);
    taken += length;
    lines += stretch.lines();
    full = stretch.full();
  }
  this->end(at);
  return taken;
}

std::size_t OffRunWriter::facesFromOneBased(std::string_view text, std::size_t most,
                                            std::size_t& lines) {
  return runs<OffFaceChunks>(text, most, lines);
}

std::size_t ByuRunWriter::polygonsFromOneBased(std::string_view text, std::size_t most,
                                               std::size_t& lines) {
  return runs<ByuPolygonChunks>(text, most, lines);
}
