// Keyword cards in fixed columns, read by their columns: a number that fills
// its field touches the field before it ("       1      12" and
// "10000001       1" read the same either way, but in
// "400000011000000220000001" only the columns tell the numbers apart).
#pragma once

#include <cstddef>
#include <string_view>

namespace keyword {

// The widths of the fields of a section's cards: integers and reals.
struct FieldWidths {
  std::size_t integer;
  std::size_t real;
};
inline constexpr FieldWidths kStandardFields{8, 16};
inline constexpr FieldWidths kI10Fields{10, 16};  // integers of up to ten digits
inline constexpr FieldWidths kLongFields{20, 20};  // every field 20 wide
constexpr bool operator==(FieldWidths a, FieldWidths b) {
  return a.integer == b.integer && a.real == b.real;
}

// The widths of the sections of a deck. The *KEYWORD line's options I10=Y
// and LONG=Y (in any letter case) give every section of the file integers
// 10 wide, or every field 20 wide; a section whose keyword line ends with
// " %" has I10 widths, one that ends with " +" long widths, one that ends
// with " -" the standard widths, whatever the file's are.
class DeckFormat {
public:
  // A line that holds a keyword ("*"): a *KEYWORD line sets the file's
  // widths. Returns the widths of the section that the line starts.
  FieldWidths keywordLine(std::string_view line);

private:
  FieldWidths file_ = kStandardFields;
};

// The fields of a line that is a card in fixed columns: a line without a
// comma whose every field, taken by its columns (`kinds` in card order, 'i'
// an integer field, 'r' a real one, of the widths `widths`), holds blanks
// (or none) and then one number of the field's kind ("%d" or "%lf" reads it
// whole, within 32 bits for an integer) and nothing else. The fields after
// the first `required` may be absent, and the last one present may end
// early, where the line does; the line end (LF or CR LF) is no part of it.
// Returns the number of fields present, their texts in `fields`; 0 for any
// other line, which the scans of its card read as they always have. Where
// no number touches the next, the scans read the same values.
std::size_t columnFields(std::string_view line, std::string_view kinds, std::size_t required,
                         FieldWidths widths, std::string_view* fields);

// Whether a number ends right before a field of `kinds` begins with one (a
// digit or a '.' on both sides of the boundary): where none does, the scans
// of a card read what its columns hold, so a reader needs the columns only
// where this is true. A few characters looked at: the common card pays
// next to nothing.
inline bool numbersTouch(std::string_view line, std::string_view kinds, FieldWidths widths) {
  const auto inNumber = [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; };
  bool touch = false;
  std::size_t boundary = 0;
  for (std::size_t field = 0; field + 1 < kinds.size(); ++field) {
    boundary += kinds[field] == 'i' ? widths.integer : widths.real;
    if (boundary >= line.size()) break;
    // A field of a card in fixed columns ends with its number: a line whose
    // field ends otherwise (blank-separated numbers) is no such card.
    if (!inNumber(line[boundary - 1])) return false;
    touch = touch || inNumber(line[boundary]);
  }
  return touch;
}

// The kinds of a card's fields when all are integers (at most ten).
inline constexpr std::string_view kIntegerFields = "iiiiiiiiii";

// The integers of a card in fixed columns whose fields are all integers
// (`count` of them, all required), into `values`: false, nothing stored,
// for a line that is no such card.
bool columnIntegers(std::string_view line, std::size_t count, FieldWidths widths, int* values);

}  // namespace keyword
