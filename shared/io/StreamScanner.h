// Conversions read straight from a text stream, across line ends.
#pragma once

#include <string_view>

#include "shared/io/LineReader.h"
#include "shared/numbers/CScan.h"

// Reads "%s" and "%lf" from a stream as fscanf does: white space, line ends
// included, separates the fields, so a line may hold any number of them.
// Reads the lines through the caller's LineReader, from where it stands.
class StreamScanner {
public:
  explicit StreamScanner(LineReader& lines) : lines_(lines) {}

  // Text already read (a line that a search stopped at) is scanned first.
  void startWith(std::string_view text) { scan_ = CScan(text); }

  // "%s": the next token; the view is valid until the next call. False at
  // the end of the file.
  bool s(std::string_view& token) { return atField() && scan_.s(token); }
  // "%lf": the next number. False at the end of the file, or when the next
  // field is no number (what it stopped at stays unread).
  bool lf(double& value) { return atField() && scan_.lf(value); }

private:
  // Moves past white space, to a later line when needed; false when only
  // white space is left in the file.
  bool atField() {
    scan_.space();
    while (scan_.rest().empty()) {
      std::string_view line;
      if (!lines_.next(line)) return false;
      scan_ = CScan(line);
      scan_.space();
    }
    return true;
  }

  LineReader& lines_;
  CScan scan_{std::string_view()};
};
