// The cards and lines of the LS-DYNA keyword files that the suite reads and writes.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shared/formats/FixedColumns.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "shared/numbers/CScan.h"

namespace keyword {

// Texts searched anywhere in a line, case-sensitively.
inline constexpr std::string_view kNode = "*NODE";
inline constexpr std::string_view kShellThickness = "*ELEMENT_SHELL_THICKNESS";
inline constexpr std::string_view kShell = "*ELEMENT_SHELL";
inline constexpr std::string_view kSolid = "*ELEMENT_SOLID";
inline constexpr std::string_view kShellComment = "ELEMENT CARDS FOR SHELL ELEMENTS";
inline constexpr std::string_view kComment = "$";
inline constexpr std::string_view kEnd = "END";

inline bool contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

// Lines written before the cards of a section, each with its line end.
inline constexpr std::string_view kNodeHeader = "*NODE\n";
inline constexpr std::string_view kSolidHeader =
    "*ELEMENT_SOLID\n$\n$ ELEMENT CARDS FOR SOLID ELEMENTS\n$\n";
inline constexpr std::string_view kEndLine = "*END\n";

// Shell card: element number, part number, nodes 1 to 4.
struct ShellCard {
  int number = 0;
  int part = 0;
  int nodes[4] = {0, 0, 0, 0};
};

// Solid card: element number, part number, nodes 1 to 8.
struct SolidCard {
  int number = 0;
  int part = 0;
  int nodes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

// Node card with the two constraint codes of the six-field form.
struct SixFieldNode {
  int number = 0;
  double x = 0, y = 0, z = 0;
  int translation = 0;
  int rotation = 0;
};

// "%d%d%d%d%d%d" into the six fields in card order. Returns the number of
// values read; values read before a failure stay stored, as sscanf leaves them.
int scanShellCard(std::string_view line, ShellCard& card, FieldWidths widths = kStandardFields);

// The card of a line of the shape "%8d%8d%8d%8d%8d%8d" gives, none of its
// numbers negative, as scanShellCard reads it: true with the card for such
// a line, false for any other, nothing stored. The fast path of
// scanShellCard, for a caller that has a faster path of its own for the rest.
bool readShellColumns(std::string_view line, ShellCard& card);

// A shell card as scanShellCardOf finds it: the text of its four node
// columns when the line holds them in the columns of "%8d" as it writes
// their values, for a copy of the card to take as it is; else empty, and
// the card's values. With the text the values are not read: the card keeps
// what it held.
constexpr std::size_t kNodeColumns = 32;  // the node columns' text: four of eight
struct FoundShellCard {
  ShellCard card;
  std::string_view nodeColumns;
};

namespace detail {
// scanShellCardOf past the first number, `first`, which "%d" read up to `at`.
bool restOfShellCardOf(std::string_view line, const char* at, int first, FoundShellCard& found);
// The card in fixed columns (FixedColumns.h) that a line holds: false for
// any other line, nothing stored.
bool fixedColumnCard(std::string_view line, ShellCard& card);
}  // namespace detail

// The card of shell `number`: true when the line's first value is `number`
// and it reads as a whole card with scanShellCard's format. The first value
// is read once; values read before a failure stay stored.
// Inline, and the first value read before the shape of the rest is looked
// at: it decides most lines, and "%d" reads a first column's number whole.
// A card in fixed columns whose first number touches the next is read by
// its columns.
inline bool scanShellCardOf(std::string_view line, int number, FoundShellCard& found) {
  found.nodeColumns = {};
  int first = 0;
  const char* const at = cscan::integer(line.data(), line.data(), line.data() + line.size(), first);
  // "%d" that stops within the first column read that column's number.
  constexpr std::ptrdiff_t kFirstColumn = 8;
  if (at != nullptr && at - line.data() <= kFirstColumn) {
    return first == number && detail::restOfShellCardOf(line, at, first, found);
  }
  if (ShellCard card; detail::fixedColumnCard(line, card)) {
    if (card.number != number) return false;
    found.card = card;
    return true;
  }
  return at != nullptr && first == number && detail::restOfShellCardOf(line, at, first, found);
}

// scanShellCardOf of the line that begins `text` (the text read ahead of a
// LineReader, unread()), when that line holds a card in the columns of
// "%8d" and its "\n" right after them: `length` is then that line's length,
// for the caller to take it as read (LineReader::skip) without a search for
// its end. For any other text `length` is 0, false is returned and nothing
// is stored: the line is read as the others are.
bool scanColumnCardOf(std::string_view text, int number, FoundShellCard& found,
                      std::size_t& length);

// The widths of the section a reader stands in, from the keyword lines it
// has passed (DeckFormat).
class SectionWidths {
public:
  // A line read: a keyword line (one that begins with "*", blanks aside)
  // sets the widths.
  void see(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string_view::npos && line[first] == '*') {
      widths_ = format_.keywordLine(line);
    }
  }
  // Passes over lines to the next one that holds `text`, as
  // LineReader::nextWith, seeing every keyword line on the way and the
  // line found.
  bool nextWith(LineReader& lines, std::string_view text, std::string_view& line);
  FieldWidths widths() const { return widths_; }

private:
  DeckFormat format_;
  FieldWidths widths_ = kStandardFields;
};

// Reads on to the card of shell `number` (above 0): the first line that
// scanShellCardOf finds it in. False at the end of the input. The common
// lines are read in place, without a search for their end: a card that
// scanColumnCardOf reads, and a line of the shape of a thickness line,
// "%16.8f" values, which holds no card (cardcolumns::decimalLineLength).
// The card's line stays readable until the next line is read.
bool findShellCardOf(LineReader& lines, int number, FoundShellCard& found);
// The same in a section of `widths`: in other widths than the standard
// ones, every line is read as a line, with the column reader of those widths.
bool findShellCardOf(LineReader& lines, int number, FoundShellCard& found, FieldWidths widths);

// The number that begins a shell card, as a card is found by its number:
// the first column of a card in fixed columns (FixedColumns.h), whatever
// touches it, else "%d" at the start of the line. `end` is where it ends.
// False when neither reads a number.
// Inline, the common card decided by its "%d" alone.
namespace detail {
// leadingCardNumber of a line whose "%d" (`scanned`, ending at `scannedEnd`)
// did not stop within the first column.
bool leadingColumnNumber(std::string_view line, int& number, std::size_t& end, FieldWidths widths,
                         bool scanned, std::size_t scannedEnd);
}  // namespace detail
inline bool leadingCardNumber(std::string_view line, int& number, std::size_t& end,
                              FieldWidths widths = kStandardFields) {
  // "%d" that stops within the first column reads what the column holds: a
  // card in fixed columns gives the same number there.
  CScan scan(line);
  const bool scanned = scan.d(number);
  if (scanned && scan.position() <= widths.integer) {
    end = scan.position();
    return true;
  }
  return detail::leadingColumnNumber(line, number, end, widths, scanned, scan.position());
}

// "%d%*d%d%d%d%d": element number and nodes 1 to 4, the part number skipped.
// Returns the number of values stored (at most 5).
int scanShellNodes(std::string_view line, int& number, int nodes[4],
                   FieldWidths widths = kStandardFields);

// "%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d": ten integers, each of the first
// nine followed by one separator character of any kind. Returns the number
// of conversions that succeeded (19 for a whole card), separators included.
int scanSolidCard(std::string_view line, SolidCard& card, FieldWidths widths = kStandardFields);

// "%*d%*c%lf%*c%lf%*c%lf" into xyz: the node number and one separator after
// each of the first three fields skipped, a separator holding "+" or "-"
// left to the number it begins. Returns the number of coordinates read.
int scanNodeCoordinates(std::string_view line, double xyz[3], FieldWidths widths = kStandardFields);

// "%d%c%lf%c%lf%c%lf%c%d%c%d", the same separator rule as above. Returns the
// number of conversions that succeeded (11 for a whole card), separators
// included as "%c" counts them.
int scanSixFieldNode(std::string_view line, SixFieldNode& node,
                     FieldWidths widths = kStandardFields);

// "%d%lf%lf%lf": the space form. Returns the number of values read.
int scanSpaceFormNode(std::string_view line, SixFieldNode& node,
                      FieldWidths widths = kStandardFields);

// The node scans above read a card in fixed columns (FixedColumns.h) by its
// columns: number, x, y, z, then the two codes (scanSixFieldNode needs all
// six fields, the others the first four). So do scanShellCard,
// scanShellCardOf, scanShellNodes and scanSolidCard. `widths` are those of
// the card's section; the fast paths read the standard widths alone.

// Where the number of a node card in fixed columns (its number and at
// least x) ends: the width of its column; 0 for any other line.
std::size_t fixedNodeNumberEnd(std::string_view line, FieldWidths widths = kStandardFields);

// Whether "%d" of `value` fits in a field of `width` columns: a card in
// fixed columns never holds a number wider than its field, which would
// shift the fields after it or run into them.
namespace detail {
// 10^k: the smallest number of k + 1 digits.
inline constexpr long long kPowersOfTen[19] = {1,
                                               10,
                                               100,
                                               1000,
                                               10000,
                                               100000,
                                               1000000,
                                               10000000,
                                               100000000,
                                               1000000000,
                                               10000000000,
                                               100000000000,
                                               1000000000000,
                                               10000000000000,
                                               100000000000000,
                                               1000000000000000,
                                               10000000000000000,
                                               100000000000000000,
                                               1000000000000000000};
}  // namespace detail
constexpr bool fitsColumns(long long value, std::size_t width) {
  // Every long long fits 20 columns, its sign included.
  if (width >= 20) return true;
  if (width == 0) return false;
  const long long smallest = detail::kPowersOfTen[width - 1];
  return value < 0 ? value > -smallest : value / 10 < smallest;
}
// The first of `values` that does not fit a field of `width` columns, in
// `value`; false when all fit.
bool firstMisfit(std::initializer_list<long long> values, std::size_t width, long long& value);
// The first value of a shell card that does not fit the integer columns of
// `widths`, as writeShellCard writes them; false when all fit.
inline bool shellCardMisfit(const ShellCard& card, long long& value,
                            FieldWidths widths = kStandardFields) {
  return firstMisfit({card.number, card.part, card.nodes[0], card.nodes[1], card.nodes[2],
                      card.nodes[3]},
                     widths.integer, value);
}
// A card not written because `value` does not fit its field: prints
// "Failure writing file %s: %d does not fit in the %d columns of its
// field\n" with the output's name and returns the status, -14.
int failNotFitting(const char* outputName, long long value, std::size_t width);

// "%d,%0.6f,%0.6f,%0.6f\n" (the same text as "%d,%f,%f,%f\n").
void writeNodeCard(TextWriter& out, int number, double x, double y, double z);
// "%8d%8d%8d%8d%8d%8d\n", or "%10d" or "%20d" each in I10 or long widths.
void writeShellCard(TextWriter& out, const ShellCard& card, FieldWidths widths = kStandardFields);
// The same of a found card with other first columns, its number and part:
// `firstColumns` is their text as "%8d%8d" writes them (CountingText).
void writeShellCard(TextWriter& out, std::string_view firstColumns, const FoundShellCard& found,
                    FieldWidths widths = kStandardFields);
// That card and then its thickness line (thicknessLine): the two lines of a
// new shell. Inline, and the common lines copied at their known sizes:
// first columns of 16 characters, node columns taken as text and a
// thickness line of four values that fill their 16 characters.
inline void writeShellAndThickness(TextWriter& out, std::string_view firstColumns,
                                   const FoundShellCard& found, std::string_view thickness,
                                   FieldWidths widths = kStandardFields) {
  constexpr std::size_t kFirst = 16;
  constexpr std::size_t kThickness = 65;
  if (firstColumns.size() != kFirst || found.nodeColumns.empty() ||
      thickness.size() != kThickness) {
    writeShellCard(out, firstColumns, found, widths);
    out.s(thickness);
    return;
  }
  char* const at = out.reserve(kFirst + kNodeColumns + 1 + kThickness);
  std::memcpy(at, firstColumns.data(), kFirst);
  std::memcpy(at + kFirst, found.nodeColumns.data(), kNodeColumns);
  at[kFirst + kNodeColumns] = '\n';
  // 16 characters at a time and then the last: a copy of more at once is
  // no longer a few moves but a string instruction.
  char* const line = at + kFirst + kNodeColumns + 1;
  for (std::size_t from = 0; from + 16 < kThickness; from += 16) {
    std::memcpy(line + from, thickness.data() + from, 16);
  }
  line[kThickness - 1] = thickness[kThickness - 1];
  out.commit(line + kThickness);
}
// "%16.8f%16.8f%16.8f%16.8f\n" with the same thickness at all four nodes
// ("%20.8f" each in long widths). Every new shell of a run gets the same
// line: it is formatted once.
std::string thicknessLine(double thickness, FieldWidths widths = kStandardFields);
// "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n"
void writeSolidCard(TextWriter& out, const SolidCard& card);

// Copies the input up to, not including, its first line that contains "END",
// then rewinds it for a search from its start.
void copyUpToEnd(LineReader& in, TextWriter& out);

}  // namespace keyword
