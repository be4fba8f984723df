// The "%*lld" text of numbers that mostly count up by one, each followed by
// the same tail: element and shell numbers, the numbers of new nodes written
// in table order, the first two columns of new shell cards (number, part).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "shared/numbers/CPrint.h"

// The text of a number one above the last one is that text with the
// number's last digit raised, unless the digit is a 9 or the last number is
// negative, which "%*lld" of the next number changes alone; any other number
// is formatted anew.
class CountingText {
public:
  // Numbers `width` columns wide at least (0: as "%lld"), each followed by
  // `tail`, of at most room(0, 20) characters.
  explicit CountingText(int width = 0, std::string_view tail = {})
      : width_(width), tailSize_(tail.size()) {
    tail.copy(tail_, tail.size());
  }

  // The text of `value` and the tail; the view is valid until the next call.
  std::string_view of(long long value) {
    if (last_ >= 0 && value > last_ && value - last_ == 1 && text_[numberEnd_ - 1] != '9') {
      ++text_[numberEnd_ - 1];
    } else {
      char* const numberEnd = cprint::d(text_, value, width_);
      numberEnd_ = static_cast<std::size_t>(numberEnd - text_);
      std::memcpy(numberEnd, tail_, tailSize_);
    }
    last_ = value;
    return std::string_view(text_, numberEnd_ + tailSize_);
  }

private:
  int width_;
  long long last_ = -1;  // negative: no text to count on from
  std::size_t numberEnd_ = 0;
  std::size_t tailSize_;
  char tail_[cprint::room(0, 20)];
  char text_[2 * cprint::room(0, 20)];
};
