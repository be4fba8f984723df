// Stretches of the triangle lines that surface files mostly hold, checked
// 64 characters at a time: two white-space characters (blanks or tabs),
// three plain numbers (shared/formats/PlainNumber.h) with a single blank between
// them, and the line end right after the third. Their converted lines need
// no number conversion and follow from the lines' text alone.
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
// The masks hold only what belongs to the stretch's lines; the characters
// past them are of no line of the stretch.
struct TriangleChunk {
  const char* text = nullptr;
  bytes16::Block chars[4];    // the 64 characters, 16 a piece
  bytes16::Block digits[4];   // 0xFF in the bytes of their digits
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

// The stretch of lines of the shape at the start of `text`, a line start:
// up to `most` lines (1 or more), the first line of another shape, the last
// kReach characters of the text or kMostChunks chunks. Hands each chunk to
// writer.chunk(TriangleChunk) in order once its lines are known to be of
// the shape: a writer of converted lines writes the lines that end in it,
// and returns 0, or the bits of places in lines it cannot convert, where
// the stretch then ends. Returns the characters of the stretch's lines and
// sets `lines` to their number and `full` to whether it ended at
// kMostChunks, where the next stretch may go on.
template <class Writer>
std::size_t scan(std::string_view text, std::size_t most, std::size_t& lines, bool& full,
                 Writer& writer) {
  namespace bm = bytemasks;
  static_assert(4 * kMostChunks <= 255, "each byte of endCounts counts four blocks a chunk");
  // The masks of the 64 characters before, for the checks that look back.
  // A line end just before the text starts its first line.
  std::uint64_t endsBefore = std::uint64_t{1} << 63;
  std::uint64_t spaceBefore = 0, digitsBefore = 0, twoDigitsBefore = 0, fourDigitsBefore = 0;
  std::uint64_t zerosBefore = 0;
  std::uint64_t firstBorrow = 0, secondBorrow = 0, thirdBorrow = 0;
  bytes16::Block endCounts = bytes16::zero();
  std::size_t base = 0;
  const std::size_t readable = text.size() < kReach ? 0 : (text.size() - kReach) / 64 + 1;
  const std::size_t chunkCount = readable < kMostChunks ? readable : kMostChunks;
  // A line of the shape has 8 characters or more: only from this chunk on
  // may the lines reach `most`.
  const std::size_t mostFrom = (most - 1) / 8;
  for (std::size_t chunks = 0;; ++chunks, base += 64) {
    if (chunks == chunkCount) {
      // The last chunk has no broken bit, so the lines in it are of the
      // shape up to its end, and one of them ends in it.
      full = chunks == kMostChunks;
      lines = bm::laneSum(endCounts);
      return base - static_cast<std::size_t>(bytes16::leadingZeros(endsBefore));
    }
    TriangleChunk chunk;
    chunk.text = text.data() + base;
    std::uint64_t ends = 0, blanks = 0, digits = 0, zeros = 0;
    bytes16::Block tabs = bytes16::zero();
    for (unsigned block = 0; block < 4; ++block) {
      const bytes16::Block chars = bm::load(chunk.text + 16 * block);
      const bytes16::Block lineEnds = bm::equal(chars, '\n');
      chunk.chars[block] = chars;
      chunk.digits[block] = bm::digits(chars);
      endCounts = bytes16::sub(endCounts, lineEnds);
      ends |= bm::bits(lineEnds) << 16 * block;
      blanks |= bm::bits(bm::equal(chars, ' ')) << 16 * block;
      digits |= bm::bits(chunk.digits[block]) << 16 * block;
      zeros |= bm::bits(bm::equal(chars, '0')) << 16 * block;
      tabs = bytes16::bitOr(tabs, bm::equal(chars, '\t'));
    }
    std::uint64_t space = blanks;
    std::uint64_t tabBits = 0;
    if (bm::bits(tabs) != 0) {
      tabBits = bm::bitsOf(chunk.text, [](bytes16::Block chars) { return bm::equal(chars, '\t'); });
      space |= tabBits;
    }
    const std::uint64_t starts = upFrom(endsBefore, ends, 1);
    const std::uint64_t afterStarts = upFrom(endsBefore, ends, 2);
    const std::uint64_t lead = starts | afterStarts;
    const std::uint64_t separators = space & ~lead;
    const std::uint64_t afterNumbers = separators | ends;
    // A number starts after each white-space character that is not the
    // first of a line: so no blank or line end follows white space.
    const std::uint64_t numberStarts = upFrom(spaceBefore, space, 1) & ~lead;
    std::uint64_t broken = ~(digits | space | ends);
    broken |= lead & ~space;
    broken |= numberStarts & (zeros | ~digits);
    broken |= tabBits & ~lead;
    const std::uint64_t twoDigits = digits & upFrom(digitsBefore, digits, 1);
    const std::uint64_t fourDigits = twoDigits & upFrom(twoDigitsBefore, twoDigits, 2);
    broken |= fourDigits & upFrom(fourDigitsBefore, fourDigits, 4);
    // Three numbers: of the blanks and the end after the numbers of a line,
    // the first and the second are blanks and the third is the end.
    const std::uint64_t first = firstFrom(afterNumbers, starts, firstBorrow);
    const std::uint64_t afterFirst = afterNumbers ^ first;
    const std::uint64_t second = firstFrom(afterFirst, starts, secondBorrow);
    const std::uint64_t third = firstFrom(afterFirst ^ second, starts, thirdBorrow);
    broken |= ((first | second) & ends) | (third & ~ends);
    std::uint64_t inRun = (broken & (0 - broken)) - 1;
    bool last = inRun != ~std::uint64_t{0};
    // The stretch ends where the line of the first broken bit starts.
    if (last) inRun = beforeLineOf(inRun, starts);
    if (chunks >= mostFrom) {
      const std::size_t linesBefore = bm::laneSum(endCounts) - bm::bitCount(ends);
      std::uint64_t kept = ends & inRun;
      if (linesBefore + bm::bitCount(kept) >= most) {
        for (std::size_t n = linesBefore; n + 1 < most; ++n) kept &= kept - 1;
        inRun = (kept & (0 - kept)) * 2 - 1;
        last = true;
      }
    }
    chunk.ends = ends & inRun;
    chunk.afterStarts = afterStarts & inRun;
    chunk.thirds = second & inRun;
    chunk.zeroEnds = (afterNumbers & upFrom(zerosBefore, zeros, 1)) & inRun;
    if (const std::uint64_t stops = writer.chunk(chunk); stops != 0) {
      inRun = beforeLineOf((stops & (0 - stops)) - 1, starts);
      last = true;
    }
    if (last) {
      full = false;
      lines = bm::laneSum(endCounts) - bm::bitCount(ends & ~inRun);
      return inRun == 0 ? base - static_cast<std::size_t>(bytes16::leadingZeros(endsBefore))
                        : base + 64 - static_cast<std::size_t>(bytes16::leadingZeros(inRun));
    }
    endsBefore = ends;
    spaceBefore = space;
    digitsBefore = digits;
    twoDigitsBefore = twoDigits;
    fourDigitsBefore = fourDigits;
    zerosBefore = zeros;
  }
}

}  // namespace trianglerun
