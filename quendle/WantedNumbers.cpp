#include "quendle/WantedNumbers.h"

#include <algorithm>
#include <climits>

void WantedNumbers::read(IndexListReader& list) {
  for (int number = list.next(); number != 0; number = list.next()) {
    if (!inOrder_.empty() && inOrder_.back().last != INT_MAX &&
        inOrder_.back().last + 1 == number) {
      inOrder_.back().last = number;
    } else {
      inOrder_.push_back(Run{number, number});
    }
  }
  named_ = inOrder_;
  std::sort(named_.begin(), named_.end(),
            [](const Run& a, const Run& b) { return a.first < b.first; });
  std::size_t merged = 0;
  for (const Run& run : named_) {
    if (merged > 0 && static_cast<long long>(run.first) <= named_[merged - 1].last + 1LL) {
      named_[merged - 1].last = std::max(named_[merged - 1].last, run.last);
    } else {
      named_[merged++] = run;
    }
  }
  named_.resize(merged);
  named_.shrink_to_fit();
}

bool WantedNumbers::contains(int number) const {
  const auto after = std::upper_bound(named_.begin(), named_.end(), number,
                                      [](int value, const Run& run) { return value < run.first; });
  return after != named_.begin() && number <= std::prev(after)->last;
}
