// wendimar: renumbers nodes, solids and shells of a keyword file and sets their part numbers.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string_view>

#include "shared/numbers/CScan.h"
#include "shared/formats/CardColumns.h"
#include "shared/frame/FileGuard.h"
#include "shared/formats/FixedColumns.h"
#include "shared/formats/KeywordCards.h"
#include "shared/io/LineReader.h"
#include "wendimar/ShiftedCards.h"
#include "wendimar/SolidCards.h"
#include "shared/io/TextWriter.h"
#include "shared/frame/ToolFrame.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Changes properties (numbering and material values) of a file in lsdyna .k format\n",
      "Usage: wendimar [lsdyna file (.k)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -enum <elementNum (int)> = start numbering elements with this number; default "
      "'noChange'\n",
      "  -eval <elementVal (int)> = material value to use for elements; defalut 'noChange'\n",
      "  -nnum <nodeNum (int)>    = add this number to node#, element connectivity #s, and shell "
      "connectivity #s; defalut 'noChange'\n",
      "  -o <outfile (.k)>        = output file name (.k); default 'out.k'\n",
      "  -print                   = print debugging progress messages to screen\n",
      "  -snum <shellNum (int)>   = start numbering shells with this number; default 'noChange'\n",
      "  -sval <shellVal (int)>   = material value to use for shells; defalut 'noChange'\n",
  });
}

// A card whose new numbers would leave the 32-bit range is not written: the
// renumber functions report it through `overflow` and the run stops there.

// An option value with the flag that records whether it was given.
struct Setting {
  int value = 0;
  bool given = false;
};

// The settings of a run and the state of the line-driven pass.
struct Renumbering {
  Setting elementNum, elementVal, nodeNum, shellNum, shellVal;
  long long nextElement = 0;  // running counters, wider than a card field
  long long nextShell = 0;
  bool nodeMode = false;
  bool solidMode = false;
  bool shellMode = false;
  bool thicknessNext = false;
  keyword::DeckFormat format;
  keyword::FieldWidths widths = keyword::kStandardFields;  // of the active mode's section
  bool overflow = false;  // a new number left the 32-bit range
  // A new number that does not fit the columns of its field in a card in
  // fixed columns: the card is not written and the run stops there.
  bool misfit = false;
  long long misfitValue = 0;
  std::size_t misfitWidth = 0;

  // A card field that must fit 32 bits: the value, or 0 and the overflow flag.
  int fit(long long value) {
    if (value < -2147483647LL - 1 || value > 2147483647LL) {
      overflow = true;
      return 0;
    }
    return static_cast<int>(value);
  }
  int shiftedNode(int node) {
    return nodeNum.given ? fit(static_cast<long long>(node) + nodeNum.value) : node;
  }
  // `value` does not fit the `width` columns of its field.
  void noteMisfit(long long value, std::size_t width) {
    misfit = true;
    misfitValue = value;
    misfitWidth = width;
  }
};

// Node card: the number, shifted, then the rest of the line as read. A card
// with a comma is free format: the number is written plainly. A card without
// one keeps its columns: the number is right-aligned in the width that its
// leading blanks and the old number took.
bool renumberNode(Renumbering& run, std::string_view line, TextWriter& out) {
  CScan scan(line);
  int number = 0;
  std::size_t numberEnd = keyword::fixedNodeNumberEnd(line, run.widths);
  const bool fixedColumns = numberEnd != 0;
  if (fixedColumns) {
    // A card in fixed columns: its number is its first column, whatever
    // touches it, and the new number must fit there.
    CScan(line.substr(0, numberEnd)).d(number);
  } else {
    if (!scan.d(number)) return false;
    numberEnd = scan.position();
    if (scan.onlySpaceLeft()) return false;  // "%s" finds no token after the number
  }
  const int shifted = run.shiftedNode(number);
  if (run.overflow) return true;
  if (fixedColumns && !keyword::fitsColumns(shifted, numberEnd)) {
    run.noteMisfit(shifted, numberEnd);
    return true;
  }
  // What the number took holds no comma; the comma form has one right after it.
  const std::string_view rest = line.substr(numberEnd);
  const bool freeFormat = rest.front() == ',' || keyword::contains(rest, ",");
  // The width comes from the input and may be of any size; a line past
  // 2^31 characters keeps that many columns at most.
  const std::size_t width = freeFormat ? 0 : numberEnd;
  out.d(shifted, static_cast<int>(std::min<std::size_t>(width, INT_MAX)));
  out.s(rest);
  if (rest.back() != '\n') out.c('\n');
  return true;
}

bool renumberSolid(Renumbering& run, std::string_view line, TextWriter& out) {
  keyword::SolidCard card;
  if (keyword::scanSolidCard(line, card, run.widths) != 19) return false;
  if (run.elementNum.given) card.number = run.fit(run.nextElement++);
  if (run.elementVal.given) card.part = run.elementVal.value;
  for (int& node : card.nodes) node = run.shiftedNode(node);
  if (!run.overflow) keyword::writeSolidCard(out, card);
  return true;
}

// The marks passLine looks for anywhere in a line.
struct LineMarks {
  bool comment = false;  // "$"
  bool keyword = false;  // "*": every keyword holds one
};

// A shell card is followed by its thickness line, unless the next line is
// itself a shell card or a keyword (`keywordMark`: the line holds a "*"):
// plain shell sections have no thickness lines.
bool renumberShell(Renumbering& run, std::string_view line, bool keywordMark, TextWriter& out) {
  keyword::ShellCard card;
  const bool isCard = keyword::scanShellCard(line, card, run.widths) == 6;
  if (run.thicknessNext && !isCard && !keywordMark) {
    run.thicknessNext = false;
    out.s(line);
    return true;
  }
  run.thicknessNext = true;
  if (!isCard) return false;
  if (run.shellNum.given) card.number = run.fit(run.nextShell++);
  if (run.shellVal.given) card.part = run.shellVal.value;
  for (int& node : card.nodes) node = run.shiftedNode(node);
  if (run.overflow) return true;
  if (long long value = 0; keyword::shellCardMisfit(card, value, run.widths)) {
    run.noteMisfit(value, run.widths.integer);
    return true;
  }
  keyword::writeShellCard(out, card, run.widths);
  return true;
}

// Finds the marks of the lines of a run (LineReader::nextLines) in order.
// Most lines of a keyword file hold neither mark: one search for each finds
// the next line that does, so the lines before it need no search at all.
class RunMarks {
public:
  explicit RunMarks(std::string_view run)
      : run_(run), nextComment_(run.find('$')), nextKeyword_(run.find('*')) {}

  // The marks of the line that starts `start` characters into the run and
  // is `length` long; lines are asked about in the order of the run.
  LineMarks of(std::size_t start, std::size_t length) {
    return {holds(nextComment_, '$', start, length), holds(nextKeyword_, '*', start, length)};
  }
  bool any(std::size_t start, std::size_t length) {
    const LineMarks marks = of(start, length);
    return marks.comment || marks.keyword;
  }

private:
  // `next`: where the search for `mark` last found it (npos: not again).
  bool holds(std::size_t& next, char mark, std::size_t start, std::size_t length) {
    if (next < start) next = run_.find(mark, start);
    return next < start + length;
  }

  std::string_view run_;
  std::size_t nextComment_;
  std::size_t nextKeyword_;
};

// One line of the pass: the active mode's card, else the line as it is; then
// keyword detection, which switches on at most one mode.
void passLine(Renumbering& run, std::string_view line, LineMarks marks, TextWriter& out) {
  bool written = false;
  if (!marks.comment) {
    if (run.nodeMode) {
      written = renumberNode(run, line, out);
      run.nodeMode = written;
    } else if (run.solidMode) {
      written = renumberSolid(run, line, out);
      run.solidMode = written;
    } else if (run.shellMode) {
      written = renumberShell(run, line, marks.keyword, out);
      run.shellMode = written;
    }
  }
  if (!written) out.s(line);
  if (!marks.keyword) return;
  const keyword::FieldWidths widths = run.format.keywordLine(line);
  if (keyword::contains(line, keyword::kNode) || keyword::contains(line, keyword::kSolid) ||
      keyword::contains(line, keyword::kShell)) {
    run.widths = widths;
  }
  if (keyword::contains(line, keyword::kNode)) {
    run.nodeMode = true;
  } else if (keyword::contains(line, keyword::kSolid)) {
    run.solidMode = true;
  } else if (keyword::contains(line, keyword::kShell)) {
    run.shellMode = true;
    run.thicknessNext = false;
  }
}

// Takes the lines of the run `lines` from `start` on that `take` writes, as
// long as they come and have keyword::kShiftedReach characters of the run
// from their start, counting them in `lineNumber`: where the first line it
// leaves starts. take(line, start, end) writes at `end` what passLine would
// write for the line at `line`, `start` characters into the run, and returns
// its length, or 0 to leave it. The output's room is asked for a batch of
// lines at a time.
template <typename Take>
std::size_t takeLines(std::string_view lines, std::size_t start, TextWriter& out,
                      long long& lineNumber, Take take) {
  constexpr std::size_t kBatch = 16;  // lines a call for room covers
  if (lines.size() < keyword::kShiftedReach) return start;
  const std::size_t last = lines.size() - keyword::kShiftedReach;
  while (start <= last) {
    char* end = out.reserve(kBatch * keyword::kShiftedReach);
    const char* const batchEnd = end + (kBatch - 1) * keyword::kShiftedReach;
    do {
      char* lineEnd = end;  // a line left may have moved it
      const std::size_t length = take(lines.data() + start, start, lineEnd);
      if (length == 0) {
        out.commit(end);
        return start;
      }
      end = lineEnd;
      start += length;
      ++lineNumber;
    } while (start <= last && end <= batchEnd);
    out.commit(end);
  }
  return start;
}

// The common lines of the active mode from `start` on, read in place
// (ShiftedCards.h), as takeLines takes them; a line taken changes no mode.
// Node cards and thickness lines may hold any text after their start, so
// they are taken only without a mark; the cards taken otherwise hold digits
// and separators alone. Cards whose element or shell numbers an option
// replaces are left to passLine.
std::size_t passCommonLines(Renumbering& run, const digitwords::DigitShift& nodeShift,
                            keyword::SolidCards& solids, std::string_view lines, std::size_t start,
                            RunMarks& marks, TextWriter& out, long long& lineNumber) {
  // The common shapes are those of the standard widths.
  if (!(run.widths == keyword::kStandardFields)) return start;
  if (run.nodeMode) {
    return takeLines(lines, start, out, lineNumber, [&](const char* line, std::size_t at, char*& end) {
      const std::size_t length = keyword::shiftNodeCard(line, nodeShift, end);
      return length != 0 && !marks.any(at, length) ? length : 0;
    });
  }
  if (run.solidMode) {
    if (run.elementNum.given || run.elementVal.given) return start;
    return takeLines(lines, start, out, lineNumber, [&](const char* line, std::size_t, char*& end) {
      return solids.shift(line, end);
    });
  }
  if (!run.shellMode || run.shellNum.given || run.shellVal.given) return start;
  return takeLines(lines, start, out, lineNumber, [&](const char* line, std::size_t at, char*& end) {
    if (run.thicknessNext && cardcolumns::decimalLineLength(line, keyword::kShiftedReach) != 0) {
      const std::size_t length = keyword::copyLine(line, end);
      if (length == 0 || marks.any(at, length)) return std::size_t{0};
      run.thicknessNext = false;
      return length;
    }
    const std::size_t length = keyword::shiftShellCard(line, nodeShift, end);
    if (length != 0) run.thicknessNext = true;
    return length;
  });
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  if (argc < 2) printUsage();

  Renumbering run;
  bool verbose = false;
  const char* inputName = argv[1];
  FileGuard input(openOrExit(inputName, "rt"));

  OutputFile output;
  scanOptions(
      argc, argv, 2,
      {
          intOption("-enum", run.elementNum.value, "start elementss with : %d\n",
                    "entered invalid number for initial element index\n", &run.elementNum.given),
          intOption("-eval", run.elementVal.value, "assinging element value : %d\n",
                    "entered invalid number for new element value\n", &run.elementVal.given),
          intOption("-nnum", run.nodeNum.value, "adding to nodes value : %d\n",
                    "entered invalid number for adding to node index\n", &run.nodeNum.given),
          outputOption(output),
          flagOption("-print", verbose),
          intOption("-snum", run.shellNum.value, "start shells with : %d\n",
                    "entered invalid number for initial shell index\n", &run.shellNum.given),
          intOption("-sval", run.shellVal.value, "assinging shell value : %d\n",
                    "entered invalid number for new shell value\n", &run.shellVal.given),
      },
      printUsage);
  FileGuard outputGuard(openDefaultOutput(output, "out.k", "writing to file : out.k\n"));
  std::printf("converting from file : %s\n\n", inputName);

  run.nextElement = run.elementNum.value;
  run.nextShell = run.shellNum.value;
  TextWriter out(outputGuard.get(), output.name);
  LineReader reader(input.get(), inputName);
  // What node numbers are shifted by: 0 without -nnum.
  const digitwords::DigitShift nodeShift(run.nodeNum.given ? run.nodeNum.value : 0);
  keyword::SolidCards solids(nodeShift);
  long long lineNumber = 0;
  for (std::string_view lines; reader.nextLines(lines);) {
    RunMarks marks(lines);
    for (std::size_t start = 0;;) {
      start = passCommonLines(run, nodeShift, solids, lines, start, marks, out, lineNumber);
      if (start == lines.size()) break;
      // Every line of a run but the last of the file ends with "\n".
      const std::size_t end = lines.find('\n', start);
      const std::size_t length = (end == std::string_view::npos ? lines.size() : end + 1) - start;
      passLine(run, lines.substr(start, length), marks.of(start, length), out);
      ++lineNumber;
      if (run.overflow) {
        std::printf("Failed to renumber line %lld: a number would leave the 32-bit range\n",
                    lineNumber);
        return -2;
      }
      if (run.misfit) return keyword::failNotFitting(output.name, run.misfitValue, run.misfitWidth);
      start += length;
    }
  }

  if (verbose) std::fputs("print option not applied to this code\n", stdout);
  if (!finishWriting(out)) return -14;
  std::fputs("Finished writing to file.\n", stdout);
  return 0;
}
