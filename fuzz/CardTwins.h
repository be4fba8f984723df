// What the function-level differential targets of wendimar's cards share:
// the fuzz data read as the lines of a section, what a fast path
// (ShiftedCards.h, SolidLayouts.h) takes of a line, what the plain route
// (CardRenumbering.h) writes for it, and the check that the two agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "wendimar/ShiftedCards.h"

namespace cardtwins {

// The fuzz data as the lines of a keyword file: its first four bytes the
// constant that -nnum adds to node numbers (little-endian, any 32-bit
// value), the rest the text. The text is followed by kShiftedReach '7's:
// the fast paths read that far from the start of any line they are given,
// as the text of a run lets them, and a path that read on past the end of
// the last line would take the digits for more of a number. The fast paths
// serve the sections of the standard widths alone, the only widths they
// are given; the plain route reads the lines in those widths.
class CardLines {
public:
  // False for data too short for the constant.
  bool read(const std::uint8_t* data, std::size_t size);
  int shift() const { return shift_; }
  // The next line, through its "\n" (the last one may have none); false
  // after the last. Its characters are followed by the rest of the text.
  bool next(std::string_view& line);

private:
  int shift_ = 0;
  std::string text_;  // the padding included
  std::size_t textSize_ = 0;
  std::size_t start_ = 0;  // of the next line
};

// What a fast path took of a line (0: it left the line) and wrote for it.
struct FastText {
  std::size_t length = 0;
  std::string text;
};

// path(line, out) as wendimar's pass calls it: kShiftedReach characters of
// room at `out` and more.
template <typename Path>
FastText fastText(std::string_view line, Path path) {
  char out[2 * keyword::kShiftedReach];
  char* end = out;
  FastText fast;
  fast.length = path(line.data(), end);
  if (fast.length != 0) fast.text.assign(out, end);
  return fast;
}

// What the plain route does with a line: whether it reads a card of its
// kind there, whether the card stops the run (CardStop), and the text
// written. A CardRenumbering of -nnum `shift` alone, new for each line.
struct PlainText {
  bool card = false;
  bool stopped = false;
  std::string text;
};
PlainText plainSolid(std::string_view line, int shift);
PlainText plainNode(std::string_view line, int shift);
PlainText plainShell(std::string_view line, int shift);

// Whether the line holds "$" or "*": wendimar's pass copies a comment line
// as it is and looks for a keyword in a line with a "*".
bool holdsMark(std::string_view line);

// A line that the fast path `path` took (`fast`) must be one that
// wendimar's pass gives the plain route as a card, without a mark that
// would make it a comment or a keyword line, taken whole, its card written
// as the plain route writes it, and no stop. Anything else is a finding:
// the line, the constant and both texts are printed and the run aborts.
void expectSame(const char* path, std::string_view line, int shift, const FastText& fast,
                const PlainText& plain);

}  // namespace cardtwins
