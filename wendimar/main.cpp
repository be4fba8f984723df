// wendimar: renumbers nodes, solids and shells of a keyword file and sets their part numbers.
#include <cstdio>

#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "wendimar/CardRenumbering.h"
#include "wendimar/DeckRenumbering.h"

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

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 2, printUsage);

  RenumberingOptions options;
  bool verbose = false;
  const char* inputName = argv[1];
  FileGuard input(openOrExit(inputName, "rt"));

  OutputFile output;
  scanOptions(
      argc, argv, 2,
      {
          intOption("-enum", options.elementNum.value, "start elementss with : %d\n",
                    "entered invalid number for initial element index\n",
                    &options.elementNum.given),
          intOption("-eval", options.elementVal.value, "assinging element value : %d\n",
                    "entered invalid number for new element value\n", &options.elementVal.given),
          intOption("-nnum", options.nodeNum.value, "adding to nodes value : %d\n",
                    "entered invalid number for adding to node index\n", &options.nodeNum.given),
          outputOption(output),
          flagOption("-print", verbose),
          intOption("-snum", options.shellNum.value, "start shells with : %d\n",
                    "entered invalid number for initial shell index\n", &options.shellNum.given),
          intOption("-sval", options.shellVal.value, "assinging shell value : %d\n",
                    "entered invalid number for new shell value\n", &options.shellVal.given),
      },
      printUsage);
  FileGuard outputGuard(openDefaultOutput(output, "out.k", "writing to file : out.k\n"));
  std::printf("converting from file : %s\n\n", inputName);

  TextWriter out(outputGuard.get(), output.name);
  LineReader reader(input.get(), inputName);
  DeckRenumbering renumbering(options, out);
  if (const int status = renumbering.renumber(reader); status != 0) return status;

  if (verbose) std::fputs("print option not applied to this code\n", stdout);
  if (!finishWriting(out)) return -14;
  std::fputs("Finished writing to file.\n", stdout);
  return 0;
}
