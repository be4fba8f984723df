#include "shared/ByteMasks.h"

std::size_t bytemasks::countOf(char ch, const char* begin, const char* end) {
  std::size_t count = 0;
  // Each byte of `sums` counts the matches of its lane (0xFF, -1, for each),
  // 255 blocks at most before it would wrap; psadbw then adds the lanes up.
  while (end - begin >= 16) {
    const auto blocks = static_cast<std::size_t>(end - begin) / 16;
    const char* const stop = begin + 16 * (blocks < 255 ? blocks : 255);
    __m128i sums = _mm_setzero_si128();
    for (; stop - begin >= 64; begin += 64) {
      const __m128i pairs = _mm_add_epi8(equal(load(begin), ch), equal(load(begin + 16), ch));
      const __m128i others = _mm_add_epi8(equal(load(begin + 32), ch), equal(load(begin + 48), ch));
      sums = _mm_sub_epi8(sums, _mm_add_epi8(pairs, others));
    }
    for (; begin != stop; begin += 16) sums = _mm_sub_epi8(sums, equal(load(begin), ch));
    count += laneSum(sums);
  }
  for (; begin != end; ++begin) count += *begin == ch ? 1 : 0;
  return count;
}
