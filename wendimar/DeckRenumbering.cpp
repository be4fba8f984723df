#include "wendimar/DeckRenumbering.h"

#include <cstdio>

#include "shared/formats/CardColumns.h"
#include "shared/formats/KeywordCards.h"
#include "wendimar/ShiftedCards.h"

DeckRenumbering::DeckRenumbering(const RenumberingOptions& options, TextWriter& out)
    : out_(out),
      cards_(options),
      nodeShift_(options.nodeNum.given ? options.nodeNum.value : 0),
      solids_(nodeShift_) {}

int DeckRenumbering::renumber(LineReader& lines) {
  for (std::string_view run; lines.nextLines(run);) {
    if (!passRun(run)) return failure();
  }
  return 0;
}

bool DeckRenumbering::passRun(std::string_view lines) {
  RunMarks marks(lines);
  for (std::size_t start = 0;;) {
    start = takeCommonLines(lines, start, marks);
    if (start == lines.size()) return true;
    // Every line of a run but the last of the file ends with "\n".
    const std::size_t end = lines.find('\n', start);
    const std::size_t length = (end == std::string_view::npos ? lines.size() : end + 1) - start;
    passLine(lines.substr(start, length), marks.of(start, length));
    ++lineNumber_;
    if (cards_.stopped()) return false;
    start += length;
  }
}

// Takes the lines of the run `lines` from `start` on that `take` writes, as
// long as they come and have keyword::kShiftedReach characters of the run
// from their start, counting them as passed: returns where the first line
// it leaves starts. take(line, start, end) writes at `end` what passLine
// would write for the line at `line`, `start` characters into the run, and
// returns its length, or 0 to leave it. The output's room is asked for a
// batch of lines at a time.
template <typename Take>
std::size_t DeckRenumbering::takeLines(std::string_view lines, std::size_t start, Take take) {
  constexpr std::size_t kBatch = 16;  // lines a call for room covers
  if (lines.size() < keyword::kShiftedReach) return start;
  const std::size_t last = lines.size() - keyword::kShiftedReach;
  while (start <= last) {
    char* end = out_.reserve(kBatch * keyword::kShiftedReach);
    const char* const batchEnd = end + (kBatch - 1) * keyword::kShiftedReach;
    do {
      char* lineEnd = end;  // a line left may have moved it
      const std::size_t length = take(lines.data() + start, start, lineEnd);
      if (length == 0) {
        out_.commit(end);
        return start;
      }
      end = lineEnd;
      start += length;
      ++lineNumber_;
    } while (start <= last && end <= batchEnd);
    out_.commit(end);
  }
  return start;
}

// Node cards and thickness lines may hold any text after their start, so
// they are taken only without a mark; the cards taken otherwise hold digits
// and separators alone. Cards whose element or shell numbers an option
// replaces are left to the plain route.
std::size_t DeckRenumbering::takeCommonLines(std::string_view lines, std::size_t start,
                                             RunMarks& marks) {
  // The common shapes are those of the standard widths.
  if (!(widths_ == keyword::kStandardFields)) return start;
  if (inNodes_) return takeNodeCards(lines, start, marks);
  if (inSolids_) return cards_.keepsSolidNumbers() ? takeSolidCards(lines, start) : start;
  if (inShells_ && cards_.keepsShellNumbers()) return takeShellLines(lines, start, marks);
  return start;
}

std::size_t DeckRenumbering::takeNodeCards(std::string_view lines, std::size_t start,
                                           RunMarks& marks) {
  return takeLines(lines, start, [&](const char* line, std::size_t at, char*& end) {
    const std::size_t length = keyword::shiftNodeCard(line, nodeShift_, end);
    return length != 0 && !marks.any(at, length) ? length : 0;
  });
}

std::size_t DeckRenumbering::takeSolidCards(std::string_view lines, std::size_t start) {
  return takeLines(lines, start, [&](const char* line, std::size_t, char*& end) {
    return solids_.shift(line, end);
  });
}

std::size_t DeckRenumbering::takeShellLines(std::string_view lines, std::size_t start,
                                            RunMarks& marks) {
  return takeLines(lines, start, [&](const char* line, std::size_t at, char*& end) {
    if (thicknessNext_ && cardcolumns::decimalLineLength(line, keyword::kShiftedReach) != 0) {
      const std::size_t length = keyword::copyLine(line, end);
      if (length == 0 || marks.any(at, length)) return std::size_t{0};
      thicknessNext_ = false;
      return length;
    }
    const std::size_t length = keyword::shiftShellCard(line, nodeShift_, end);
    if (length != 0) thicknessNext_ = true;
    return length;
  });
}

void DeckRenumbering::passLine(std::string_view line, LineMarks marks) {
  if (marks.comment || !passCard(line, marks.keyword)) out_.s(line);
  if (marks.keyword) seeKeyword(line);
}

bool DeckRenumbering::passCard(std::string_view line, bool keywordMark) {
  if (inNodes_) {
    inNodes_ = cards_.node(line, widths_, out_);
    return inNodes_;
  }
  if (inSolids_) {
    inSolids_ = cards_.solid(line, widths_, out_);
    return inSolids_;
  }
  if (inShells_) {
    inShells_ = passShellLine(line, keywordMark);
    return inShells_;
  }
  return false;
}

// A shell card is followed by its thickness line, unless the next line is
// itself a shell card or a keyword (`keywordMark`: the line holds a "*"):
// plain shell sections have no thickness lines.
bool DeckRenumbering::passShellLine(std::string_view line, bool keywordMark) {
  keyword::ShellCard card;
  const bool isCard = keyword::scanShellCard(line, card, widths_) == 6;
  if (thicknessNext_ && !isCard && !keywordMark) {
    thicknessNext_ = false;
    out_.s(line);
    return true;
  }
  thicknessNext_ = true;
  if (!isCard) return false;
  cards_.shell(card, widths_, out_);
  return true;
}

// The keyword sets the widths of the section it starts.
void DeckRenumbering::seeKeyword(std::string_view line) {
  const keyword::FieldWidths widths = format_.keywordLine(line);
  if (keyword::contains(line, keyword::kNode)) {
    inNodes_ = true;
  } else if (keyword::contains(line, keyword::kSolid)) {
    inSolids_ = true;
  } else if (keyword::contains(line, keyword::kShell)) {
    inShells_ = true;
    thicknessNext_ = false;
  } else {
    return;
  }
  widths_ = widths;
}

int DeckRenumbering::failure() const {
  const CardStop& stop = cards_.stop();
  if (stop.overflow) {
    std::printf("Failed to renumber line %lld: a number would leave the 32-bit range\n",
                lineNumber_);
    return -2;
  }
  return keyword::failNotFitting(out_.name(), stop.misfitValue, stop.misfitWidth);
}
