// One output record formatted straight into space reserved for it.
#pragma once

#include <cstring>
#include <string_view>

#include "shared/numbers/CPrint.h"

// Writes a record at a cursor with the calls of TextWriter, but without a
// test for room per field: the caller reserved room for the whole record
// (TextWriter::reserve, the sum of the fields' cprint::room) and hands the
// end over when done:
//
//   // "%d,%d\n"
//   RecordText text(out.reserve(2 * cprint::room(0, 0) + 2));
//   out.commit(text.d(number).c(',').d(part).c('\n').end());
class RecordText {
public:
  explicit RecordText(char* at) : at_(at) {}

  // "%s"
  RecordText& s(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
    return *this;
  }
  // "%c"
  RecordText& c(char ch) {
    *at_++ = ch;
    return *this;
  }
  // "%d", "%8d" (and "%lld")
  RecordText& d(long long value, int width = 0) {
    at_ = cprint::d(at_, value, width);
    return *this;
  }
  // "%f", "%0.6f", "%16.8f"
  RecordText& f(double value, int precision, int width = 0) {
    at_ = cprint::f(at_, value, precision, width);
    return *this;
  }
  // "%0.6e", "%10.6e", "%20.12E", with three exponent digits
  RecordText& e(double value, int precision, int width = 0, bool upper = false) {
    at_ = cprint::e(at_, value, precision, width, upper);
    return *this;
  }

  // Where the next character goes: the end of what was written.
  char* end() const { return at_; }

private:
  char* at_;
};
