// The shell numbers of an index list, read whole before the search.
#pragma once

#include "quendle/IndexMemory.h"
#include "shared/formats/IndexListReader.h"

// The list's numbers in list order, kept as runs of consecutive ascending
// numbers (a range "1-1000", or an ascending list, is one run), and the set
// of the numbers it names, for the pass that indexes the shells carrying
// them.
class WantedNumbers {
public:
  // first, first + 1, ..., last
  struct Run {
    int first;
    int last;
  };

  // Takes every number that `list` hands out, up to its end.
  void read(IndexListReader& list);

  // The numbers in list order.
  const IndexVector<Run>& inOrder() const { return inOrder_; }
  // Whether the list names `number` anywhere.
  bool contains(int number);

private:
  IndexVector<Run> inOrder_;
  IndexVector<Run> named_;  // sorted, disjoint and not adjacent
  std::size_t near_ = 0;    // where contains() found its run last
};
