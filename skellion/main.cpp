// skellion: copies the normals of a VTK file into a plain list, one normal per line.
#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "shared/bits/ByteMasks.h"
#include "shared/frame/FileGuard.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "shared/frame/ToolFrame.h"
#include "skellion/WholeReals.h"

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
  void run(const char* at, std::uint64_t starts, std::uint64_t stops) {
    wholereals::forEachInRun(at, starts, stops, [this](const char* value, const char* stop) {
      this->value(value, stop);
    });
  }
};

// The characters ValuePlacement copies at once from the start of a group
// of values: those past the group are written over by what follows or lie
// past the end of the output, but the writer's buffer must have room for
// them.
constexpr std::size_t kWideCopy = 64;

// The values of a text (wholereals::wholeReals' sink) as writeValue writes
// them, straight into the writer's buffer. The values of a run that single
// white-space characters separate are copied at once with those characters
// made blanks, and then the line ends are written over the blanks after
// every third value.
struct ValuePlacement {
  char* to;                // where the next value goes
  const char* end;         // the end of the text
  int inLine;              // as in Grouping
  std::int64_t lines = 0;  // the output lines ended

  void value(const char* at, const char* stop) {
    const auto length = static_cast<std::size_t>(stop - at);
    std::memcpy(to, at, length);
    to += length;
    *to++ = endsLine() ? '\n' : ' ';
  }
  void run(const char* at, std::uint64_t starts, std::uint64_t stops) {
    // The groups: each starts at a value that does not follow the stop of
    // the one before right away.
    for (std::uint64_t groups = starts & ~(stops << 1); groups != 0;) {
      const auto first = static_cast<unsigned>(bytes16::trailingZeros(groups));
      groups &= groups - 1;
      const std::uint64_t inGroup = ((groups & (0 - groups)) >> first) - 1;
      const std::uint64_t groupStops = (stops >> first) & inGroup;
      const auto length = static_cast<std::size_t>(64 - bytes16::leadingZeros(groupStops));
      copyGroup(at + first, length, groupStops);
      for (std::uint64_t rest = groupStops; rest != 0; rest &= rest - 1) {
        if (endsLine()) to[bytes16::trailingZeros(rest)] = '\n';
      }
      to += length;
    }
  }
  // Counts a value placed; true when it ends an output line.
  bool endsLine() {
    if (++inLine != 3) return false;
    inLine = 0;
    ++lines;
    return true;
  }
  // The `length` characters of a group at `from`, at `to`, with blanks for
  // the white space after its values (`stops`): 64 at once while the text
  // has them. The other characters of a group (digits, points, signs) all
  // lie above the blank, and white space below or at it, so the larger of
  // each character and a blank is the blank just for the white space.
  void copyGroup(const char* from, std::size_t length, std::uint64_t stops) {
    if (end - from >= static_cast<std::ptrdiff_t>(kWideCopy)) {
      namespace bm = bytemasks;
      const bytes16::Block blanks = bytes16::splat(' ');
      for (std::size_t block = 0; block < kWideCopy; block += 16) {
        bm::store(to + block, bytes16::maxUnsigned(bm::load(from + block), blanks));
      }
    } else {
      std::memcpy(to, from, length);
      for (; stops != 0; stops &= stops - 1) to[bytes16::trailingZeros(stops)] = ' ';
    }
  }
};

// The room placeValues needs beyond its text: the blank before its first
// value, the separator after its last and the reach of its copies.
constexpr std::size_t kPlacementSlack = 2 + kWideCopy;

// Copies the values of `text` (whole lines) from its first token on with a
// ValuePlacement; returns where they stopped (see wholereals::wholeReals).
const char* placeValues(std::string_view text, TextWriter& out, Grouping& group) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  char* to = out.reserve(text.size() + kPlacementSlack);
  if (group.inLine > 0) *to++ = ' ';
  ValuePlacement place{to, end, group.inLine};
  const char* const stop =
      wholereals::wholeReals(wholereals::skipSpace(begin, end), begin, end, place);
  // The blank after a value that does not end an output line is written
  // before the next value (and the one before none is dropped).
  const std::int64_t values = 3 * place.lines + place.inLine - group.inLine;
  if (values > 0 ? place.inLine > 0 : group.inLine > 0) --place.to;
  out.commit(place.to);
  group.values += values;
  group.inLine = place.inLine;
  return stop;
}

// Copies the values of `text` through writeValue; false when it stopped at
// a token that is not a number.
bool writeValues(std::string_view text, TextWriter& out, Grouping& group, bool verbose) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  ValueWriter writer{out, group, verbose};
  return wholereals::wholeReals(wholereals::skipSpace(begin, end), begin, end, writer) == end;
}

// Copies the values of a run of lines, as much of it at once as fits the
// writer's buffer (placeValues); a line that alone does not fit goes
// through writeValues. False when it stopped at a token that is not a
// number.
bool copyLines(std::string_view lines, TextWriter& out, Grouping& group) {
  constexpr std::size_t kMost = TextWriter::kCapacity - kPlacementSlack;
  while (!lines.empty()) {
    std::size_t size = lines.size();
    if (size > kMost) {
      const std::size_t last = lines.rfind('\n', kMost - 1);
      size = last != std::string_view::npos ? last + 1 : std::min(lines.find('\n'), size - 1) + 1;
    }
    const std::string_view part = lines.substr(0, size);
    if (size <= kMost ? placeValues(part, out, group) != part.data() + size
                      : !writeValues(part, out, group, false)) {
      return false;
    }
    lines.remove_prefix(size);
  }
  return true;
}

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
    while (reader.next(text) && writeValues(text, out, group, true)) {
    }
  } else {
    while (reader.nextLines(text) && copyLines(text, out, group)) {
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
