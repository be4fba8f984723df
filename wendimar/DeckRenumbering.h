// wendimar's pass over a keyword file: every line read once and written
// once, the cards of its node, solid and shell sections renumbered. The
// common lines of a section go the fast route, read and written in place
// (ShiftedCards.h, SolidLayouts.h); every other line the plain one
// (CardRenumbering.h), which writes the same text for the lines the fast
// route takes.
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/formats/FixedColumns.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "wendimar/CardRenumbering.h"
#include "wendimar/DigitShift.h"
#include "wendimar/RunMarks.h"
#include "wendimar/SolidLayouts.h"

class DeckRenumbering {
public:
  // Writes to `out`, which must outlive the renumbering.
  DeckRenumbering(const RenumberingOptions& options, TextWriter& out);

  // Reads every line of `lines` and writes it, renumbered where it is a card
  // of the active section. Returns 0, or the status of the failure after
  // printing its message: the pass stops at a card that is not written
  // (CardStop), whatever came before it written.
  int renumber(LineReader& lines);

private:
  // The lines of one run (LineReader::nextLines): false when a card stopped
  // the pass.
  bool passRun(std::string_view lines);

  // The fast route: the common lines of the active section from `start` on,
  // as many as come (takeLines); returns where the first line it leaves
  // starts. A line taken switches no section.
  std::size_t takeCommonLines(std::string_view lines, std::size_t start, RunMarks& marks);
  std::size_t takeNodeCards(std::string_view lines, std::size_t start, RunMarks& marks);
  std::size_t takeSolidCards(std::string_view lines, std::size_t start);
  std::size_t takeShellLines(std::string_view lines, std::size_t start, RunMarks& marks);
  template <typename Take>
  std::size_t takeLines(std::string_view lines, std::size_t start, Take take);

  // The plain route: one line, then the keyword it holds.
  void passLine(std::string_view line, LineMarks marks);
  // The line as a card of the active section: false when it is none (then
  // nothing was written, and the section ends).
  bool passCard(std::string_view line, bool keywordMark);
  bool passShellLine(std::string_view line, bool keywordMark);
  // A line that holds "*": the keyword of a section switches it on.
  void seeKeyword(std::string_view line);

  // Prints why the pass stopped; returns the status.
  int failure() const;

  TextWriter& out_;
  CardRenumbering cards_;
  digitwords::DigitShift nodeShift_;  // 0 without -nnum
  keyword::SolidLayouts solids_;
  // The sections: each switched on by its keyword line, off by a line that
  // is no card of its kind. Where more than one is on, the first of nodes,
  // solids and shells takes the lines.
  bool inNodes_ = false;
  bool inSolids_ = false;
  bool inShells_ = false;
  bool thicknessNext_ = false;  // the shell card before may have a thickness line
  keyword::DeckFormat format_;
  keyword::FieldWidths widths_ = keyword::kStandardFields;  // of the active section
  long long lineNumber_ = 0;                                // the lines passed
};
