#include "shared/bits/ByteMasks.h"

std::size_t bytemasks::countOf(char ch, const char* begin, const char* end) {
  std::size_t count = 0;
  // Each byte of `sums` counts the matches of its lane (0xFF, -1, for each),
  // 255 blocks at most before it would wrap; then the lanes are added up.
  while (end - begin >= 16) {
    const auto blocks = static_cast<std::size_t>(end - begin) / 16;
    const char* const stop = begin + 16 * (blocks < 255 ? blocks : 255);
    Block sums = bytes16::zero();
    for (; stop - begin >= 64; begin += 64) {
      const Block pairs = bytes16::add(equal(load(begin), ch), equal(load(begin + 16), ch));
      const Block others = bytes16::add(equal(load(begin + 32), ch), equal(load(begin + 48), ch));
      sums = bytes16::sub(sums, bytes16::add(pairs, others));
    }
    for (; begin != stop; begin += 16) sums = bytes16::sub(sums, equal(load(begin), ch));
    count += laneSum(sums);
  }
  for (; begin != end; ++begin) count += *begin == ch ? 1 : 0;
  return count;
}
