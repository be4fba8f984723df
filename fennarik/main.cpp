// Converts a tetrahedral mesh in Amira's HyperMesh ASCII export to LS-DYNA node and solid cards.
#include <cstdio>

#include "amira/HmasciiReader.h"
#include "shared/formats/KeywordCards.h"
#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/TextWriter.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Converts an amira hypermesh file to a lsdyna .k file\n",
      "Usage: fennarik [amira mesh file (.hmascii)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -o <outfile (.k)>          = output file name (.k); default 'out.k'\n",
      "  -print                     = print debugging progress messages to screen\n",
      "  -val <materialVal (int)>   = value to use for element material; defalut '1'\n",
  });
}

// Writes "*NODE" and one node card per line of the node run at the current
// line. False when the input ends within the run.
bool convertNodeRun(HmasciiReader& reader, TextWriter& out) {
  HmNodeRecord node;
  out.s(keyword::kNodeHeader);
  while (hmascii::contains(reader.line(), hmascii::kNode)) {
    scanNodeRecord(reader.line(), node);
    keyword::writeNodeCard(out, node.number, node.x, node.y, node.z);
    if (!reader.readLine()) return false;
  }
  return true;
}

// Writes one solid card per line of the tetra run at the current line: a
// degenerate eight-node solid whose fourth node fills slots 4 to 8. Each run
// starts from a zeroed record. False when the input ends within the run.
bool convertTetraRun(HmasciiReader& reader, int materialValue, TextWriter& out) {
  HmTetraRecord tetra(reader.name());
  keyword::SolidCard card;
  card.part = materialValue;
  while (hmascii::contains(reader.line(), hmascii::kTetra)) {
    scanTetraRecord(reader.line(), tetra);
    card.number = tetra.number;
    for (int i = 0; i < 3; ++i) card.nodes[i] = tetra.nodes[i];
    for (int i = 3; i < 8; ++i) card.nodes[i] = tetra.nodes[3];
    keyword::writeSolidCard(out, card);
    if (!reader.readLine()) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 2, printUsage);

  int materialValue = 1;
  bool verbose = false;
  OutputFile output;

  const char* inputName = argv[1];
  FileGuard input(openOrExit(inputName, "rt"));
  scanOptions(
      argc, argv, 2,
      {outputOption(output), flagOption("-print", verbose),
       intOption("-val", materialValue, nullptr, "entered invalid number for new shell value")},
      printUsage);
  FileGuard outputGuard(openDefaultOutput(output, "out.k", "writing to file : out.k\n"));
  TextWriter out(outputGuard.get(), output.name);

  std::printf("assigning material value: %d\n", materialValue);
  std::printf("converting to k from file: %s\n\n", inputName);

  HmasciiReader reader(input.get(), inputName);
  if (!reader.readLine()) {
    std::fputs("Failed to read first line of amira file\n", stdout);
    return -3;
  }
  if (!reader.findRun(hmascii::kNode)) {
    std::fputs("Reached end of amira file before finding '*node'\n", stdout);
    return -4;
  }
  if (!convertNodeRun(reader, out)) {
    std::fputs("Reached end of amira file after finding nodes\n", stdout);
    return -5;
  }
  if (!reader.findRun(hmascii::kTetra)) {
    std::fputs("Reached end of amira file before finding '*tetra'\n", stdout);
    return -6;
  }
  // One run per component block; the lines between runs are skipped.
  out.s(keyword::kSolidHeader);
  do {
    if (!convertTetraRun(reader, materialValue, out)) {
      std::fputs("Reached end of amira file after finding tetra components\n", stdout);
      return -7;
    }
  } while (reader.findRun(hmascii::kTetra));

  if (verbose) std::fputs("print option not applied to this code\n", stdout);
  if (!finishWriting(out)) return -14;
  std::fputs("Finished printing to k file.\n", stdout);
  return 0;
}
