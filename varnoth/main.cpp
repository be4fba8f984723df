// varnoth: grows up to three layers of solid elements on selected shells of a keyword file.
#include <cstdio>
#include <string_view>

#include "shared/formats/IndexListReader.h"
#include "shared/formats/KeywordCards.h"
#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/LineReader.h"
#include "shared/io/StreamScanner.h"
#include "shared/io/TextWriter.h"
#include "shared/numbers/CPrint.h"
#include "shared/numbers/CScan.h"
#include "shared/numbers/CountingText.h"
#include "varnoth/NewNodeCards.h"
#include "varnoth/NodeStore.h"
#include "varnoth/SolidCards.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Creates new element layers around existing shells in an lsdyna .k file for given shell "
      "indexes (nodes) using given normal values\n",
      "Usage: varnoth [mesh input file (.k)] [mesh normals file (.vtk)] [truegrid elements file "
      "(.nodes)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -copy                         = copy existing .k file before appending new nodes and "
      "elements\n",
      "  -num <totNum (int)>           = total number of new element layers to create, max '3'; "
      "default '1'\n",
      "  -node <nodeNum (int)>         = number of existing nodes; default '0'\n",
      "  -nodeFile <nodeFile (.nodes)> = file name to print new surface nodes to; default "
      "'out.nodes'\n",
      "  -enum <elementNum (int)>      = number to start numbering new elements; default '1'\n",
      "  -eval <elementVal (int)>      = material value to use for new elements; defalut '1'\n",
      "  -o <outfile (.k)>             = output file name; default 'out.k'\n",
      "  -print                        = print debugging progress messages to screen\n",
      "  -thick <totThick (double)>    = total thickness of all new element layers; defalut "
      "'1.0'\n",
  });
}

constexpr long long kLargestNumber = 2147483647;

// The input up to, not including, its first line that contains "END"; then
// back to the start of the input for readNodes. It cannot fail.
bool copyKeywordFile(LineReader& keywordFile, TextWriter& out) {
  keyword::copyUpToEnd(keywordFile, out);
  return true;
}

bool isKeywordOrComment(std::string_view line) {
  return keyword::contains(line, "*") || keyword::contains(line, keyword::kComment);
}

// From `line` on, finds the first line that contains `keywordText`, then
// reads on while the line contains "*" or "$" (the keyword line itself
// included): `line` is left at the section's first card, `widths` at the
// section's widths. False, after printing `atEnd`, when the file ends first.
bool findFirstCard(LineReader& keywordFile, std::string_view& line, std::string_view keywordText,
                   const char* atEnd, keyword::SectionWidths& widths) {
  widths.see(line);
  bool found =
      keyword::contains(line, keywordText) || widths.nextWith(keywordFile, keywordText, line);
  while (found && isKeywordOrComment(line)) {
    found = keywordFile.next(line);
    if (found) widths.see(line);
  }
  if (!found) std::fputs(atEnd, stdout);
  return found;
}

// Fills x, y, z of the nodeNum records from the first cards after "*NODE".
// `line` is left holding the line read after the last card.
bool readNodes(LineReader& keywordFile, std::string_view& line, NodeRecord* nodes, int nodeNum,
               keyword::SectionWidths& widths) {
  if (!keywordFile.next(line)) {
    std::fputs("Failed to read first line of fk (.k) file\n", stdout);
    return false;
  }
  if (!findFirstCard(keywordFile, line, keyword::kNode,
                     "Reached end of fk (.k) file before finding nodes\n", widths)) {
    return false;
  }
  for (int i = 0; i < nodeNum; ++i) {
    double xyz[3] = {0, 0, 0};
    if (keyword::scanNodeCoordinates(line, xyz, widths.widths()) < 3) {
      std::fputs("Failed to find nnum nodes in fk (.k) file\n", stdout);
      return false;
    }
    nodes[i].x = xyz[0];
    nodes[i].y = xyz[1];
    nodes[i].z = xyz[2];
    if (!keywordFile.next(line)) {
      std::fputs("Reached end of fk (.k) file before finding nnum nodes\n", stdout);
      return false;
    }
  }
  return true;
}

// Fills nx, ny, nz of the nodeNum records with the triples after the first
// line that contains "NORMALS".
bool readNormals(LineReader& vtkFile, NodeRecord* nodes, int nodeNum, bool verbose) {
  std::string_view line;
  if (!vtkFile.next(line)) {
    std::fputs("Failed to read first line of fnorm (.vtk) file\n", stdout);
    return false;
  }
  if (!keyword::contains(line, "NORMALS") && !vtkFile.nextWith("NORMALS", line)) {
    std::fputs("Reached end of fnorm (.vtk) file before finding normals\n", stdout);
    return false;
  }
  StreamScanner numbers(vtkFile);
  for (int i = 0; i < nodeNum; ++i) {
    NodeRecord& node = nodes[i];
    if (!(numbers.lf(node.nx) && numbers.lf(node.ny) && numbers.lf(node.nz))) {
      std::fputs("Failed to find nnum normals in fnorm (.vtk) file\n", stdout);
      return false;
    }
    if (verbose && i < 100) {
      std::printf("normal #%d: %s %s %s\n", i + 1, cprint::fText(node.nx, 6).c_str(),
                  cprint::fText(node.ny, 6).c_str(), cprint::fText(node.nz, 6).c_str());
    }
  }
  return true;
}

// The settings that the new solids are made with.
struct SolidSettings {
  int elementNum;
  int elementVal;
  int nodeNum;
  int totNum;
};

// Finds the shell section after `line`, then walks it two lines at a time
// and writes totNum solids on every shell that the index list names, in the
// order of the section; marks the nodes of those shells used.
bool buildSolids(LineReader& keywordFile, std::string_view& line, std::FILE* indexFile,
                 const char* indexName, TextWriter& out, NodeStore& store,
                 const SolidSettings& settings, keyword::SectionWidths& widths) {
  if (!findFirstCard(keywordFile, line, keyword::kShellThickness,
                     "Reached end of fk (.k) file before finding shells\n", widths)) {
    return false;
  }

  IndexListReader indexList;
  indexList.open(indexFile, indexName);
  int index = indexList.next();
  const int nodeNum = settings.nodeNum;
  long long elementNumber = settings.elementNum;
  out.s(keyword::kSolidHeader);
  SolidCards solids(out, settings.elementVal, nodeNum, settings.totNum);

  while (index != 0) {
    int shell = 0;
    int n[4] = {0, 0, 0, 0};
    if (keyword::scanShellNodes(line, shell, n, widths.widths()) < 5) {
      std::fputs("Failed to find all shells from fnodes (.nodes) file in fk (.k) file\n", stdout);
      return false;
    }
    if (shell == index) {
      for (int node : n) {
        if (node < 1 || node > nodeNum) {
          std::printf("Failed to find node %d of shell %d among nnum nodes\n", node, shell);
          return false;
        }
      }
      for (int node : n) store.use(node - 1);
      solids.startShell(n);
      for (int k = 1; k <= settings.totNum; ++k) {
        if (elementNumber > kLargestNumber) {
          std::fputs("Failed to number new element after 2147483647\n", stdout);
          return false;
        }
        solids.write(k, elementNumber++);
      }
      index = indexList.next();
    }
    if (!keywordFile.next(line) || !keywordFile.next(line)) {
      std::fputs(
          "Reached end of fk (.k) file before finding all shells from fnodes (.nodes) file\n",
          stdout);
      return false;
    }
  }
  return true;
}

// Writes the new nodes of every used node, all its layers together (layers
// t apart), and lists the outermost ones in the node-list file, which it
// creates and hands to the caller in `nodeList`.
bool writeNewNodes(TextWriter& out, const NodeStore& store, int nodeNum, int totNum, double t,
                   const char* nodeFile, std::FILE*& nodeList) {
  refuseSharedOutput(nodeFile);
  nodeList = std::fopen(nodeFile, "wt");
  if (nodeList == nullptr) {
    std::fputs("Falied to open nodeFile for printing\n", stdout);
    return false;
  }
  TextWriter list(nodeList, nodeFile);
  out.s(keyword::kNodeHeader);
  NewNodeCards cards(out, store, nodeNum, totNum, t);
  CountingText outermost;
  int count = 0;
  for (int record = 0; record < nodeNum; ++record) {
    if (!store.used(record)) continue;
    ++count;
    cards.write(record);
    const int m = record + 1;
    list.s(outermost.of(m + totNum * nodeNum)).s(count % 8 == 0 ? "\n" : ", ");
  }
  list.s("\n$ Made new elements for ").d(count).s(" existing nodes\n");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 4, printUsage);

  int totNum = 1;
  int nodeNum = 0;
  const char* nodeFile = "out.nodes";
  int elementNum = 1;
  int elementVal = 1;
  double totThick = 1.0;
  bool copy = false;
  bool verbose = false;

  FileGuard keywordInput(openOrExit(argv[1], "rt"));
  FileGuard normalsInput(openOrExit(argv[2], "rt"));
  FileGuard indexInput(openOrExit(argv[3], "rt"));

  OutputFile output;
  scanOptions(
      argc, argv, 4,
      {
          flagOption("-copy", copy),
          intOption("-num", totNum, nullptr,
                    "entered invalid number for tot number of element layers\n", nullptr, 0,
                    kMaxLayers),
          intOption("-node", nodeNum, nullptr, "entered invalid number of nodes\n", nullptr, 0),
          outputNameOption("-nodeFile", nodeFile),
          intOption("-enum", elementNum, nullptr, "entered invalid number to start elment index\n"),
          intOption("-eval", elementVal, nullptr,
                    "entered invalid number for element material value\n"),
          outputOption(output),
          flagOption("-print", verbose),
          realOption("-thick", totThick, nullptr, 0,
                     "entered invalid number for total thickness of new element "
                     "layers\n"),
      },
      printUsage);
  FileGuard outputGuard(openDefaultOutput(output, "out.k", "writing to file : out.k\n"));

  std::printf("creating %d layers\n", totNum);
  std::printf("layers have a total thickness of %s\n", cprint::fText(totThick, 6).c_str());
  std::printf("adding %d to existing node number\n", nodeNum);
  std::printf("printing new surface nodes to file %s\n", nodeFile);
  std::printf("starting element numbering at %d\n", elementNum);
  std::printf("assigning element value of %d\n\n", elementVal);

  TextWriter out(outputGuard.get(), output.name);
  LineReader keywordFile(keywordInput.get(), argv[1]);
  if (copy) {
    std::fputs("copying existing .k file ...\n", stdout);
    copyKeywordFile(keywordFile, out);
  }

  NodeStore store;
  if (!store.allocate(nodeNum, totNum)) {
    std::fputs("Failed to get memory for nnum nodes\n", stdout);
    return -3;
  }

  std::fputs("getting nodes from .nodes file ...\n", stdout);
  std::string_view line;
  keyword::SectionWidths widths;  // of the section read, from the keyword lines passed
  if (!readNodes(keywordFile, line, store.records(), nodeNum, widths)) {
    std::fputs("Failure storing nodes\n", stdout);
    return -4;
  }

  std::fputs("getting normals from .vtk file ...\n", stdout);
  LineReader vtkFile(normalsInput.get(), argv[2]);
  if (!readNormals(vtkFile, store.records(), nodeNum, verbose)) {
    std::fputs("Failure storing normals\n", stdout);
    return -5;
  }

  std::fputs("computing new elements for shells from .k file ...\n", stdout);
  const SolidSettings settings{elementNum, elementVal, nodeNum, totNum};
  if (!buildSolids(keywordFile, line, indexInput.get(), argv[3], out, store, settings, widths)) {
    std::fputs("Failure computing elments\n", stdout);
    return -6;
  }

  std::fputs("printing new nodes used by new elements ...\n", stdout);
  std::FILE* nodeListStream = nullptr;
  const double t = totNum > 0 ? totThick / totNum : 0.0;
  const bool printed = writeNewNodes(out, store, nodeNum, totNum, t, nodeFile, nodeListStream);
  FileGuard nodeListGuard(nodeListStream);
  if (!printed) {
    std::fputs("Failure printing nodes\n", stdout);
    return -7;
  }

  out.s(keyword::kEndLine);
  store.release();
  // writeNewNodes has handed all its text to the stream: this checks it.
  TextWriter nodeList(nodeListStream, nodeFile);
  if (!finishWriting(out) || !finishWriting(nodeList)) return -14;
  std::fputs("Done ...\n", stdout);
  return 0;
}
