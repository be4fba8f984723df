// The marks that the pass over a keyword file looks for anywhere in a line,
// found for the lines of a run (LineReader::nextLines) in order.
#pragma once

#include <cstddef>
#include <string_view>

struct LineMarks {
  bool comment = false;  // "$"
  bool keyword = false;  // "*": every keyword holds one
};

// Most lines of a keyword file hold neither mark: one search for each finds
// the next line that does, so the lines before it need no search at all.
class RunMarks {
public:
  explicit RunMarks(std::string_view run)
      : run_(run), nextComment_(run.find('$')), nextKeyword_(run.find('*')) {}

  // The marks of the line that starts `start` characters into the run and
  // is `length` long; lines are asked about in the order of the run.
  LineMarks of(std::size_t start, std::size_t length) {
    return {holds(nextComment_, '$', start, length), holds(nextKeyword_, '*', start, length)};
  }
  bool any(std::size_t start, std::size_t length) {
    const LineMarks marks = of(start, length);
    return marks.comment || marks.keyword;
  }

private:
  // `next`: where the search for `mark` last found it (npos: not again).
  bool holds(std::size_t& next, char mark, std::size_t start, std::size_t length) {
    if (next < start) next = run_.find(mark, start);
    return next < start + length;
  }

  std::string_view run_;
  std::size_t nextComment_;
  std::size_t nextKeyword_;
};
