// The first two columns of new shell cards numbered one after another.
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/numbers/CPrint.h"

// "%8d%8d" of a card's number and part (also "%8lld" of a number past the
// 32-bit range; "%10d" or "%20d" each in I10 or long widths), kept as text while the number goes up by one a card: a
// step adds one to the number's last digit in place when that digit is
// below 9 and the number is not negative, which "%8d" of the next number
// changes alone; any other step writes the text anew.
class CardNumbering {
public:
  CardNumbering(long long number, int part, int width = 8)
      : number_(number), part_(part), width_(width) {
    print();
  }

  long long number() const { return number_; }
  std::string_view columns() const { return std::string_view(text_, size_); }

  void next() {
    char& last = text_[numberEnd_ - 1];
    if (number_ >= 0 && last != '9') {
      ++number_;
      ++last;
      return;
    }
    ++number_;
    print();
  }

private:
  void print() {
    char* const numberEnd = cprint::d(text_, number_, width_);
    numberEnd_ = static_cast<std::size_t>(numberEnd - text_);
    size_ = static_cast<std::size_t>(cprint::d(numberEnd, part_, width_) - text_);
  }

  long long number_;
  int part_;
  int width_;
  std::size_t numberEnd_ = 0;
  std::size_t size_ = 0;
  char text_[2 * cprint::room(0, 20)];
};
