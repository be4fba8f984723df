#include "shared/ShiftedCards.h"

#include <emmintrin.h>  // SSE2, which every x86-64 processor has

#include <cstdint>
#include <string_view>

#include "shared/KeywordCards.h"

namespace keyword {

namespace {

using digitwords::DigitShift;

const DigitShift kUnchanged(0);

// The number of digits alone at `at` (at most eight) that `word` holds
// the first characters of, when `after` follows them; else 0. Eight digits
// followed by a ninth fail on the character after them.
template <char kAfter>
unsigned fieldDigits(const char* at, std::uint64_t word) {
  const unsigned count = digitwords::leadingDigits(word);
  return at[count] == kAfter ? count : 0;
}

// A number of digits alone at `at` followed by `kAfter`, shifted and written
// "%d" at `out` with `kAfter` after it: the position after `kAfter`, or null.
template <char kAfter>
const char* shiftField(const char* at, const DigitShift& shift, char*& out) {
  const std::uint64_t word = digitwords::load(at);
  const unsigned count = fieldDigits<kAfter>(at, word);
  std::uint64_t sum = 0;
  if (count == 0 || !shift.add(digitwords::leadingDigitValues(word, count), sum)) return nullptr;
  out = digitwords::printSum(out, sum);
  *out++ = kAfter;
  return at + count + 1;
}

// The same unchanged, copied as it is: null also for a number with a leading
// zero, which "%d" drops.
template <char kAfter>
const char* copyField(const char* at, char*& out) {
  const std::uint64_t word = digitwords::load(at);
  const unsigned count = fieldDigits<kAfter>(at, word);
  if (count == 0 || (count > 1 && at[0] == '0')) return nullptr;
  digitwords::store(out, word);
  out[count] = kAfter;
  out += count + 1;
  return at + count + 1;
}

// Copies the text at `from` through its first "\n" to `to`, sixteen
// characters at a time (so up to fifteen more are read and written), within
// `most` characters: the length copied, or 0 without a "\n" there.
std::size_t copyThroughLineEnd(const char* from, char* to, std::size_t most) {
  const __m128i newline = _mm_set1_epi8('\n');
  for (std::size_t done = 0; done < most; done += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + done), chunk);
    const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, newline)));
    if (ends != 0) return done + static_cast<std::size_t>(__builtin_ctz(ends)) + 1;
  }
  return 0;
}

// What copyThroughLineEnd may pass over after the first eight characters of
// a line: the reach left once its sixteen-character steps are rounded up.
constexpr std::size_t kRestReach = kShiftedReach - 8 - 16;

}  // namespace

std::size_t shiftSolidCard(const char* line, const DigitShift& shift, char*& out) {
  const DigitShift nodes = shift;  // a copy the stores through `to` cannot change
  char* to = out;
  const char* at = copyField<','>(line, to);  // the element number
  if (at != nullptr) at = copyField<','>(at, to);  // the part number
  for (int node = 0; node < 7 && at != nullptr; ++node) at = shiftField<','>(at, nodes, to);
  if (at != nullptr) at = shiftField<'\n'>(at, nodes, to);
  if (at == nullptr) return 0;
  out = to;
  return static_cast<std::size_t>(at - line);
}

std::size_t shiftNodeCard(const char* line, const DigitShift& shift, char*& out) {
  const std::uint64_t word = digitwords::load(line);
  const unsigned count = digitwords::leadingDigits(word);
  std::uint64_t sum = 0;
  if (count == 0 || line[count] != ',' ||
      !shift.add(digitwords::leadingDigitValues(word, count), sum)) {
    return 0;
  }
  char* const number = digitwords::printSum(out, sum);
  const std::size_t rest = copyThroughLineEnd(line + count, number, kRestReach);
  if (rest == 0) return 0;
  out = number + rest;
  return count + rest;
}

std::size_t shiftShellCard(const char* line, const DigitShift& shift, char*& out) {
  ShellCard card;
  if (line[48] != '\n' || !readShellColumns(std::string_view(line, 49), card)) return 0;
  // Its columns are of the shape that columnDigitValues reads.
  const DigitShift nodes = shift;  // a copy the stores through `to` cannot change
  const DigitShift unchanged = kUnchanged;
  char* to = out;
  for (int column = 0; column < 6; ++column) {
    std::uint64_t sum = 0;
    const std::uint64_t digits = digitwords::columnDigitValues(digitwords::load(line + 8 * column));
    if (!(column < 2 ? unchanged : nodes).add(digits, sum)) return 0;
    to = digitwords::printSumColumn(to, sum);
  }
  *to++ = '\n';
  out = to;
  return 49;
}

std::size_t copyLine(const char* line, char*& out) {
  const std::size_t length = copyThroughLineEnd(line, out, kRestReach);
  out += length;
  return length;
}

bool cannotBeShellCard(const char* line) {
  const unsigned blanks = digitwords::leadingBlanks(digitwords::load(line));
  const char* at = line + blanks;
  at += *at == '-' || *at == '+' ? 1 : 0;
  const unsigned digits = digitwords::leadingDigits(digitwords::load(at));
  return blanks < 8 && digits < 8 && at[digits] == '.';
}

}  // namespace keyword
