// Stretches of the triangle lines that surface files mostly hold, checked
// 64 characters at a time: two white-space characters (blanks or tabs),
// three plain numbers (amira/PlainNumber.h) with a single blank between
// them, and the line end right after the third. Their converted lines need
// no number conversion and follow from the lines' text alone. The fast
// route of amira/SurfaceReader.h, which reads every other line one at a
// time with "%d %d %d"; the writers of amira/SurfaceRuns.h give the bytes
// of the writers of one line.
//
// Every check looks back only, eight characters at most, so each character
// is compared once: what a check needs of the 64 characters before comes
// from their masks, carried over. A line of another shape shows a broken bit
// within its first 26 characters (the longest line of the shape), so the
// line that holds the first broken bit starts in the same 64 characters or
// in the 64 before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/bits/ByteMasks.h"

// 64 characters of a stretch, as bits: bit i for the character i places on.
// The masks hold what belongs to the lines that end in the chunk, and to
// the line that goes on past it, which the next chunk may still show to be
// of another shape (or which ends past the chunks of the stretch); in the
// chunk where a line of another shape or the `most`-th line ends the
// stretch, nothing past the stretch's lines.
struct TriangleChunk {
  const char* text = nullptr;
  bytes16::Block chars[4];        // the 64 characters, 16 a piece
  bytes16::Block digits[4];       // 0xFF in the bytes of their digits
  std::uint64_t ends = 0;         // line ends
  std::uint64_t afterStarts = 0;  // the second character of each line
  std::uint64_t thirds = 0;       // the blank before each third number
  std::uint64_t zeroEnds = 0;     // the character after each number whose last digit is 0
};

namespace trianglerun {

// Characters from the start of 64 that a stretch's scan and its writers
// read: the 64 and up to 16 past them.
inline constexpr std::size_t kReach = 80;
// Chunks of 64 characters in a stretch at most, so that a writer knows the
// room its converted lines take.
inline constexpr std::size_t kMostChunks = 32;

// The bits of a mask `shift` places up (1 to 63), the places freed taken
// from the top of `before`, the same mask of the 64 characters before.
inline std::uint64_t upFrom(std::uint64_t before, std::uint64_t bits, unsigned shift) {
  return bits << shift | before >> (64 - shift);
}

// Of the bits `marks`, the first at or after each bit of `from`, where the
// masks are words of one long mask taken from its lowest: `borrow` (0 or 1)
// carries the subtraction's borrow from word to word, a bit of `from` whose
// mark lies in a later word. It comes in as a bit of `from` at place 0,
// which then holds none: no line starts there while one of the word before
// goes on.
inline std::uint64_t firstFrom(std::uint64_t marks, std::uint64_t from, std::uint64_t& borrow) {
  std::uint64_t less = 0;
  borrow = bytes16::subtractWraps(marks, from | borrow, less) ? 1 : 0;
  return marks & ~less;
}

// The bits below the start of the line that holds the first bit not in
// `before` (the bits below some place), of 64 characters whose line starts
// are `starts`: 0 when that line starts in the 64 characters before them.
inline std::uint64_t beforeLineOf(std::uint64_t before, std::uint64_t starts) {
  const std::uint64_t startsBefore = starts & (before << 1 | 1);
  return startsBefore == 0 ? 0 : ~std::uint64_t{0} >> bytes16::leadingZeros(startsBefore) >> 1;
}

// The masks of a chunk's characters that the checks take.
struct ChunkCharacters {
  std::uint64_t ends = 0;        // line ends
  std::uint64_t space = 0;       // blanks and tabs
  std::uint64_t tabs = 0;        // tabs alone
  std::uint64_t digits = 0;      // the digits 0 to 9
  std::uint64_t zeros = 0;       // the digits 0
  std::uint64_t twoDigits = 0;   // the digits that end two in a row (set by the checks)
  std::uint64_t fourDigits = 0;  // the digits that end four in a row (set by the checks)
};

// The marks of a chunk's lines that the checks of the shape find.
struct ChunkLines {
  std::uint64_t starts = 0;        // the first character of each line
  std::uint64_t afterStarts = 0;   // the second
  std::uint64_t afterNumbers = 0;  // the blank or line end after each number
  std::uint64_t thirds = 0;        // the blank before each third number
  std::uint64_t broken = 0;        // the places that break the shape
};

// What a stretch takes of a chunk: the bits of the places in its lines, and
// whether it ends in the chunk.
struct ChunkTaken {
  std::uint64_t places = ~std::uint64_t{0};
  bool last = false;
};

// The stretch of lines of the shape at the start of a text, a line start:
// up to `most` lines (1 or more), up to the first line of another shape,
// the last kReach characters of the text or kMostChunks chunks. scan()
// reads it a chunk at a time in steps, each a method below: the masks of
// the chunk's characters, the checks of the shape, where the stretch ends,
// the chunk handed to the writer. What the masks and the checks of a chunk
// need of the chunk before is carried over in `before_` and the borrows.
class Stretch {
public:
  Stretch(std::string_view text, std::size_t most)
      : text_(text.data()),
        most_(most),
        end_(64 * chunksIn(text.size())),
        // A line of the shape has 8 characters or more: only from this chunk
        // on may the lines reach `most` (a `most` so large that this wraps
        // only makes the count start sooner).
        mostFrom_((most - 1) / 8 * 64) {
    // A line end just before the text starts its first line.
    before_.ends = std::uint64_t{1} << 63;
  }

  // Hands each chunk to writer.chunk(TriangleChunk) in order once its lines
  // are known to be of the shape: a writer of converted lines writes the
  // lines that end in it, and returns 0, or the bits of places in lines it
  // cannot convert, where the stretch then ends. Returns the characters of
  // the stretch's lines; lines() and full() then tell the rest.
  template <class Writer>
  std::size_t scan(Writer& writer) {
    while (base_ != end_) {
      TriangleChunk chunk;
      ChunkCharacters chars = read(chunk);
      const ChunkLines lines = check(chars);
      ChunkTaken taken = upToMost(chars, beforeBroken(lines));
      handOver(chunk, chars, lines, taken.places);
      if (const std::uint64_t stops = writer.chunk(chunk); stops != 0) {
        taken = beforeStops(stops, lines);
      }
      if (taken.last) return endIn(chars, taken);
      moveOn(chars);
    }
    return endWhole();
  }
  // The number of the stretch's lines, once scanned.
  std::size_t lines() const { return lines_; }
  // Whether the stretch ended at kMostChunks, where the next may go on.
  bool full() const { return full_; }

private:
  static_assert(4 * kMostChunks <= 255, "each byte of endCounts_ counts four blocks a chunk");

  // The chunks of 64 characters of a text of `size` characters that a
  // stretch may take: each has kReach characters from its start.
  static std::size_t chunksIn(std::size_t size) {
    const std::size_t readable = size < kReach ? 0 : (size - kReach) / 64 + 1;
    return readable < kMostChunks ? readable : kMostChunks;
  }

  // The masks of the next chunk's characters; its text and blocks go to
  // `chunk`, its line ends to the count of the stretch's.
  ChunkCharacters read(TriangleChunk& chunk) {
    namespace bm = bytemasks;
    chunk.text = text_ + base_;
    ChunkCharacters chars;
    std::uint64_t blanks = 0;
    bytes16::Block tabs = bytes16::zero();
    for (unsigned block = 0; block < 4; ++block) {
      const bytes16::Block sixteen = bm::load(chunk.text + 16 * block);
      const bytes16::Block lineEnds = bm::equal(sixteen, '\n');
      chunk.chars[block] = sixteen;
      chunk.digits[block] = bm::digits(sixteen);
      endCounts_ = bytes16::sub(endCounts_, lineEnds);
      chars.ends |= bm::bits(lineEnds) << 16 * block;
      blanks |= bm::bits(bm::equal(sixteen, ' ')) << 16 * block;
      chars.digits |= bm::bits(chunk.digits[block]) << 16 * block;
      chars.zeros |= bm::bits(bm::equal(sixteen, '0')) << 16 * block;
      tabs = bytes16::bitOr(tabs, bm::equal(sixteen, '\t'));
    }
    // Tabs are rare: their bits are gathered only when the chunk holds one.
    if (bm::bits(tabs) != 0) {
      chars.tabs =
          bm::bitsOf(chunk.text, [](bytes16::Block some) { return bm::equal(some, '\t'); });
    }
    chars.space = blanks | chars.tabs;
    return chars;
  }

  // The checks of the shape on a chunk's characters: where its lines start,
  // where their numbers end and the places that break the shape. Sets the
  // runs of digits of `chars`, which the next chunk's checks look back at.
  ChunkLines check(ChunkCharacters& chars) {
    ChunkLines lines;
    lines.starts = upFrom(before_.ends, chars.ends, 1);
    lines.afterStarts = upFrom(before_.ends, chars.ends, 2);
    const std::uint64_t lead = lines.starts | lines.afterStarts;
    lines.afterNumbers = (chars.space & ~lead) | chars.ends;
    // A number starts after each white-space character that is not the
    // first of a line: so no blank or line end follows white space.
    const std::uint64_t numberStarts = upFrom(before_.space, chars.space, 1) & ~lead;
    // Characters other than digits, white space and line ends; a line not
    // led by two white-space characters; a number that does not start with
    // a digit from 1 to 9; a tab between numbers.
    std::uint64_t broken = ~(chars.digits | chars.space | chars.ends);
    broken |= lead & ~chars.space;
    broken |= numberStarts & (chars.zeros | ~chars.digits);
    broken |= chars.tabs & ~lead;
    // Eight digits in a row.
    chars.twoDigits = chars.digits & upFrom(before_.digits, chars.digits, 1);
    chars.fourDigits = chars.twoDigits & upFrom(before_.twoDigits, chars.twoDigits, 2);
    broken |= chars.fourDigits & upFrom(before_.fourDigits, chars.fourDigits, 4);
    // Three numbers: of the blanks and the end after the numbers of a line,
    // the first and the second are blanks and the third is the end.
    const std::uint64_t first = firstFrom(lines.afterNumbers, lines.starts, firstBorrow_);
    const std::uint64_t afterFirst = lines.afterNumbers ^ first;
    const std::uint64_t second = firstFrom(afterFirst, lines.starts, secondBorrow_);
    const std::uint64_t third = firstFrom(afterFirst ^ second, lines.starts, thirdBorrow_);
    broken |= ((first | second) & chars.ends) | (third & ~chars.ends);
    lines.thirds = second;
    lines.broken = broken;
    return lines;
  }

  // The places of a chunk in the stretch, up to its first broken bit: all
  // of them, or those before the line that holds it.
  static ChunkTaken beforeBroken(const ChunkLines& lines) {
    const std::uint64_t places = (lines.broken & (0 - lines.broken)) - 1;
    if (places == ~std::uint64_t{0}) return {places, false};
    return {beforeLineOf(places, lines.starts), true};
  }

  // `taken` ended after the stretch's `most`-th line, when that line ends
  // within it.
  ChunkTaken upToMost(const ChunkCharacters& chars, ChunkTaken taken) const {
    namespace bm = bytemasks;
    if (base_ < mostFrom_) return taken;
    const std::size_t linesBefore = bm::laneSum(endCounts_) - bm::bitCount(chars.ends);
    std::uint64_t kept = chars.ends & taken.places;
    if (linesBefore + bm::bitCount(kept) < most_) return taken;
    for (std::size_t n = linesBefore; n + 1 < most_; ++n) kept &= kept - 1;
    return {(kept & (0 - kept)) * 2 - 1, true};
  }

  // The chunk as its writer takes it: the marks of its places in the stretch.
  void handOver(TriangleChunk& chunk, const ChunkCharacters& chars, const ChunkLines& lines,
                std::uint64_t places) const {
    chunk.ends = chars.ends & places;
    chunk.afterStarts = lines.afterStarts & places;
    chunk.thirds = lines.thirds & places;
    chunk.zeroEnds = lines.afterNumbers & upFrom(before_.zeros, chars.zeros, 1) & places;
  }

  // What the stretch takes of a chunk in which its writer `stops` (not 0):
  // the places before the line of the first stop.
  static ChunkTaken beforeStops(std::uint64_t stops, const ChunkLines& lines) {
    return {beforeLineOf((stops & (0 - stops)) - 1, lines.starts), true};
  }

  // The end of a stretch in the chunk of `chars`, after the places `taken`:
  // returns its characters.
  std::size_t endIn(const ChunkCharacters& chars, const ChunkTaken& taken) {
    lines_ = bytemasks::laneSum(endCounts_) - bytemasks::bitCount(chars.ends & ~taken.places);
    return taken.places == 0 ? endBefore() : base_ + 64 - bytes16::leadingZeros(taken.places);
  }
  // The end of a stretch of all the chunks that it may take, the last of
  // which holds no broken bit: so the lines in it are of the shape up to
  // its end, and one of them ends in it. Returns its characters.
  std::size_t endWhole() {
    lines_ = bytemasks::laneSum(endCounts_);
    full_ = base_ == 64 * kMostChunks;
    return endBefore();
  }
  // The characters of the lines that end in the chunks before the one at
  // base_.
  std::size_t endBefore() const { return base_ - bytes16::leadingZeros(before_.ends); }

  // On to the next chunk, from the chunk of `chars`.
  void moveOn(const ChunkCharacters& chars) {
    before_ = chars;
    base_ += 64;
  }

  const char* const text_;
  const std::size_t most_;
  const std::size_t end_;       // where the chunks that the stretch may take end
  const std::size_t mostFrom_;  // where the chunk starts from which on lines may reach `most`
  std::size_t base_ = 0;        // where the chunk at hand starts
  ChunkCharacters before_;      // the masks of the chunk before
  std::uint64_t firstBorrow_ = 0, secondBorrow_ = 0, thirdBorrow_ = 0;
  bytes16::Block endCounts_ = bytes16::zero();  // the line ends read, in lanes
  std::size_t lines_ = 0;
  bool full_ = false;
};

}  // namespace trianglerun
