// A libFuzzer target: each line of the fuzz data (CardLines) through every
// card renumbered in place (ShiftedCards.h) against the plain route of its
// kind (CardRenumbering.h). Whatever a fast path takes must be a card that
// the plain route writes the same, without a stop; a node card only where
// the line holds no mark, as wendimar's pass gives it one, and a line that
// the pass copies as a thickness line must be one that the plain route
// reads as no shell card, so copies as well.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/CardTwins.h"
#include "shared/formats/CardColumns.h"
#include "shared/formats/KeywordCards.h"
#include "tests/support/Escaped.h"
#include "wendimar/DigitShift.h"
#include "wendimar/ShiftedCards.h"

namespace {

void checkSolid(std::string_view line, int shift, const digitwords::DigitShift& nodeShift) {
  const cardtwins::FastText fast = cardtwins::fastText(line, [&](const char* at, char*& out) {
    return keyword::shiftSolidCard(at, nodeShift, out);
  });
  if (fast.length == 0) return;
  cardtwins::expectSame("shiftSolidCard", line, shift, fast, cardtwins::plainSolid(line, shift));
}

void checkNode(std::string_view line, int shift, const digitwords::DigitShift& nodeShift) {
  // A comment or a keyword line, which the pass never gives it.
  if (cardtwins::holdsMark(line)) return;
  const cardtwins::FastText fast = cardtwins::fastText(
      line, [&](const char* at, char*& out) { return keyword::shiftNodeCard(at, nodeShift, out); });
  if (fast.length == 0) return;
  cardtwins::expectSame("shiftNodeCard", line, shift, fast, cardtwins::plainNode(line, shift));
}

void checkShell(std::string_view line, int shift, const digitwords::DigitShift& nodeShift) {
  const cardtwins::FastText fast = cardtwins::fastText(line, [&](const char* at, char*& out) {
    return keyword::shiftShellCard(at, nodeShift, out);
  });
  if (fast.length == 0) return;
  cardtwins::expectSame("shiftShellCard", line, shift, fast, cardtwins::plainShell(line, shift));
}

// A line of the shape of a thickness line, copied as it is, must read as no
// shell card: the plain route then copies it too.
void checkThickness(std::string_view line) {
  if (cardcolumns::decimalLineLength(line.data(), keyword::kShiftedReach) == 0) return;
  const cardtwins::FastText copy = cardtwins::fastText(
      line, [](const char* at, char*& out) { return keyword::copyLine(at, out); });
  keyword::ShellCard card;
  const bool isCard = keyword::scanShellCard(line, card, keyword::kStandardFields) == 6;
  if (!isCard && (copy.length == 0 || copy.text == line)) return;
  std::fprintf(stderr,
               "fuzz target %s: \"%s\" is copied as a thickness line, but the plain route %s\n",
               FUZZ_TARGET, escaping::escaped(line).c_str(),
               isCard ? "reads a shell card there" : "copies another text");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cardtwins::CardLines lines;
  if (!lines.read(data, size)) return -1;  // kept out of the corpus
  const digitwords::DigitShift nodeShift(lines.shift());
  for (std::string_view line; lines.next(line);) {
    checkSolid(line, lines.shift(), nodeShift);
    checkNode(line, lines.shift(), nodeShift);
    checkShell(line, lines.shift(), nodeShift);
    checkThickness(line);
  }
  return 0;
}
