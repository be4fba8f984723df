// skellion: copies the normals of a VTK file into a plain list, one normal per line.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "shared/FileGuard.h"
#include "shared/LineCopy.h"
#include "shared/LineReader.h"
#include "shared/StreamScanner.h"
#include "shared/TextWriter.h"
#include "shared/ToolFrame.h"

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

void printText(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The values after the keyword line, read token by token across line ends
// and grouped in threes. The copy ends at the end of the file or at the
// first token that is not a number (the keyword of a following section).
class NormalTokens {
public:
  explicit NormalTokens(LineReader& reader) : tokens_(reader) {}

  // Puts up to three next values into `group`, separated by single blanks,
  // and returns how many there are (0 at the end). The values are copied, as
  // a group may span lines.
  int nextGroup(LineCopy& group) {
    group.clear();
    int count = 0;
    std::string_view token;
    while (count < 3 && next(token)) {
      if (count > 0) group.append(" ");
      group.append(token);
      ++count;
    }
    return count;
  }

private:
  bool next(std::string_view& token) {
    if (ended_ || !tokens_.numberToken(token)) {
      ended_ = true;
      return false;
    }
    return true;
  }

  StreamScanner tokens_;
  bool ended_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  if (argc < 3) printUsage();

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
  std::int64_t count = 0;

  LineReader reader(inputFile.get(), inputName);
  std::string_view line;
  if (!reader.next(line)) {
    std::fputs("Failed to read first line of .vtk file\n", stdout);
    return -3;
  }
  while (line.find(kNormals) == std::string_view::npos) {
    if (!reader.next(line)) {
      std::fputs("Reached end of file before finding 'NORMALS'\n", stdout);
      return -4;
    }
  }
  if (verbose) {
    std::fputs("found line: ", stdout);
    printText(line);
    std::fputs("\n", stdout);
  }

  // A last group of one or two values is written with only the values it has.
  NormalTokens tokens(reader);
  LineCopy group(inputName);
  while (tokens.nextGroup(group) > 0) {
    ++count;
    group.append("\n");
    if (verbose) {
      std::fputs("Printing line: ", stdout);
      printText(group.view());
    }
    out.s(group.view());
  }

  if (!finishWriting(out)) return -14;
  std::printf("normals found : %" PRId64 "\n", count);
  std::printf("finished printing to file: %s\n", outputName);
  return 0;
}
