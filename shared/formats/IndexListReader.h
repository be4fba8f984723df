// Reading of TrueGrid index lists (.nodes): a stream of shell numbers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "shared/bits/DigitWords.h"
#include "shared/io/LineReader.h"
#include "shared/numbers/CScan.h"

// Turns an index list into shell numbers, one per call of next(), expanding
// ranges. Lines before the first line that begins with a number ("%d" reads
// one at its start) are skipped whole; from that line on the file is a
// sequence of blank-separated tokens, line breaks included. A token that
// begins with a number is read with "%d%c%d": "12" yields 12, "5-8" (or 5:8,
// 5,8, 5.8) yields 5, 6, 7, 8, "12-" yields 12; a descending range such as
// "9-4" yields its first number alone. Other tokens are skipped, and so is a
// token whose number does not fit in 32 bits. Nothing is sorted or merged.
//
//   IndexListReader list;
//   list.open(listFile, listName);  // the status only says why the list is empty
//   for (int shell = list.next(); shell != 0; shell = list.next()) { ... }
class IndexListReader {
public:
  // Attaches the list, opened "rt" by the caller, who keeps owning it; from
  // here on only the reader reads it. `listName` names it in the failure
  // messages and must outlive the reader. Finds the first line that begins with
  // a number and keeps it for next(). Returns 0 when there is one; -1 after
  // printing "Failed to read first line of fnodes file\n" for an empty file;
  // -2 after printing "Reached end of fnodes file before finding a node\n"
  // when no line begins with a number. After -1 or -2 next() returns 0.
  int open(std::FILE* listFile, const char* listName);

  // The next index, or 0 when the list is exhausted (0 in the list, or a
  // range reaching 0, reads the same to callers: the end of the selection).
  // Once it has returned 0 at the end of the file it keeps returning 0.
  // Inline for the common cases of a range being walked and of a line of
  // one plain number.
  int next() {
    if (current != rangeEnd) {
      ++current;  // current < rangeEnd here, so this never overflows
      return current;
    }
    if (int number = 0; plainLine(number)) {
      current = number;
      rangeEnd = number;
      return current;
    }
    return nextRange();
  }
  // Takes the rest of the range that next() began, as if next() had handed
  // out each of its numbers, and returns its last number (the number
  // next() returned last when it is no range). A range that reaches 0 ends
  // the list there, so it is taken up to -1 and next() then returns 0.
  int takeRestOfRange();

  std::FILE* file = nullptr;  // the index list; neither owned nor closed here
  int current = 0;            // the index returned last; 0 before the first
  int rangeEnd = 0;           // last index of the token being walked

private:
  // next() once a range is done and the next line is no plain line: the
  // first number of the next token that begins with one, which starts the
  // next range.
  int nextRange();
  // The common line of a list, one number of at most eight digits alone and
  // its line end, is read in place once the line before holds no more
  // tokens: no search for its end, and the number read at once. False,
  // with nothing taken, for any other line; nextRange() reads those.
  bool plainLine(int& number) {
    if (!lines_ || !(unread_.empty() || (unread_.size() == 1 && isCSpace(unread_[0])))) {
      return false;
    }
    const std::string_view ahead = lines_->unread();
    const char* const begin = ahead.data();
    const std::uint64_t word = digitwords::window(begin, begin, begin + ahead.size());
    const unsigned digits = digitwords::leadingDigits(word);
    if (digits == 0 || digits >= ahead.size() || ahead[digits] != '\n') return false;
    number = static_cast<int>(digitwords::digitsValue(word, digits));
    unread_ = {};
    lines_->skip(digits + 1);
    return true;
  }
  // The next blank-separated token of the list; false at the end of the file.
  bool nextToken(std::string_view& token);

  std::optional<LineReader> lines_;
  std::string_view unread_;  // rest of the line being tokenised
};
