// jorvatin: writes the first node section of an LS-DYNA keyword file as a NIKE node deck.
#include <cstdio>
#include <string_view>

#include "shared/formats/KeywordCards.h"
#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/LineCopy.h"
#include "shared/io/LineReader.h"
#include "shared/io/RecordText.h"
#include "shared/io/TextWriter.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Converts a lsdyna .k file to a nike file\n",
      "Usage: jorvatin [input file (.k)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -o <outfile (.k)>          = output file name (.k); default 'out.nike'\n",
      "  -print                     = print debugging progress messages to screen\n",
      "  -val <newVal (int)>        = material value to use for new format; defalut '0'\n",
  });
}

// NIKE node card, "%8d%5d%20.12E%20.12E%20.12E%5d\n".
void writeNikeCard(TextWriter& out, const keyword::SixFieldNode& node, int firstCode,
                   int secondCode) {
  RecordText text(out.reserve(3 * cprint::room(0, 8) + 3 * cprint::room(12, 20) + 1));
  text.d(node.number, 8)
      .d(firstCode, 5)
      .e(node.x, 12, 20, true)
      .e(node.y, 12, 20, true)
      .e(node.z, 12, 20, true)
      .d(secondCode, 5)
      .c('\n');
  out.commit(text.end());
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 2, printUsage);

  const char* keywordName = argv[1];
  bool verbose = false;
  int codeValue = 0;
  bool codeGiven = false;

  FileGuard keywordFile(openOrExit(keywordName, "rt"));

  OutputFile output;
  scanOptions(argc, argv, 2,
              {
                  outputOption(output),
                  flagOption("-print", verbose),
                  intOption("-val", codeValue, "assigning material value: %d/n",
                            "entered invalid number for new value", &codeGiven),
              },
              printUsage);
  FileGuard outputFile(openDefaultOutput(output, "out.nike", "writing to file : out.nike\n"));
  TextWriter out(outputFile.get(), output.name);

  std::printf("Reading from file: %s\n\n", keywordName);

  LineReader reader(keywordFile.get(), keywordName);
  std::string_view line;
  if (!reader.next(line)) {
    std::fputs("Failed to read first line of fk (.k) file\n", stdout);
    return -3;
  }
  // The keyword lines up to the node section's give its widths (a *KEYWORD
  // line's options, the section's own mark).
  keyword::SectionWidths sectionWidths;
  sectionWidths.see(line);
  if (!keyword::contains(line, keyword::kNode) &&
      !sectionWidths.nextWith(reader, keyword::kNode, line)) {
    std::fputs("Reached end of fk (.k) file before finding '*NODE'\n", stdout);
    return -4;
  }
  const keyword::FieldWidths widths = sectionWidths.widths();

  // The first line after the keyword; comment lines before the first card
  // are skipped. A file that ends at the keyword line leaves that line to
  // the format test, which it fails. The keyword line is kept as a copy: a
  // read that finds the end of the file may reuse the reader's buffer.
  LineCopy keywordLine(keywordName);
  keywordLine.assign(line);
  if (reader.next(line)) {
    while (keyword::contains(line, keyword::kComment)) {
      if (!reader.next(line)) {
        std::fputs("unable to read line\n", stdout);
        return -8;
      }
    }
  } else {
    line = keywordLine.view();
  }

  // The first card decides the form of the whole section: comma (six
  // fields) or space (four).
  keyword::SixFieldNode node;
  const bool comma = keyword::scanSixFieldNode(line, node, widths) == 11;
  if (!comma && keyword::scanSpaceFormNode(line, node, widths) != 4) {
    std::fputs("unrecognized node format found.\n", stdout);
    return -5;
  }

  // Each card is scanned once: a line whose first conversion ("%d") fails
  // ends the section; any other short scan is a bad card.
  const bool cardCodes = comma && !codeGiven;
  for (;;) {
    const int read =
        comma ? keyword::scanSixFieldNode(line, node, widths)
              : keyword::scanSpaceFormNode(line, node, widths);
    if (read == 0) break;
    if (comma && read != 11) {
      std::fputs("failed to read all nodes in comma format.\n", stdout);
      return -6;
    }
    if (!comma && read != 4) {
      std::fputs("failed to read all nodes in space format.\n", stdout);
      return -7;
    }
    writeNikeCard(out, node, cardCodes ? node.translation : codeValue,
                  cardCodes ? node.rotation : codeValue);
    if (!reader.next(line)) {
      std::fputs("unable to read line\n", stdout);
      return -8;
    }
  }

  if (verbose) std::fputs("print option not applied to this code\n", stdout);
  if (!finishWriting(out)) return -14;
  std::fputs("Finished printing.\n", stdout);
  return 0;
}
