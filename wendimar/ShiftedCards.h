// Keyword card lines of the common shapes renumbered in place: read straight
// from the input text, without a search for their line end, and written with
// their node numbers shifted by a constant. Each returns the length of the
// line it took, "\n" included, or 0 for a line it leaves to the general
// scans and writers (KeywordCards.h): one of another shape, or one whose new
// numbers those would write differently (below 0, beyond eight digits, or
// beyond 32 bits). A line it leaves may have been written at `out` all the
// same; only what it takes counts.
#pragma once

#include <cstddef>

#include "wendimar/DigitShift.h"

namespace keyword {

// The input text readable from the start of a line, and the room at `out`,
// that each of these needs: a line of the common shape is shorter.
inline constexpr std::size_t kShiftedReach = 256;

// A solid card "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n" of numbers of digits alone
// (at most eight each), written as writeSolidCard writes the card that
// scanSolidCard reads: element and part numbers as they are (so a line
// where either has a leading zero, which "%d" drops, is left), the nodes
// shifted by `nodes`.
std::size_t shiftSolidCard(const char* line, const digitwords::DigitShift& nodes, char*& out);

// A node card "%d," of a number of digits alone (at most eight), then any
// text up to its "\n" (checked for nothing): the number shifted by `shift`,
// then the text from the comma on as it is.
std::size_t shiftNodeCard(const char* line, const digitwords::DigitShift& shift, char*& out);

// A shell card of readShellColumns' shape with its "\n" right after the
// sixth column, written as writeShellCard writes it with the nodes shifted
// by `nodes`: the element and part columns as they are (so a line where
// either has a leading zero, which "%8d" drops, is left).
std::size_t shiftShellCard(const char* line, const digitwords::DigitShift& nodes, char*& out);

// A line as it is, for one that is not renumbered: left when its "\n" does
// not come within about `kShiftedReach` characters.
std::size_t copyLine(const char* line, char*& out);

}  // namespace keyword
