// A libFuzzer target: wendimar's solid cards in the layout of the card
// before (SolidLayouts.h) against the plain route (CardRenumbering.h). The
// lines of the fuzz data (CardLines) go in order through one SolidLayouts,
// as the lines of solid sections do in a run, so each card meets the layout
// that the cards before it left; every line it takes must be one that the
// plain route writes the same, without a stop.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/CardTwins.h"
#include "wendimar/DigitShift.h"
#include "wendimar/SolidLayouts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cardtwins::CardLines lines;
  if (!lines.read(data, size)) return -1;  // kept out of the corpus
  const digitwords::DigitShift nodeShift(lines.shift());
  keyword::SolidLayouts solids(nodeShift);
  for (std::string_view line; lines.next(line);) {
    const cardtwins::FastText fast = cardtwins::fastText(
        line, [&](const char* at, char*& out) { return solids.shift(at, out); });
    if (fast.length == 0) continue;
    cardtwins::expectSame("SolidLayouts::shift", line, lines.shift(), fast,
                          cardtwins::plainSolid(line, lines.shift()));
  }
  return 0;
}
