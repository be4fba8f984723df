// droskel: converts an Amira surface file to a BYU file, vertices in single precision.
#include <cstdio>
#include <string_view>

#include "amira/SurfaceReader.h"
#include "amira/SurfaceRuns.h"
#include "shared/numbers/CScan.h"
#include "shared/frame/FileGuard.h"
#include "shared/formats/SurfaceFormats.h"
#include "shared/io/TextWriter.h"
#include "shared/frame/ToolFrame.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Converts an amira surface file to a byu file\n",
      "Usage: droskel [surface file (.surf)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -o <outfile (.byu)>     = output byu file name; default 'out.byu'\n",
      "  -patch <patchNum (int)> = patch whose triangles to convert, counted from 1, or 0 for "
      "every patch; default '1'\n",
      "  -print                  = print debugging progress messages to screen\n",
  });
}

// The header line, then one part line per patch served.
void writeHeader(ByuWriter& byu, SurfaceReader& surface, bool verbose) {
  const int lines = 1 + surface.patches();
  byu.headerLine(surface.patches(), surface.vertices(), surface.triangles(), surface.edges());
  if (verbose) printProgress("printing header line %d/%d    : ", 1, lines, byu.line());
  int line = 1;
  surface.readPatchRanges([&](long long first, long long last) {
    byu.partLine(first, last);
    if (verbose) printProgress("printing header line %d/%d    : ", ++line, lines, byu.line());
  });
}

// "%e %e %e": three reals, each stored in single precision; the rest is
// ignored. Each "%e" skips the white space that a blank skips.
bool scanVertex(std::string_view line, float& x, float& y, float& z) {
  CScan scan(line);
  return scan.e(x) && scan.e(y) && scan.e(z);
}

// False after "Failed to read line\n" when a buffered vertex line lacks three reals.
bool writeVertices(ByuWriter& byu, SurfaceReader& surface, bool verbose) {
  return surface.readVertexLines([&](int k, std::string_view line) {
    float x = 0, y = 0, z = 0;
    if (!scanVertex(line, x, y, z)) {
      std::fputs("Failed to read line\n", stdout);
      return false;
    }
    byu.vertexSingle(x, y, z);
    if (verbose)
      printProgress("printing vertices line %d/%d  : ", k, surface.vertices(), byu.line());
    return true;
  });
}

// False after "Failed to read line" when a triangle line is bad or missing.
bool writePolygons(ByuRunWriter& byu, SurfaceReader& surface, bool verbose) {
  return surface.readTriangles(
      [&](int l, auto a, auto b, auto c) {
        byu.polygonFromOneBased(a, b, c);
        if (verbose)
          printProgress("printing triangles line %d/%d : ", l, surface.triangles(), byu.line());
      },
      [&](std::string_view text, std::size_t most, std::size_t& lines) {
        return byu.polygonsFromOneBased(text, most, lines);
      });
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 2, printUsage);

  bool verbose = false;
  int patch = 1;
  OutputFile output;

  const char* surfaceName = argv[1];
  FileGuard surfaceFile(openOrExit(surfaceName, "rt"));
  declareOutput(kVertexBufferName);
  scanOptions(argc, argv, 2,
              {outputOption(output),
               intOption("-patch", patch, nullptr, "entered invalid patch number\n", nullptr, 0),
               flagOption("-print", verbose)},
              printUsage);
  FileGuard outFile(openDefaultOutput(output, "out.byu", "writing to file : out.byu\n"));

  std::printf("converting from file: %s\n\n", surfaceName);
  SurfaceReader surface(surfaceFile.get(), surfaceName, verbose, patch);
  // -9, as for a triangle line that cannot be read, where a binary file's
  // triangles cannot be reached.
  if (const int status = surface.findCounts(-9); status != 0) return status;

  TextWriter out(outFile.get(), output.name);
  ByuRunWriter byu(out);
  writeHeader(byu, surface, verbose);
  // The header goes to the stream before the vertex buffer is reopened:
  // should that open end the run, the stream is flushed at exit and the
  // output keeps the header.
  out.drain();
  if (!writeVertices(byu, surface, verbose)) return -8;
  if (!writePolygons(byu, surface, verbose)) return -9;

  if (!finishWriting(out)) return -14;
  std::fputs("Finished printing to file.\n", stdout);
  return 0;
}
