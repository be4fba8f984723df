/*
 * Builds the conversion tables from the samples, writes them out as text and reads recorded ones
 * back. scanTables() and printTables() fill each Table with tab-joined input lines and a function
 * for its results; row() splits an input line, passes the fields to that function together with a
 * Conversions, and appends what it returns. The same rows can thus be computed by any
 * implementation of the conversions. Texts are escaped on the way into a line and unescaped before
 * a conversion sees them, which keeps tabs free to separate fields.
 */
#include "tests/support/ConversionTables.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/ConversionSamples.h"
#include "tests/support/Escaped.h"

namespace tables {
namespace {

// Gives one field more than the line has tabs, empty ones included. The empty sample text relies
// on this: a line ending in a tab still yields its last field, and the result functions index
// their fields unchecked.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
    fields.push_back(line.substr(at, tab - at));
  }
  fields.push_back(line.substr(at));
  return fields;
}

// Undoes split(), except that no fields and a single empty field both give an empty line.
std::string joined(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t at = 0; at < fields.size(); ++at) {
    if (at > 0) line += '\t';
    line += fields[at];
  }
  return line;
}

// std::from_chars ignores the locale and doesn't throw. A field that isn't a number, or is out of
// range, leaves 0, and characters behind the number are ignored. It accepts no leading blanks, "+"
// or "0x".
template <typename Integer>
Integer parsed(const std::string& field, int base = 10) {
  Integer value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value, base);
  return value;
}

// scan.tsv: format, text -> one field per step run.
std::string scanResults(const std::vector<std::string>& inputs, const Conversions& conversions) {
  // The number of result fields varies from row to row, since there is one for each step the
  // conversion returned.
  std::vector<std::string> steps;
  for (const scansteps::Outcome& step :
       conversions.scan(escaping::unescaped(inputs[0]), escaping::unescaped(inputs[1]))) {
    steps.push_back(scansteps::textOf(step));
  }
  return joined(steps);
}

// scan-end.tsv: text -> "EOF" or "no EOF".
std::string endResults(const std::vector<std::string>& inputs, const Conversions& conversions) {
  return conversions.endOfInput(escaping::unescaped(inputs[0])) ? "EOF" : "no EOF";
}

// print-reals.tsv: the bits of a double -> its text in every real conversion.
std::string realResults(const std::vector<std::string>& inputs, const Conversions& conversions) {
  // The value travels as bare hex digits of its bits, so -0.0, NaN payloads and the last bit come
  // through, which a decimal text might not preserve.
  const auto bits = parsed<std::uint64_t>(inputs[0], 16);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  std::vector<std::string> texts;
  // The fields follow the order of realConversions(); printTables() names the columns from the
  // same list, so the two stay in step.
  for (const RealConversion& conversion : realConversions()) {
    texts.push_back(conversions.real(conversion, value));
  }
  return joined(texts);
}

// print-integers.tsv: conversion, value -> its text.
std::string integerResults(const std::vector<std::string>& inputs, const Conversions& conversions) {
  // The format is looked up by its text. Both int and long long values are read as long long,
  // which holds either.
  for (const IntegerConversion& conversion : integerConversions()) {
    if (inputs[0] == conversion.format) {
      return conversions.integer(conversion, parsed<long long>(inputs[1]));
    }
  }
  // A format that isn't in the list gives a row with this text instead of stopping the run.
  return "unknown conversion";
}

// Both parts are escaped, so the tab between them is the only one in the line.
std::string inputOf(std::string_view format, const std::string& text) {
  return escaping::escaped(format) + "\t" + escaping::escaped(text);
}

// recordedRows() recognizes the header by its leading "# ", so the two must change together.
const char kRecorded[] = "# Recorded from glibc by write_conversion_tables. Columns: ";

}  // namespace

// The order here is the column order of print-reals.tsv; a new entry adds a column to each row and
// needs the table recorded again. Format and numbers must describe the same conversion: "%20.12E"
// is precision 12, width 20, upper case.
const std::vector<RealConversion>& realConversions() {
  static const std::vector<RealConversion> conversions = {
      {"%f", false, 6, 0, false},      {"%0.6f", false, 6, 0, false},
      {"%16.8f", false, 8, 16, false}, {"%0.8f", false, 8, 0, false},
      {"%.6lf", false, 6, 0, false},   {"%0.6e", true, 6, 0, false},
      {"%10.6e", true, 6, 10, false},  {"%20.12E", true, 12, 20, true},
  };
  return conversions;
}

// printTables() names these formats itself, so an entry added only here gets no rows.
const std::vector<IntegerConversion>& integerConversions() {
  static const std::vector<IntegerConversion> conversions = {{"%d", 0}, {"%8d", 8}, {"%lld", 0}};
  return conversions;
}

std::vector<Table> scanTables() {
  // The 2 counts the input fields, format and text, that inputOf() joins.
  Table steps{"scan.tsv",
              std::string(kRecorded) +
                  "format, text, then each step run: "
                  "ok or failed, the target afterwards, characters consumed",
              2,
              {},
              scanResults};
  for (const auto* rows : {&samples::singleConversions(), &samples::formats()}) {
    for (const samples::FormatRows& row : *rows) {
      for (const std::string& text : row.texts) steps.inputs.push_back(inputOf(row.format, text));
    }
  }
  // A new generator with its default seed, so each call builds the same rows.
  samples::RandomTexts random;
  for (int i = 0; i < samples::kRecordedRandomTexts; ++i) {
    // One text serves all the formats, which makes rows such as "%lf" and "%*lf" comparable on the
    // same input.
    const std::string text = random.next();
    for (const char* format : samples::kRandomTextFormats)
      steps.inputs.push_back(inputOf(format, text));
  }
  samples::RandomDecimals decimals;
  for (int i = 0; i < samples::kRecordedRandomDecimals; ++i) {
    const std::string text = decimals.next();
    for (const char* format : samples::kRandomDecimalFormats)
      steps.inputs.push_back(inputOf(format, text));
  }
  Table end{"scan-end.tsv",
            std::string(kRecorded) + "text, whether \"%d\" reports EOF",
            1,
            {},
            endResults};
  for (const std::string& text : samples::endTexts()) end.inputs.push_back(escaping::escaped(text));
  return {steps, end};
}

// The header is put together from the format list first; the values follow as chosen ones, 3 per
// random round and 8 per rounding round, 3000 and 4000 in all.
std::vector<Table> printTables() {
  std::string realHeader = std::string(kRecorded) + "bits of the double";
  for (const RealConversion& conversion : realConversions()) {
    realHeader += std::string(", ") + conversion.format;
  }
  Table reals{
      "print-reals.tsv", realHeader + " (exponents widened to three digits)", 1, {}, realResults};
  std::vector<double> values = samples::trickyReals();
  const std::vector<double> random = samples::randomReals(samples::kRecordedRandomRealRounds);
  values.insert(values.end(), random.begin(), random.end());
  const std::vector<double> rounding =
      samples::roundingReals(samples::kRecordedRoundingRealRounds);
  values.insert(values.end(), rounding.begin(), rounding.end());
  for (double value : values) reals.inputs.push_back(scansteps::valueText(value));

  Table integers{"print-integers.tsv",
                 std::string(kRecorded) + "conversion, value, text",
                 2,
                 {},
                 integerResults};
  // integers() starts from its seed on each call, so both formats get the same values. The format
  // goes in unescaped, because integerResults() compares the field as it stands.
  for (const char* format : {"%d", "%8d"}) {
    for (int value : samples::integers(samples::kRecordedRandomIntegers)) {
      integers.inputs.push_back(std::string(format) + "\t" + std::to_string(value));
    }
  }
  for (long long value : samples::wideIntegers(samples::kRecordedRandomIntegers)) {
    integers.inputs.push_back("%lld\t" + std::to_string(value));
  }
  return {reals, integers};
}

// The input is repeated unchanged in front of the results, so a row can be matched to its input by
// its first fields.
std::string row(const Table& table, const std::string& input, const Conversions& conversions) {
  return input + "\t" + table.results(split(input), conversions);
}

// Lines end in "\n" alone, the last one too; the file must be written in binary mode to keep it
// that way on Windows.
std::string tableText(const Table& table, const Conversions& conversions) {
  std::string text = table.header + "\n";
  for (const std::string& input : table.inputs) text += row(table, input, conversions) + "\n";
  return text;
}

// Goes up from this source file to tests/ and down into shared/data, so moving the file to another
// depth breaks it. __FILE__ is the path the compiler was given; if that is relative, the result
// depends on the working directory.
std::filesystem::path dataFolder() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "shared" / "data";
}

std::vector<std::string> recordedRows(const Table& table) {
  std::ifstream in(dataFolder() / table.file, std::ios::binary);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    // Tests just the start of the line, but on every line, so a row whose first field began with
    // "# " would be dropped as well.
    if (line.rfind("# ", 0) != 0) rows.push_back(line);
  }
  return rows;
}

// Two fields of a scan.tsv row give back its format and text. A line with `count` fields or fewer
// comes back whole.
std::string leadingFields(const std::string& line, std::size_t count) {
  std::vector<std::string> fields = split(line);
  if (fields.size() > count) fields.resize(count);
  return joined(fields);
}

}  // namespace tables
