// lumbrax: converts an Amira surface file to an OFF file, copying the vertex lines as text.
#include <cstdio>
#include <string_view>

#include "amira/SurfaceReader.h"
#include "amira/SurfaceRuns.h"
#include "shared/frame/FileGuard.h"
#include "shared/formats/SurfaceFormats.h"
#include "shared/io/TextWriter.h"
#include "shared/frame/ToolFrame.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Converts an amira surface file to an off file\n",
      "Usage: lumbrax [surface file (.surf)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -o <outfile (.off)>     = output off file name; default 'out.off'\n",
      "  -patch <patchNum (int)> = patch whose triangles to convert, counted from 1, or 0 for "
      "every patch; default '1'\n",
      "  -print                  = print debugging progress messages to screen\n",
  });
}

void writeHeader(OffWriter& off, const SurfaceReader& surface, bool verbose) {
  off.keywordLine();
  if (verbose) printProgress("printing header line %d/%d    : ", 1, 2, off.line());
  off.countsLine(surface.vertices(), surface.triangles(), surface.edges());
  if (verbose) printProgress("printing header line %d/%d    : ", 2, 2, off.line());
}

// Every buffered vertex line becomes one OFF vertex line: the line without its
// first character (the blank or tab that leads it in Amira's files). Without
// progress messages, which echo each line, the lines go over in runs.
void writeVertices(OffRunWriter& off, SurfaceReader& surface, bool verbose) {
  if (!verbose) {
    surface.readVertexRuns([&](std::string_view lines) { off.verticesFromSurfaceLines(lines); });
    return;
  }
  surface.readVertexLines([&](int k, std::string_view line) {
    off.vertexFromSurfaceLine(line);
    if (verbose)
      printProgress("printing vertices line %d/%d  : ", k, surface.vertices(), off.line());
    return true;
  });
}

// False after "Failed to read line" when a triangle line is bad or missing.
bool writeFaces(OffRunWriter& off, SurfaceReader& surface, bool verbose) {
  return surface.readTriangles(
      [&](int l, auto a, auto b, auto c) {
        off.faceFromOneBased(a, b, c);
        if (verbose)
          printProgress("printing triangles line %d/%d : ", l, surface.triangles(), off.line());
      },
      [&](std::string_view text, std::size_t most, std::size_t& lines) {
        return off.facesFromOneBased(text, most, lines);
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
  FileGuard outFile(openDefaultOutput(output, "out.off", "writing to file : out.off\n"));

  std::printf("converting from file: %s\n\n", surfaceName);
  SurfaceReader surface(surfaceFile.get(), surfaceName, verbose, patch);
  // -8, as for a triangle line that cannot be read, where a binary file's
  // triangles cannot be reached.
  if (const int status = surface.findCounts(-8); status != 0) return status;

  TextWriter out(outFile.get(), output.name);
  OffRunWriter off(out);
  writeHeader(off, surface, verbose);
  // The header goes to the stream before the vertex buffer is reopened:
  // should that open end the run, the stream is flushed at exit and the
  // output keeps the header.
  out.drain();
  writeVertices(off, surface, verbose);
  if (!writeFaces(off, surface, verbose)) return -8;

  if (!finishWriting(out)) return -14;
  std::fputs("Finished printing to file.\n", stdout);
  return 0;
}
