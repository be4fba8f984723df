// The "%d" text of a number that mostly counts up by one.
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/numbers/CPrint.h"

// Element numbers and the numbers of new nodes written in table order come
// one after another: the text of a number one above the last one is that
// text with its last digit raised, unless the digit is a 9 or the last
// number is negative; any other number is formatted anew.
class CountingText {
public:
  // The text of `value`; the view is valid until the next call.
  std::string_view of(long long value) {
    if (last_ >= 0 && value == last_ + 1 && text_[length_ - 1] != '9') {
      ++text_[length_ - 1];
    } else {
      length_ = static_cast<std::size_t>(cprint::d(text_, value) - text_);
    }
    last_ = value;
    return std::string_view(text_, length_);
  }

private:
  long long last_ = -1;  // negative: no text to count on from
  std::size_t length_ = 0;
  char text_[cprint::room(0, 0)];
};
