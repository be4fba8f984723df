#include "wendimar/ShiftedCards.h"

#include <cstdint>

#include "shared/bits/ByteMasks.h"
#include "shared/formats/CardColumns.h"

namespace keyword {

namespace {

using digitwords::DigitShift;

// The fields of a line of numbers of digits alone, each followed by one
// separator, taken in order. Where each field ends comes from the digits
// of 48 characters at once (cardcolumns::columnBits): the non-digits of a
// window are the ends of its fields, found without a scan from one field
// to the next. A field of at most eight digits and its separator take at
// most nine characters, so a window holds kFieldsPerWindow whole fields.
class SeparatedFields {
public:
  static constexpr int kFieldsPerWindow = 5;
  static_assert(kFieldsPerWindow * 9 <= cardcolumns::kWidth, "a window holds its fields");

  explicit SeparatedFields(const char* line) { lookAt(line); }

  // Takes the next field: true when it is one to eight digits followed by
  // `separator`, with `at` where it starts and `count` its digits.
  bool next(char separator, const char*& at, unsigned& count) {
    // Bits past the window are set: after at most kFieldsPerWindow fields,
    // each of which ends within it, some bit is left.
    const auto end = static_cast<unsigned>(bytes16::trailingZeros(others_));
    others_ &= others_ - 1;
    at = window_ + start_;
    count = end - start_;
    start_ = end + 1;
    return count - 1 < 8 && window_[end] == separator;
  }
  // The next window, from the next field's start on: once kFieldsPerWindow
  // fields were taken from this one.
  void moveOn() { lookAt(position()); }
  // Where the next field starts.
  const char* position() const { return window_ + start_; }

private:
  void lookAt(const char* at) {
    window_ = at;
    start_ = 0;
    others_ = ~cardcolumns::columnBits(at).digits;
  }

  const char* window_ = nullptr;
  unsigned start_ = 0;
  std::uint64_t others_ = 0;  // bit i: the character i places into the window is no digit
};

// Copies the text at `from` through its first "\n" to `to`, sixteen
// characters at a time (so up to fifteen more are read and written), within
// `most` characters: the length copied, or 0 without a "\n" there.
std::size_t copyThroughLineEnd(const char* from, char* to, std::size_t most) {
  for (std::size_t done = 0; done < most; done += 16) {
    const bytes16::Block chunk = bytemasks::load(from + done);
    bytemasks::store(to + done, chunk);
    const std::uint64_t ends = bytemasks::bits(bytemasks::equal(chunk, '\n'));
    if (ends != 0) return done + static_cast<std::size_t>(bytes16::trailingZeros(ends)) + 1;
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
  SeparatedFields fields(line);
  const char* at = nullptr;
  unsigned count = 0;
  // The element and part numbers, copied as they are: not one with a
  // leading zero, which "%d" drops.
  const auto copyNumber = [&] {
    if (!fields.next(',', at, count) || (count > 1 && at[0] == '0')) return false;
    digitwords::store(to, digitwords::load(at));
    to[count] = ',';
    to += count + 1;
    return true;
  };
  const auto shiftNode = [&](char separator) {
    std::uint64_t sum = 0;
    if (!fields.next(separator, at, count) ||
        !nodes.add(digitwords::leadingDigitValues(digitwords::load(at), count), sum)) {
      return false;
    }
    to = digitwords::printSum(to, sum);
    *to++ = separator;
    return true;
  };
  // Two numbers and three nodes from the first window, five nodes from the next.
  static_assert(SeparatedFields::kFieldsPerWindow == 5, "the fields of each window");
  if (!copyNumber() || !copyNumber()) return 0;
  for (int node = 0; node < 3; ++node) {
    if (!shiftNode(',')) return 0;
  }
  fields.moveOn();
  for (int node = 3; node < 7; ++node) {
    if (!shiftNode(',')) return 0;
  }
  if (!shiftNode('\n')) return 0;
  out = to;
  return static_cast<std::size_t>(fields.position() - line);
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
  // The shape readShellColumns reads, its "\n" right after the columns:
  // columns of the shape that columnDigitValues reads. The first two, the
  // element and part numbers, are copied as they are: not when one has a
  // leading zero, which "%8d" drops.
  constexpr unsigned kCopied = 16;
  const cardcolumns::ColumnBits bits = cardcolumns::columnBits(line);
  if (line[cardcolumns::kWidth] != '\n' || !cardcolumns::holdsNumbers(bits) ||
      (cardcolumns::leadingZeros(line, bits) & ((1U << kCopied) - 1)) != 0) {
    return 0;
  }
  const DigitShift nodes = shift;  // a copy the stores through `to` cannot change
  char* to = out;
  digitwords::store(to, digitwords::load(line));
  digitwords::store(to + 8, digitwords::load(line + 8));
  to += kCopied;
  for (unsigned column = kCopied; column < cardcolumns::kWidth; column += 8) {
    std::uint64_t sum = 0;
    if (!nodes.add(digitwords::columnDigitValues(digitwords::load(line + column)), sum)) return 0;
    to = digitwords::printSumColumn(to, sum);
  }
  *to++ = '\n';
  out = to;
  return cardcolumns::kWidth + 1;
}

std::size_t copyLine(const char* line, char*& out) {
  const std::size_t length = copyThroughLineEnd(line, out, kRestReach);
  out += length;
  return length;
}

}  // namespace keyword
