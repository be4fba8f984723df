#include "skellion/ValueGroups.h"

#include <cstddef>
#include <cstdio>

#include "skellion/WholeReals.h"

namespace {

// Writes the value `value` to `out`, a blank before it within an output
// line and a line end after the third; with verbose echoes it as
// writeValues says.
void writeValue(std::string_view value, TextWriter& out, Grouping& group, bool verbose) {
  ++group.values;
  if (group.inLine == 0) {
    if (verbose) std::fputs("Printing line: ", stdout);
  } else {
    out.c(' ');
    if (verbose) std::fputs(" ", stdout);
  }
  if (verbose) std::fwrite(value.data(), 1, value.size(), stdout);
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

}  // namespace

const char* writeValues(std::string_view text, TextWriter& out, Grouping& group, bool verbose) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  ValueWriter writer{out, group, verbose};
  return wholereals::wholeReals(wholereals::skipSpace(begin, end), begin, end, writer);
}
