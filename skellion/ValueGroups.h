// The values of a normals section written as groups of three, one value at
// a time: the plain route, which echoes under "-print" and which
// ValuePlacement's fast route must equal byte for byte.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/io/TextWriter.h"

// Where the next value goes: `values` counts the values written and
// `inLine` those in the last output line, 0 to 2.
struct Grouping {
  std::int64_t values = 0;
  int inLine = 0;
};

// Copies the values of `text` from its first token on to `out`, each after
// a blank within an output line and a line end after every third, up to the
// first token that the real-number conversion does not take whole; returns
// where that token starts, or the end of `text` (see wholereals::wholeReals).
// With verbose the values also go to standard output, each output line
// after "Printing line: ". A last line of fewer than three values is left
// open in both for the next text or the caller to end (group.inLine > 0).
const char* writeValues(std::string_view text, TextWriter& out, Grouping& group, bool verbose);
