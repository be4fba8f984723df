// Runs of the triangle lines that surface files mostly hold, found 64
// characters at a time: two white-space characters (blanks or tabs), three
// plain numbers (shared/PlainNumber.h) with a single blank between them, and
// the line end right after the third. Their converted lines need no number
// conversion and follow from the lines' text alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/ByteMasks.h"

// Such lines at `text`, as bits of the 64 characters there: bit i for the
// character i places on.
struct TriangleRun {
  const char* text = nullptr;
  std::size_t length = 0;  // characters of the lines, line ends included
  std::size_t lines = 0;
  std::uint64_t starts = 0;       // the first character of each line
  std::uint64_t thirds = 0;       // the blank before each third number
  std::uint64_t ends = 0;         // line ends
  std::uint64_t lastZeros = 0;    // the trailing zeros of the numbers that end in 0
  std::uint64_t beforeZeros = 0;  // the digit before each run of them ("2000": its 2)
  __m128i chars[4];               // the 64 characters, 16 a piece
  __m128i digits[4];              // 0xFF in the bytes of their digits
};

namespace trianglerun {

// Characters from the start of a run that find and the writers of runs
// read: the 64 of the run and up to 16 past them.
inline constexpr std::size_t kReach = 80;

// The lines of the shape at the start of the 64 characters at `at` (of
// which kReach can be read) into `run`, at most `most` (1 or more) and up
// to the first line of another shape or of an end past the 64. False when
// the first line is not of the shape. Not of the shape, though plain: a
// number of the form 10, 100, 1000..., whose value less one is a digit
// shorter.
inline bool find(const char* at, std::size_t most, TriangleRun& run) {
  namespace bm = bytemasks;
  std::uint64_t digits = 0, zeros = 0, space = 0, ends = 0;
  __m128i tabs = _mm_setzero_si128();
  for (unsigned block = 0; block < 4; ++block) {
    const __m128i chars = bm::load(at + 16 * block);
    const __m128i tab = bm::equal(chars, '\t');
    run.chars[block] = chars;
    run.digits[block] = bm::digits(chars);
    digits |= bm::bits(run.digits[block]) << 16 * block;
    zeros |= bm::bits(bm::equal(chars, '0')) << 16 * block;
    space |= bm::bits(_mm_or_si128(bm::equal(chars, ' '), tab)) << 16 * block;
    ends |= bm::bits(bm::equal(chars, '\n')) << 16 * block;
    tabs = _mm_or_si128(tabs, tab);
  }
  // A line of the shape has 8 characters or more, so no more than 8 lines
  // before the first of another shape fit in the 64.
  if (most < 8) {
    std::uint64_t past = ends;
    for (std::size_t n = 0; n < most && past != 0; ++n) past &= past - 1;
    ends ^= past;
  }
  if (ends == 0) return false;
  const std::uint64_t whole = ~std::uint64_t{0} >> __builtin_clzll(ends);
  const std::uint64_t starts = (ends << 1 | 1) & whole;
  const std::uint64_t lead = starts | starts << 1;
  const std::uint64_t separators = space & ~lead & whole;
  const std::uint64_t afterNumbers = separators | ends;
  const std::uint64_t numberStarts = starts << 2 | separators << 1;
  // A bit in each line that breaks the shape, within that line.
  std::uint64_t broken = whole & ~(digits | space | ends);
  broken |= lead & ~space;
  // A number starts at each of these: so no blank or line end follows
  // white space.
  broken |= numberStarts & (zeros | ~digits);
  if (bm::bits(tabs) != 0) {
    broken |= separators & bm::bitsOf(at, [](__m128i chars) { return bm::equal(chars, '\t'); });
  }
  const std::uint64_t twoDigits = digits & digits >> 1;
  const std::uint64_t fourDigits = twoDigits & twoDigits >> 2;
  broken |= fourDigits & fourDigits >> 4;
  // Three numbers: of the blanks and the end after the numbers of a line,
  // the first and the second are blanks and the third is the end. Taking
  // `starts` from such bits clears the first of them at or after each start
  // and no bit of an earlier line.
  const std::uint64_t first = afterNumbers & ~(afterNumbers - starts);
  const std::uint64_t afterFirst = afterNumbers ^ first;
  const std::uint64_t second = afterFirst & ~(afterFirst - starts);
  const std::uint64_t afterSecond = afterFirst ^ second;
  const std::uint64_t third = afterSecond & ~(afterSecond - starts);
  broken |= ((first | second) & ends) | (third & ~ends);
  // The trailing zeros of each number, from its last digit down: each step
  // doubles the reach, up to seven.
  std::uint64_t lastZeros = zeros & afterNumbers >> 1;
  std::uint64_t beforeZeros = 0;
  if (lastZeros != 0) {
    const std::uint64_t twoZeros = zeros & zeros >> 1;
    lastZeros |= (lastZeros >> 1) & zeros;
    lastZeros |= (lastZeros >> 2) & twoZeros;
    lastZeros |= (lastZeros >> 4) & (twoZeros & twoZeros >> 2);
    // A digit: in a line of another shape, zeros at the start of a line
    // run down to the line end before it.
    beforeZeros = (lastZeros >> 1) & ~lastZeros & digits;
    for (std::uint64_t tens = beforeZeros & numberStarts; tens != 0; tens &= tens - 1) {
      const auto place = static_cast<unsigned>(__builtin_ctzll(tens));
      if (at[place] == '1') broken |= std::uint64_t{1} << place;
    }
  }
  broken &= whole;
  std::size_t length = 64 - static_cast<std::size_t>(__builtin_clzll(ends));
  if (broken != 0) {
    // The run ends where the first broken line starts.
    const std::uint64_t upToBroken = ~std::uint64_t{0} >> (63 - __builtin_ctzll(broken));
    length = 63 - static_cast<std::size_t>(__builtin_clzll(starts & upToBroken));
    if (length == 0) return false;
  }
  const std::uint64_t inRun = ~std::uint64_t{0} >> (64 - length);
  run.text = at;
  run.length = length;
  run.starts = starts & inRun;
  run.thirds = second & inRun;
  run.ends = ends & inRun;
  run.lines = bm::bitCount(run.ends);
  run.lastZeros = lastZeros & inRun;
  run.beforeZeros = beforeZeros & inRun;
  return true;
}

// Hands the runs at the start of `text`, a line start, to write(run) one
// after another, up to `most` lines in all, the first line of another shape
// or the last kReach characters of the text. Returns the characters of the
// lines; `lines` is set to their number.
template <class Write>
std::size_t forEachRun(std::string_view text, std::size_t most, std::size_t& lines, Write write) {
  std::size_t taken = 0;
  lines = 0;
  while (text.size() - taken >= kReach && lines < most) {
    TriangleRun run;
    if (!find(text.data() + taken, most - lines, run)) break;
    write(run);
    taken += run.length;
    lines += run.lines;
  }
  return taken;
}

}  // namespace trianglerun
