// skellion: copies the normals of a VTK file into a plain list, one normal per line.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "skellion/ValueGroups.h"
#include "skellion/ValuePlacement.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Extracts normals values from a .vtk file (output of normals.tcl)\n",
      "Usage: skellion [vtk normals input file (*.vtk)] [normals values output file (*.vtk)] "
      "[OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -print     = print debugging progress messages to screen\n",
  });
}

constexpr std::string_view kNormals = "NORMALS";

// Copies the values after the keyword line, read token by token across line
// ends, to `out` as lines of three separated by single blanks; with verbose
// each line is echoed after "Printing line: ". The copy ends at the end of
// the file or at the first token that is not a number (the keyword of a
// following section); a last line of one or two values has only those.
// Returns the number of lines written.
std::int64_t copyNormals(LineReader& reader, TextWriter& out, bool verbose) {
  Grouping group;
  std::string_view text;
  if (verbose) {
    while (reader.next(text) && writeValues(text, out, group, true) == text.data() + text.size()) {
    }
  } else {
    while (reader.nextLines(text) && copyLines(text, out, group) == text.data() + text.size()) {
    }
  }
  if (group.inLine > 0) {
    out.c('\n');
    if (verbose) std::fputs("\n", stdout);
  }
  return (group.values + 2) / 3;
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 3, printUsage);

  const char* inputName = argv[1];
  const char* outputName = argv[2];
  std::printf("Converting file: %s\n", inputName);
  std::printf("        to file: %s\n", outputName);

  bool verbose = false;
  if (argc > 3) {
    if (std::strstr(argv[3], "print") == nullptr) printUsage();
    verbose = true;
  }

  FileGuard inputFile(openOrExit(inputName, "rt"));
  FileGuard outputFile(openOrExit(outputName, "wb"));
  TextWriter out(outputFile.get(), outputName);

  LineReader reader(inputFile.get(), inputName);
  std::string_view line;
  if (!reader.next(line)) {
    std::fputs("Failed to read first line of .vtk file\n", stdout);
    return -3;
  }
  if (line.find(kNormals) == std::string_view::npos && !reader.nextWith(kNormals, line)) {
    std::fputs("Reached end of file before finding 'NORMALS'\n", stdout);
    return -4;
  }
  if (verbose) {
    std::fputs("found line: ", stdout);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputs("\n", stdout);
  }

  const std::int64_t count = copyNormals(reader, out, verbose);
  if (!finishWriting(out)) return -14;
  std::printf("normals found : %" PRId64 "\n", count);
  std::printf("finished printing to file: %s\n", outputName);
  return 0;
}
