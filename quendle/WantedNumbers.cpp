#include "quendle/WantedNumbers.h"

#include <algorithm>
#include <climits>

void WantedNumbers::read(IndexListReader& list) {
  // A range is taken whole, never number by number: "1-2147483647" is one
  // run, read at once.
  for (int number = list.next(); number != 0; number = list.next()) {
    const int last = list.takeRestOfRange();
    if (!inOrder_.empty() && inOrder_.back().last != INT_MAX &&
        inOrder_.back().last + 1 == number) {
      inOrder_.back().last = last;
    } else {
      inOrder_.push_back(Run{number, last});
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

bool WantedNumbers::contains(int number) {
  // The run of named numbers that `number` lies in or after: most blocks
  // number their shells in ascending order, so it is the one found before
  // or the next.
  const auto liesFrom = [&](std::size_t at) {
    return at < named_.size() && named_[at].first <= number &&
           (at + 1 == named_.size() || number < named_[at + 1].first);
  };
  if (!liesFrom(near_) && !liesFrom(++near_)) {
    const auto after =
        std::upper_bound(named_.begin(), named_.end(), number,
                         [](int value, const Run& run) { return value < run.first; });
    if (after == named_.begin()) return false;
    near_ = static_cast<std::size_t>(after - named_.begin()) - 1;
  }
  return number <= named_[near_].last;
}
