// pelmora: writes new shells with the connectivity of listed shells of a keyword file.
#include <cstdio>
#include <string>
#include <string_view>

#include "shared/formats/FixedColumns.h"
#include "shared/formats/IndexListReader.h"
#include "shared/formats/KeywordCards.h"
#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "shared/numbers/CPrint.h"
#include "shared/numbers/CountingText.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Creates shells with same connectivity of given numbers (nodes) in a lsdyna .k file\n",
      "Usage: pelmora [lsdyna connectivity shells file (.k)] [trugrid shell index file (.nodes)] "
      "[OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -copy                      = copy contents of input .k file before appending the new "
      "shells\n",
      "  -num <shellNum (int)>      = number of shell to start printing; defalut '1'\n",
      "  -o <outfile (.k)>          = output file name (.k); default 'out.k'\n",
      "  -print                     = print debugging progress messages to screen\n",
      "  -t <newThickness (double)> = thickness value to assign to new shells; default '1.5'\n",
      "  -val <shellVal (int)>      = material value to assign to new shells; defalut '3'\n",
  });
}

// Reads up to and including the comment line that opens the shell section;
// `widths` are then those of the section. Returns 0, or the status of the
// failure after printing its message.
int findShellSection(LineReader& lines, keyword::SectionWidths& widths) {
  std::string_view line;
  if (!lines.next(line)) {
    std::fputs("Failed to read first line of fk (.k) file\n", stdout);
    return -3;
  }
  widths.see(line);
  if (!keyword::contains(line, keyword::kShellComment) &&
      !widths.nextWith(lines, keyword::kShellComment, line)) {
    std::fputs("Reached end of fk (.k) file before finding shells\n", stdout);
    return -4;
  }
  return 0;
}

// The first number of a new shell card that does not fit the `width`
// columns of its field: its number, its part, or a node of a card whose
// node columns are not copied as they are. False when all fit.
bool misfitOf(long long number, std::string_view firstColumns, int part,
              const keyword::FoundShellCard& card, std::size_t width, long long& value) {
  // The common card: its number and part fill their columns exactly, its
  // node columns are copied as they are.
  if (firstColumns.size() == 2 * width && !card.nodeColumns.empty()) return false;
  if (!card.nodeColumns.empty()) return keyword::firstMisfit({number, part}, width, value);
  const int* const nodes = card.card.nodes;
  return keyword::firstMisfit({number, part, nodes[0], nodes[1], nodes[2], nodes[3]}, width, value);
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 3, printUsage);

  int shellNum = 1;
  int shellVal = 3;
  double thickness = 1.5;
  bool copy = false;
  bool verbose = false;
  const char* keywordName = argv[1];
  const char* listName = argv[2];
  FileGuard keywordFile(openOrExit(keywordName, "rt"));
  FileGuard listFile(openOrExit(listName, "rt"));

  OutputFile output;
  scanOptions(
      argc, argv, 3,
      {
          outputOption(output),
          intOption("-num", shellNum, nullptr,
                    "entered invalid number for new shell beginning index"),
          flagOption("-print", verbose),
          flagOption("-copy", copy),
          realOption("-t", thickness, nullptr, 0, "entered invalid number for new thickness"),
          intOption("-val", shellVal, nullptr, "entered invalid number for new shell value"),
      },
      printUsage);
  FileGuard outputGuard(openDefaultOutput(output, "out.k", "writing to file : out.k\n"));

  std::printf("using initial shell num : %d\n", shellNum);
  std::printf("assigning thickness : %s\n", cprint::fText(thickness, 8, 16).c_str());
  std::printf("assigning material value: %d\n", shellVal);
  std::printf("making shells for nodes from file: %s\n", listName);
  std::printf("using connectivity from file: %s\n\n", keywordName);

  TextWriter out(outputGuard.get(), output.name);
  LineReader lines(keywordFile.get(), keywordName);
  if (copy) {
    std::fputs("printing copy of old .k file to new file\n", stdout);
    keyword::copyUpToEnd(lines, out);
  }
  keyword::SectionWidths sectionWidths;
  if (const int status = findShellSection(lines, sectionWidths); status != 0) return status;
  // New shells take the widths of the section their cards continue.
  const keyword::FieldWidths widths = sectionWidths.widths();
  const bool standardWidths = widths == keyword::kStandardFields;

  IndexListReader list;
  list.open(listFile.get(), listName);  // a list that fails to open is simply empty
  std::fputs("appending new shells to new file\n", stdout);

  // The search only moves forward, so the list must name shells in the
  // order of their cards: a repeated number is skipped, a step back ends
  // the run.
  const std::string thicknessLine = keyword::thicknessLine(thickness, widths);
  // The number of the next new shell may pass a card field's range: it is
  // checked before each card.
  const int width = static_cast<int>(widths.integer);
  char partColumns[cprint::room(0, 20)];
  const std::size_t partSize = static_cast<std::size_t>(cprint::d(partColumns, shellVal, width) - partColumns);
  CountingText firstColumns(width, std::string_view(partColumns, partSize));
  long long number = shellNum;
  int previous = 0;
  for (int wanted = list.next(); wanted != 0; wanted = list.next()) {
    if (wanted == previous) continue;
    if (wanted < previous) {
      std::printf("Failed to find shell # in .k file: %d comes after %d in fnodes file\n", wanted,
                  previous);
      return -7;
    }
    // The card is the first line that begins with that number and reads
    // as a whole shell card: other lines that begin with it (a thickness
    // line such as 3.00000000 ..., a node card) are passed over. Its line
    // stays readable until the next line is read: the new card takes its
    // node columns from there.
    keyword::FoundShellCard card;
    const bool found = standardWidths ? keyword::findShellCardOf(lines, wanted, card)
                                      : keyword::findShellCardOf(lines, wanted, card, widths);
    if (!found) {
      std::printf("Failed to find shell # in .k file: %d\n", wanted);
      return -5;
    }
    if (number > 2147483647LL) {
      std::printf("Failed to number new shell for shell # in .k file: %d\n", wanted);
      return -8;
    }
    const std::string_view columns = firstColumns.of(number);
    if (long long value = 0; misfitOf(number, columns, shellVal, card, widths.integer, value)) {
      return keyword::failNotFitting(output.name, value, widths.integer);
    }
    keyword::writeShellAndThickness(out, columns, card, thicknessLine, widths);
    ++number;
    previous = wanted;
  }
  if (copy) out.s(keyword::kEndLine);

  if (verbose) std::fputs("print option not applied to this code\n", stdout);
  if (!finishWriting(out)) return -14;
  std::fputs("Finished printing new shells.\n", stdout);
  return 0;
}
