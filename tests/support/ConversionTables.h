// Tables of conversion results kept as test data (tests/shared/data/*.tsv):
// one line per input, its input fields and then its results, separated by
// tabs. They are recorded once from glibc; every build checks its own
// conversions against them, so no build takes its C library as the oracle.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ScanSteps.h"

namespace tables {

// A printf conversion of a double: its format and what cprint takes.
struct RealConversion {
  const char* format;
  bool exponent;  // %e or %E
  int precision;
  int width;
  bool upper;
};
const std::vector<RealConversion>& realConversions();

// "%d" and "%8d" of an int, "%lld" of a long long.
struct IntegerConversion {
  const char* format;
  int width;
};
const std::vector<IntegerConversion>& integerConversions();

// One implementation of the conversions: the C library's, when the tables
// are recorded or compared live, or the suite's own.
struct Conversions {
  std::function<std::vector<scansteps::Outcome>(std::string_view format, const std::string& text)>
      scan;
  // True when sscanf reports EOF for a "%d" on the text.
  std::function<bool(const std::string& text)> endOfInput;
  std::function<std::string(const RealConversion&, double)> real;
  std::function<std::string(const IntegerConversion&, long long)> integer;
};
Conversions ours();

struct Table {
  std::string file;    // its name in the data folder
  std::string header;  // the first line, naming the columns
  std::size_t inputFields;
  std::vector<std::string> inputs;  // the input fields of each row, tab-joined
  // The result fields of one row, tab-joined, from its input fields.
  std::string (*results)(const std::vector<std::string>& inputs, const Conversions&);
};
std::vector<Table> scanTables();
std::vector<Table> printTables();

// One line of a table without its line end: the input and its results.
std::string row(const Table& table, const std::string& input, const Conversions& conversions);
// A whole table file: its header and a row for every input.
std::string tableText(const Table& table, const Conversions& conversions);

std::filesystem::path dataFolder();
// The lines of a recorded table file without its header, or none when the
// file cannot be read.
std::vector<std::string> recordedRows(const Table& table);
// The first `count` fields of a line, joined again with tabs.
std::string leadingFields(const std::string& line, std::size_t count);

}  // namespace tables
