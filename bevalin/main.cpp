// Converts a triangle mesh in Amira's HyperMesh ASCII export to an OFF file.
#include <cstdio>
#include <string_view>

#include "amira/HmasciiReader.h"
#include "shared/formats/SurfaceFormats.h"
#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/TextWriter.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Converts an amira hypermesh file to an off file\n",
      "Usage: bevalin [amira mesh file (.hmascii)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -o <outfile (.off)> = output off file name; default 'out.off'\n",
      "  -print              = print debugging progress messages to screen\n",
      "  -t <triangles (int)>= number of triangles to convert: default 'all present'\n",
      "  -v <vertices (int)> = number of vertices  to convert: default 'all present'\n",
  });
}

// Prints `label` and then `line`, an output line with its line end.
void echoLine(const char* label, std::string_view line) {
  std::fputs(label, stdout);
  std::fwrite(line.data(), 1, line.size(), stdout);
}

// Writes `count` vertex lines from the lines that follow the current one,
// the current line first, without testing them for "*node". False when the
// input ends first, also right after the last line taken.
bool writeVertices(HmasciiReader& reader, int count, OffWriter& off) {
  HmNodeRecord node;
  for (int i = 0; i < count; ++i) {
    scanNodeRecord(reader.line(), node);
    off.vertex(node.x, node.y, node.z);
    if (!reader.readLine()) return false;
  }
  return true;
}

// Writes `count` face lines the same way, vertex numbers counted from 0.
bool writeFaces(HmasciiReader& reader, int count, OffWriter& off) {
  HmTriangleRecord triangle;
  for (int i = 0; i < count; ++i) {
    scanTriangleRecord(reader.line(), triangle);
    off.faceFromOneBased(triangle.nodes[0], triangle.nodes[1], triangle.nodes[2]);
    if (!reader.readLine()) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 2, printUsage);

  int vertices = 0;   // 0: taken from the last node record's number
  int triangles = 0;  // 0: taken from the last triangle record's number
  bool verbose = false;
  OutputFile output;

  const char* inputName = argv[1];
  FileGuard input(openOrExit(inputName, "rt"));
  scanOptions(argc, argv, 2,
              {outputOption(output), flagOption("-print", verbose),
               intOption("-t", triangles, nullptr, "entered invalid number for triangels"),
               intOption("-v", vertices, nullptr, "entered invalid number for vertices")},
              printUsage);
  FileGuard outputGuard(openDefaultOutput(output, "out.off", "writing to file : out.off\n"));
  TextWriter out(outputGuard.get(), output.name);
  OffWriter off(out);

  std::printf("converting from file: %s\n\n", inputName);

  HmasciiReader reader(input.get(), inputName);
  if (!reader.readLine()) {
    std::fputs("Failed to read first line of .hmascii file\n", stdout);
    return -3;
  }
  // Counting passes: the counts are the numbers of the runs' last records.
  if (vertices == 0) {
    if (!reader.findRun(hmascii::kNode)) {
      std::fputs("Reached end of file before finding '*node'\n", stdout);
      return -4;
    }
    reader.countRun(hmascii::kNode, vertices);
  }
  if (triangles == 0) {
    if (!reader.findRun(hmascii::kTriangle)) {
      std::fputs("Reached end of file before finding '*tri'\n", stdout);
      return -5;
    }
    reader.countRun(hmascii::kTriangle, triangles);
  }
  const long long edges = edgeCount(triangles);
  std::printf("vertices: %d\n", vertices);
  std::printf("triangles: %d\n", triangles);
  std::printf("edges: %lld\n", edges);

  off.keywordLine();
  if (verbose) echoLine("printing header line 1/2    : ", off.line());
  off.countsLine(vertices, triangles, edges);
  if (verbose) echoLine("printing header line 2/2    : ", off.line());

  reader.restart();
  if (!reader.findRun(hmascii::kNode)) {
    std::fputs("Reached end of file before finding '*node'\n", stdout);
    return -6;
  }
  if (!writeVertices(reader, vertices, off)) {
    std::fputs("Reached end of file before finding all verticies\n", stdout);
    return -7;
  }

  reader.restart();
  if (!reader.findRun(hmascii::kTriangle)) {
    std::fputs("Reached end of file before finding '*tri'\n", stdout);
    return -8;
  }
  if (!writeFaces(reader, triangles, off)) {
    std::fputs("Reached end of file before finding all triangles\n", stdout);
    return -9;
  }

  if (!finishWriting(out)) return -14;
  std::fputs("Finished printing to off file.\n", stdout);
  return 0;
}
