#include "shared/formats/KeywordCards.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "shared/bits/DigitWords.h"
#include "shared/formats/CardColumns.h"
#include "shared/formats/FixedColumns.h"
#include "shared/io/RecordText.h"
#include "shared/numbers/CPrint.h"
#include "shared/numbers/CScan.h"

namespace keyword {

namespace {

bool isDigit(char ch) { return static_cast<unsigned char>(ch - '0') <= 9; }

// The fields of a card in card order.
using ShellFields = std::array<int*, 6>;
using SolidFields = std::array<int*, 10>;

ShellFields fieldsOf(ShellCard& card) {
  return {&card.number, &card.part, &card.nodes[0], &card.nodes[1], &card.nodes[2],
          &card.nodes[3]};
}

SolidFields fieldsOf(SolidCard& card) {
  return {&card.number,   &card.part,     &card.nodes[0], &card.nodes[1], &card.nodes[2],
          &card.nodes[3], &card.nodes[4], &card.nodes[5], &card.nodes[6], &card.nodes[7]};
}

// Card values as the fast paths below read them: below 10^8, so they fit.
template <std::size_t kCount>
using Values = std::array<std::uint32_t, kCount>;

template <std::size_t kCount>
void store(const std::array<int*, kCount>& fields, const Values<kCount>& values) {
  for (std::size_t field = 0; field < kCount; ++field) {
    *fields[field] = static_cast<int>(values[field]);
  }
}

// The shape "%8d" gives a card: numbers right-aligned in columns of eight
// from the start of the line, none negative, none running into the next
// (cardcolumns::holdsNumbers), and no digit right after the last column.
// "%d" then reads exactly one number a column, and the columns are read
// at once. False for any other line; the general scan reads those.
bool inColumns(std::string_view line, cardcolumns::ColumnBits& bits) {
  if (line.size() <= cardcolumns::kWidth) return false;  // the byte after the columns is looked at
  bits = cardcolumns::columnBits(line.data());
  return cardcolumns::holdsNumbers(bits) && !isDigit(line[cardcolumns::kWidth]);
}

// The values of a line in columns (inColumns) into the card.
void storeColumns(const char* line, ShellCard& card) {
  Values<6> values;
  cardcolumns::values(line, values.data());
  store(fieldsOf(card), values);
}

// The card of a line in columns (inColumns), whose first number is the one
// wanted: its node columns as text when they hold what "%8d" writes, else
// its values.
void takeColumns(std::string_view line, const cardcolumns::ColumnBits& bits,
                 FoundShellCard& found) {
  // The node columns are columns 2 to 5, from bit 16 on.
  if (cardcolumns::leadingZeros(line.data(), bits) >> 16 == 0) {
    found.nodeColumns = std::string_view(line.data() + 16, kNodeColumns);
  } else {
    storeColumns(line.data(), found.card);
  }
}

// The shape "%d,%d,..." gives a card: numbers of digits alone (no blank or
// sign before them), each but the last followed by one character of any
// kind. "%d%c%d..." then reads what this reads, one word a number. False
// for any other line, nothing stored.
template <std::size_t kCount>
bool readSeparated(std::string_view line, Values<kCount>& values) {
  using namespace digitwords;
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* at = begin;
  for (std::size_t field = 0; field < kCount; ++field) {
    if (field > 0) {
      if (at == end) return false;
      ++at;  // the separator
    }
    const std::uint64_t word = window(at, begin, end);
    const unsigned digits = leadingDigits(word);
    // Eight digits may go on past the word (and beyond 32 bits).
    if (digits == 0 || (digits == 8 && at + 8 != end && isDigit(at[8]))) return false;
    values[field] = digitsValue(word, digits);
    at += digits;
  }
  return true;
}

// "%d" into each of the `count` fields in turn, from `at` on; with
// `separated`, one character of any kind is read (and counted) between two
// fields. Returns the number of conversions that succeeded.
int scanIntegers(std::string_view line, const char* at, int* const* fields, int count,
                 bool separated = false) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  int read = 0;
  for (int field = 0; field < count; ++field) {
    if (separated && field > 0) {
      if (at == end) break;
      ++at;
      ++read;
    }
    at = cscan::integer(at, begin, end, *fields[field]);
    if (at == nullptr) break;
    ++read;
  }
  return read;
}

}  // namespace

bool readShellColumns(std::string_view line, ShellCard& card) {
  if (cardcolumns::ColumnBits bits; !inColumns(line, bits)) return false;
  storeColumns(line.data(), card);
  return true;
}

namespace {

// The values of a card in fixed columns (columnIntegers) into its fields.
// Where no numbers touch, the scans read the same values: only a card whose
// numbers touch is read here.
template <std::size_t kCount>
bool readFixedColumns(std::string_view line, const std::array<int*, kCount>& fields,
                      FieldWidths widths = kStandardFields) {
  static_assert(kCount <= kIntegerFields.size(), "at most ten fields");
  if (!numbersTouch(line, kIntegerFields.substr(0, kCount), widths)) return false;
  int values[kCount];
  if (!columnIntegers(line, kCount, widths, values)) return false;
  for (std::size_t field = 0; field < kCount; ++field) *fields[field] = values[field];
  return true;
}

}  // namespace

int scanShellCard(std::string_view line, ShellCard& card, FieldWidths widths) {
  if ((widths == kStandardFields && readShellColumns(line, card)) ||
      readFixedColumns(line, fieldsOf(card), widths)) {
    return 6;
  }
  return scanIntegers(line, line.data(), fieldsOf(card).data(), 6);
}

bool detail::fixedColumnCard(std::string_view line, ShellCard& card) {
  return readFixedColumns(line, fieldsOf(card));
}

bool detail::restOfShellCardOf(std::string_view line, const char* at, int first,
                               FoundShellCard& found) {
  if (cardcolumns::ColumnBits bits; inColumns(line, bits)) {
    takeColumns(line, bits, found);
    return true;
  }
  if (readFixedColumns(line, fieldsOf(found.card))) return true;
  found.card.number = first;
  return scanIntegers(line, at, fieldsOf(found.card).data() + 1, 5) == 5;
}

bool scanColumnCardOf(std::string_view text, int number, FoundShellCard& found,
                      std::size_t& length) {
  length = 0;
  if (text.size() <= cardcolumns::kWidth || text[cardcolumns::kWidth] != '\n') return false;
  const cardcolumns::ColumnBits bits = cardcolumns::columnBits(text.data());
  if (!cardcolumns::holdsNumbers(bits)) return false;
  length = cardcolumns::kWidth + 1;
  found.nodeColumns = {};
  if (static_cast<int>(cardcolumns::firstValue(text.data())) != number) return false;
  takeColumns(text.substr(0, length), bits, found);
  return true;
}

bool SectionWidths::nextWith(LineReader& lines, std::string_view text, std::string_view& line) {
  for (;;) {
    if (!lines.nextWith(text, "*", line)) return false;
    see(line);
    if (contains(line, text)) return true;
  }
}

bool findShellCardOf(LineReader& lines, int number, FoundShellCard& found) {
  for (;;) {
    const std::string_view ahead = lines.unread();
    std::size_t length = 0;
    const bool isCard = scanColumnCardOf(ahead, number, found, length);
    if (length == 0) length = cardcolumns::decimalLineLength(ahead.data(), ahead.size());
    if (length != 0) {
      lines.skip(length);
      if (isCard) return true;
      continue;
    }
    std::string_view line;
    if (!lines.next(line)) return false;
    if (scanShellCardOf(line, number, found)) return true;
  }
}

bool findShellCardOf(LineReader& lines, int number, FoundShellCard& found, FieldWidths widths) {
  if (widths == kStandardFields) return findShellCardOf(lines, number, found);
  found.nodeColumns = {};
  std::string_view line;
  while (lines.next(line)) {
    ShellCard card;
    if (scanShellCard(line, card, widths) == 6 && card.number == number) {
      found.card = card;
      return true;
    }
  }
  return false;
}

bool detail::leadingColumnNumber(std::string_view line, int& number, std::size_t& end,
                                 FieldWidths widths, bool scanned, std::size_t scannedEnd) {
  if (ShellCard card; readFixedColumns(line, fieldsOf(card), widths)) {
    number = card.number;
    end = widths.integer;
    return true;
  }
  if (!scanned) return false;
  end = scannedEnd;
  return true;
}

int scanShellNodes(std::string_view line, int& number, int nodes[4], FieldWidths widths) {
  if (ShellCard card; readFixedColumns(line, fieldsOf(card), widths)) {
    number = card.number;
    std::copy(card.nodes, card.nodes + 4, nodes);
    return 5;
  }
  CScan scan(line);
  if (!scan.d(number)) return 0;
  if (!scan.skipD()) return 1;
  int* const fields[4] = {&nodes[0], &nodes[1], &nodes[2], &nodes[3]};
  return 1 + scanIntegers(line, line.data() + scan.position(), fields, 4);
}

int scanSolidCard(std::string_view line, SolidCard& card, FieldWidths widths) {
  const SolidFields fields = fieldsOf(card);
  if (Values<10> values; readSeparated(line, values)) {
    store(fields, values);
    return 19;
  }
  if (readFixedColumns(line, fields, widths)) return 19;
  return scanIntegers(line, line.data(), fields.data(), 10, true);
}

namespace {

// A node card in fixed columns: number, x, y, z and the two codes, of which
// the fields after the first `required` may be absent.
constexpr std::string_view kNodeFields = "irrrii";

// The node card in fixed columns that a line holds, with at least
// `required` fields: false for any other line, nothing stored.
// With `touchingOnly`, a card whose numbers do not touch is left to the
// scans, which read the same values.
bool readNodeColumns(std::string_view line, std::size_t required, FieldWidths widths,
                     SixFieldNode& node, bool touchingOnly = true) {
  if (touchingOnly && !numbersTouch(line, kNodeFields, widths)) return false;
  std::string_view fields[kNodeFields.size()];
  const std::size_t count = columnFields(line, kNodeFields, required, widths, fields);
  if (count == 0) return false;
  double* const reals[3] = {&node.x, &node.y, &node.z};
  int* const codes[2] = {&node.translation, &node.rotation};
  CScan(fields[0]).d(node.number);
  for (std::size_t field = 1; field < count; ++field) {
    if (field <= 3) {
      CScan(fields[field]).lf(*reals[field - 1]);
    } else {
      CScan(fields[field]).d(*codes[field - 4]);
    }
  }
  return true;
}

}  // namespace

std::size_t fixedNodeNumberEnd(std::string_view line, FieldWidths widths) {
  SixFieldNode node;
  return readNodeColumns(line, 2, widths, node, false) ? widths.integer : 0;
}

int scanNodeCoordinates(std::string_view line, double xyz[3], FieldWidths widths) {
  if (SixFieldNode node; readNodeColumns(line, 4, widths, node)) {
    xyz[0] = node.x;
    xyz[1] = node.y;
    xyz[2] = node.z;
    return 3;
  }
  CScan scan(line);
  if (!scan.skipD()) return 0;
  int count = 0;
  while (count < 3 && scan.skipSeparatorKeepingSign() && scan.lf(xyz[count])) ++count;
  return count;
}

int scanSixFieldNode(std::string_view line, SixFieldNode& node, FieldWidths widths) {
  if (readNodeColumns(line, 6, widths, node)) return 11;
  CScan scan(line);
  auto separator = [&scan]() { return scan.skipSeparatorKeepingSign(); };
  int count = 0;
  if (!scan.d(node.number)) return count;
  ++count;
  double* reals[3] = {&node.x, &node.y, &node.z};
  for (double* real : reals) {
    if (!separator()) return count;
    ++count;
    if (!scan.lf(*real)) return count;
    ++count;
  }
  int* codes[2] = {&node.translation, &node.rotation};
  for (int* code : codes) {
    if (!separator()) return count;
    ++count;
    if (!scan.d(*code)) return count;
    ++count;
  }
  return count;
}

int scanSpaceFormNode(std::string_view line, SixFieldNode& node, FieldWidths widths) {
  if (SixFieldNode card; readNodeColumns(line, 4, widths, card)) {
    node.number = card.number;
    node.x = card.x;
    node.y = card.y;
    node.z = card.z;
    return 4;
  }
  CScan scan(line);
  if (!scan.d(node.number)) return 0;
  if (!scan.lf(node.x)) return 1;
  if (!scan.lf(node.y)) return 2;
  if (!scan.lf(node.z)) return 3;
  return 4;
}

void writeNodeCard(TextWriter& out, int number, double x, double y, double z) {
  RecordText text(out.reserve(cprint::room(0, 0) + 3 * cprint::room(6, 0) + 4));
  out.commit(text.d(number).c(',').f(x, 6).c(',').f(y, 6).c(',').f(z, 6).c('\n').end());
}

bool firstMisfit(std::initializer_list<long long> values, std::size_t width, long long& value) {
  for (long long field : values) {
    if (!fitsColumns(field, width)) {
      value = field;
      return true;
    }
  }
  return false;
}

int failNotFitting(const char* outputName, long long value, std::size_t width) {
  std::printf("Failure writing file %s: %lld does not fit in the %zu columns of its field\n",
              outputName, value, width);
  return -14;
}

void writeShellCard(TextWriter& out, const ShellCard& card, FieldWidths widths) {
  const auto width = static_cast<int>(widths.integer);
  RecordText text(out.reserve(6 * cprint::room(0, width) + 1));
  text.d(card.number, width).d(card.part, width);
  for (int node : card.nodes) text.d(node, width);
  out.commit(text.c('\n').end());
}

void writeShellCard(TextWriter& out, std::string_view firstColumns, const FoundShellCard& found,
                    FieldWidths widths) {
  const auto width = static_cast<int>(widths.integer);
  RecordText text(out.reserve(firstColumns.size() + 4 * cprint::room(0, width) + 1));
  text.s(firstColumns);
  if (found.nodeColumns.empty()) {
    for (int node : found.card.nodes) text.d(node, width);
  } else {
    text.s(found.nodeColumns);
  }
  out.commit(text.c('\n').end());
}

std::string thicknessLine(double thickness, FieldWidths widths) {
  std::string line;
  for (int node = 0; node < 4; ++node) {
    cprint::f(line, thickness, 8, static_cast<int>(widths.real));
  }
  line += '\n';
  return line;
}

void writeSolidCard(TextWriter& out, const SolidCard& card) {
  RecordText text(out.reserve(10 * cprint::room(0, 0) + 10));
  text.d(card.number).c(',').d(card.part);
  for (int node : card.nodes) text.c(',').d(node);
  out.commit(text.c('\n').end());
}

void copyUpToEnd(LineReader& in, TextWriter& out) {
  std::string_view line;
  while (in.next(line) && !contains(line, kEnd)) out.s(line);
  in.rewind();
}

}  // namespace keyword
