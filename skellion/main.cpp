// skellion: copies the normals of a VTK file into a plain list, one normal per line.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "shared/FileGuard.h"
#include "shared/LineReader.h"
#include "shared/TextWriter.h"
#include "shared/ToolFrame.h"
#include "shared/WholeReals.h"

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

// Where the next value goes: `values` counts the values written and
// `inLine` those in the last output line, 0 to 2.
struct Grouping {
  std::int64_t values = 0;
  int inLine = 0;
};

// Writes the value `value` to `out`, a blank before it within an output
// line and a line end after the third; with verbose echoes it as
// copyNormals says.
void writeValue(std::string_view value, TextWriter& out, Grouping& group, bool verbose) {
  ++group.values;
  if (group.inLine == 0) {
    if (verbose) std::fputs("Printing line: ", stdout);
  } else {
    out.c(' ');
    if (verbose) std::fputs(" ", stdout);
  }
  if (verbose) printText(value);
  out.s(value);
  if (++group.inLine == 3) {
    out.c('\n');
    if (verbose) std::fputs("\n", stdout);
    group.inLine = 0;
  }
}

// The values of a line (wholereals::wholeReals' sink) written by writeValue.
struct ValueWriter {
  TextWriter& out;
  Grouping& group;
  bool verbose;

  void value(const char* at, const char* stop) {
    writeValue(std::string_view(at, static_cast<std::size_t>(stop - at)), out, group, verbose);
  }
  void run(const char* at, std::uint64_t stops) {
    wholereals::forEachInRun(at, stops, [this](const char* value, const char* stop) {
      this->value(value, stop);
    });
  }
};

// The values of a line (wholereals::wholeReals' sink) as writeValue writes
// them, straight into the writer's buffer. The line is copied there whole
// first: its values then lie where they go for as long as single white-space
// characters separate them, and only the separators are written over.
struct ValuePlacement {
  char* to;           // where the next value goes
  char* copy;         // the copy of the line, from its first token
  const char* first;  // the line's first token
  int inLine;         // as in Grouping
  std::int64_t values = 0;

  void value(const char* at, const char* stop) {
    const auto length = static_cast<std::size_t>(stop - at);
    if (to != copy + (at - first)) std::memcpy(to, at, length);
    to += length;
    separate();
  }
  void run(const char* at, std::uint64_t stops) {
    char* const place = copy + (at - first);
    if (to != place) {
      wholereals::forEachInRun(at, stops, [this](const char* value, const char* stop) {
        this->value(value, stop);
      });
      return;
    }
    for (; stops != 0; stops &= stops - 1) {
      to = place + __builtin_ctzll(stops);
      separate();
    }
  }
  // The separator after a value, at `to`.
  void separate() {
    *to++ = inLine == 2 ? '\n' : ' ';
    inLine = inLine == 2 ? 0 : inLine + 1;
    ++values;
  }
};

// The room placeValues needs beyond the line: the blank before its first
// value and the separator after its last.
constexpr std::size_t kPlacementSlack = 2;

// Copies the values of `line` from its first token `at` on with a
// ValuePlacement; returns where they stopped (see wholereals::wholeReals).
const char* placeValues(std::string_view line, const char* at, TextWriter& out, Grouping& group) {
  const char* const end = line.data() + line.size();
  char* to = out.reserve(line.size() + kPlacementSlack);
  if (group.inLine > 0) *to++ = ' ';
  std::memcpy(to, at, static_cast<std::size_t>(end - at));
  ValuePlacement place{to, to, at, group.inLine};
  const char* const stop = wholereals::wholeReals(at, line.data(), end, place);
  // The blank after a value that does not end an output line is written
  // before the next value (and the one before none is dropped).
  if (place.values > 0 ? place.inLine > 0 : group.inLine > 0) --place.to;
  out.commit(place.to);
  group.values += place.values;
  group.inLine = place.inLine;
  return stop;
}

// Copies the values of one line of the normals; false when it stopped at a
// token that is not a number. Without verbose, a line that fits the
// writer's buffer is written there straight (placeValues).
bool copyLine(std::string_view line, TextWriter& out, Grouping& group, bool verbose) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* const at = wholereals::skipSpace(begin, end);
  if (!verbose && line.size() <= TextWriter::kCapacity - kPlacementSlack) {
    return placeValues(line, at, out, group) == end;
  }
  ValueWriter writer{out, group, verbose};
  return wholereals::wholeReals(at, begin, end, writer) == end;
}

// Copies the values after the keyword line, read token by token across line
// ends, to `out` as lines of three separated by single blanks; with verbose
// each line is echoed after "Printing line: ". The copy ends at the end of
// the file or at the first token that is not a number (the keyword of a
// following section); a last line of one or two values has only those.
// Returns the number of lines written.
std::int64_t copyNormals(LineReader& reader, TextWriter& out, bool verbose) {
  Grouping group;
  std::string_view line;
  while (reader.next(line) && copyLine(line, out, group, verbose)) {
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
    printText(line);
    std::fputs("\n", stdout);
  }

  const std::int64_t count = copyNormals(reader, out, verbose);
  if (!finishWriting(out)) return -14;
  std::printf("normals found : %" PRId64 "\n", count);
  std::printf("finished printing to file: %s\n", outputName);
  return 0;
}
