// halvesk: converts an OFF file of triangles into a BYU file.
#include <cstdio>
#include <string_view>

#include "shared/formats/SurfaceFormats.h"
#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "shared/numbers/CScan.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Converts an off file to a BYU file\n",
      "Usage: halvesk [input file (.off)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -o <outfile (.byu)> = output file name; default 'out.byu'\n",
      "  -print              = print debugging progress messages to screen\n",
  });
}

// "%d%d%d": vertices, faces and the third count of the counts line.
bool scanCounts(std::string_view line, int& vertices, int& faces, int& third) {
  CScan scan(line);
  return scan.d(vertices) && scan.d(faces) && scan.d(third);
}

// Converts the next `count` vertex lines, each read with "%lf%lf%lf" (the rest
// of the line ignored). False at the first line that is missing or does not
// begin with three reals; the lines before it are written.
bool convertVertices(LineReader& reader, ByuWriter& byu, int count) {
  std::string_view line;
  double x = 0, y = 0, z = 0;
  for (int j = 0; j < count; ++j) {
    if (!reader.next(line)) return false;
    CScan scan(line);
    if (!(scan.lf(x) && scan.lf(y) && scan.lf(z))) return false;
    byu.vertex(x, y, z);
  }
  return true;
}

// Converts the next `count` face lines, each read with "%*d%d%d%d": the
// face's vertex count is skipped whatever it is and further vertices are
// ignored, so a larger polygon is cut to its first three. False at the first
// line that is missing or does not give four integers.
bool convertFaces(LineReader& reader, ByuWriter& byu, int count) {
  std::string_view line;
  int a = 0, b = 0, c = 0;
  for (int k = 0; k < count; ++k) {
    if (!reader.next(line)) return false;
    CScan scan(line);
    if (!(scan.skipD() && scan.d(a) && scan.d(b) && scan.d(c))) return false;
    byu.polygonFromZeroBased(a, b, c);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 2, printUsage);

  const char* offName = argv[1];
  bool verbose = false;

  FileGuard offFile(openOrExit(offName, "rt"));

  OutputFile output;
  scanOptions(argc, argv, 2, {outputOption(output), flagOption("-print", verbose)}, printUsage);
  FileGuard byuFile(openDefaultOutput(output, "out.byu", "writing to file : out.byu\n"));
  TextWriter out(byuFile.get(), output.name);
  ByuWriter byu(out);

  std::printf("converting from file: %s\n\n", offName);

  LineReader reader(offFile.get(), offName);
  std::string_view line;
  if (!reader.next(line)) {
    std::fputs("Failed to read first line of off file\n", stdout);
    return -3;
  }
  if (!reader.next(line)) {
    std::fputs("Failed to read second line of off file\n", stdout);
    return -4;
  }
  int vertices = 0, faces = 0, third = 0;
  if (!scanCounts(line, vertices, faces, third)) {
    std::fputs("Failed to get values of second line of off file\n", stdout);
    return -4;
  }
  // The third count is copied as the OFF file gives it, not computed.
  byu.headerLine(vertices, faces, third);
  byu.partLine(faces);

  if (!convertVertices(reader, byu, vertices)) {
    std::fputs("Failed to get all node values from off file\n", stdout);
    return -5;
  }
  if (!convertFaces(reader, byu, faces)) {
    std::fputs("Failed to get all triangle values from off file\n", stdout);
    return -6;
  }

  if (verbose) std::fputs("print option not applied to this code\n", stdout);
  if (!finishWriting(out)) return -14;
  std::fputs("Done ... \n", stdout);
  return 0;
}
