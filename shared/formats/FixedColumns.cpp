#include "shared/formats/FixedColumns.h"

#include <cctype>

#include "shared/numbers/CScan.h"

namespace keyword {

namespace {

// Blanks (or none), then one number of the field's kind and nothing else.
bool holdsOneNumber(std::string_view field, char kind) {
  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string_view::npos || isCSpace(field[start])) return false;
  CScan scan(field.substr(start));
  int integer = 0;
  double real = 0;
  const bool read = kind == 'i' ? scan.d(integer) : scan.lf(real);
  return read && scan.rest().empty();
}

// Whether `line` holds `option` in any letter case.
bool holdsOption(std::string_view line, std::string_view option) {
  for (std::size_t at = 0; at + option.size() <= line.size(); ++at) {
    std::size_t matched = 0;
    while (matched < option.size() &&
           std::toupper(static_cast<unsigned char>(line[at + matched])) == option[matched]) {
      ++matched;
    }
    if (matched == option.size()) return true;
  }
  return false;
}

}  // namespace

FieldWidths DeckFormat::keywordLine(std::string_view line) {
  if (line.find("*KEYWORD") != std::string_view::npos) {
    if (holdsOption(line, "LONG=Y")) {
      file_ = kLongFields;
    } else if (holdsOption(line, "I10=Y")) {
      file_ = kI10Fields;
    }
  }
  const std::size_t last = line.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos || last == 0 || line[last - 1] != ' ') return file_;
  switch (line[last]) {
    case '%':
      return kI10Fields;
    case '+':
      return kLongFields;
    case '-':
      return kStandardFields;
    default:
      return file_;
  }
}

std::size_t columnFields(std::string_view line, std::string_view kinds, std::size_t required,
                         FieldWidths widths, std::string_view* fields) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.find(',') != std::string_view::npos) return 0;
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    if (count == kinds.size()) return 0;  // text past the last field
    const char kind = kinds[count];
    const std::string_view field = line.substr(at, kind == 'i' ? widths.integer : widths.real);
    if (!holdsOneNumber(field, kind)) return 0;
    fields[count++] = field;
    at += field.size();
  }
  return count >= required ? count : 0;
}

bool columnIntegers(std::string_view line, std::size_t count, FieldWidths widths, int* values) {
  std::string_view fields[kIntegerFields.size()];
  if (count > kIntegerFields.size()) return false;
  if (columnFields(line, kIntegerFields.substr(0, count), count, widths, fields) != count) {
    return false;
  }
  for (std::size_t field = 0; field < count; ++field) CScan(fields[field]).d(values[field]);
  return true;
}

}  // namespace keyword
