// Line-by-line reading of Amira's HyperMesh ASCII export and the scans of its records.
#pragma once

#include <cstdio>
#include <string_view>

#include "shared/io/LineCopy.h"
#include "shared/io/LineReader.h"

namespace hmascii {

// A line belongs to a record kind when it contains the kind's name anywhere,
// case-sensitively.
inline constexpr std::string_view kNode = "*node";
inline constexpr std::string_view kTriangle = "*tri";
inline constexpr std::string_view kTetra = "*tetra";

// Record lines begin with their name, so that place is tested first, without
// a search.
inline bool contains(std::string_view line, std::string_view kind) {
  return line.substr(0, kind.size()) == kind || line.find(kind) != std::string_view::npos;
}

}  // namespace hmascii

// Node record: node number, x, y, z.
struct HmNodeRecord {
  int number = 0;
  double x = 0, y = 0, z = 0;
};

// Triangle record: triangle number, component number, nodes 1 to 3 (node
// records' numbers, counted from 1).
struct HmTriangleRecord {
  int number = 0;
  int component = 0;
  int nodes[3] = {0, 0, 0};
};

// Tetra record: tetra number, component text, nodes 1 to 4. The component is
// a run of digits when it starts with a digit, otherwise one character: a
// copy, of any length, that names the input when its memory cannot be had.
struct HmTetraRecord {
  explicit HmTetraRecord(const char* inputName) : component(inputName) {}
  int number = 0;
  LineCopy component;
  int nodes[4] = {0, 0, 0, 0};
};

// The record scans. Each takes the lead-in from the start of the line: the
// characters up to and including the line's first "(", or a fixed count (six,
// eight for tetra records) when the line has no "(". The fields after it are
// read left to right, as sscanf reads its conversions: "%d" and "%lf" skip
// white space, a separator is exactly one character of any kind. At the
// first field that cannot be taken the scan stops, and that field and all
// later ones keep the values they held. Each returns the number of
// conversions that succeeded, the lead-in counted as its fixed number of
// characters (a shorter line without "(" counts the characters it has).

// "%c%c%c%c%c%c%d": the record number after the lead-in.
int scanRecordNumber(std::string_view line, int& number);
// "%c%c%c%c%c%c%d%c%lf%c%lf%c%lf": number, x, y, z.
int scanNodeRecord(std::string_view line, HmNodeRecord& record);
// "%c%c%c%c%c%c%d%c%d%c%d%c%d%c%d": number, component, nodes 1 to 3.
int scanTriangleRecord(std::string_view line, HmTriangleRecord& record);
// "%c%c%c%c%c%c%c%c%d%c<component>%c%d%c%d%c%d%c%d": number, separator,
// component (all its digits, or one character), separator, nodes 1 to 4.
int scanTetraRecord(std::string_view line, HmTetraRecord& record);

// Reads an export one line at a time and finds and counts runs of records: a
// run of a kind is a block of consecutive lines that all contain its name.
// The reader takes the caller's open file and never closes it; `name` is the
// input's name for the failure messages.
class HmasciiReader {
public:
  HmasciiReader(std::FILE* file, const char* name) : lines_(file, name) {}

  // Reads the next line, with its line end, into the current line. False at
  // the end of the input; the current line then keeps the line it held.
  bool readLine() { return lines_.next(line_); }

  // True at once when the current line contains `kind`; otherwise reads on
  // until a line does (true, the current line starts the run) or the input
  // ends (false).
  bool findRun(std::string_view kind);

  // With the current line holding the first record of a run: scans each
  // line of the run with scanRecordNumber into `count`, so the count is the
  // number of the last record whose number could be read (unchanged when
  // none could). Afterwards the current line is the first line after the
  // run, or the run's last line when the input ended.
  void countRun(std::string_view kind, int& count);

  // Back to the start of the input with an empty current line, so that the
  // next findRun begins with the file's first line.
  void restart();

  // The current line, valid until the next read or restart.
  std::string_view line() const { return line_; }
  const char* name() const { return lines_.name(); }

private:
  LineReader lines_;
  // A view into the reader's buffer: a read that finds the end leaves it
  // valid, so the current line is never copied.
  std::string_view line_;
};
