#include "varnoth/SolidCards.h"

#include <cstddef>

#include "varnoth/TextSlot.h"

SolidCards::SolidCards(TextWriter& out, int elementVal, int nodeNum, int totNum)
    : out_(out),
      partLength_(static_cast<std::size_t>(cprint::d(part_, elementVal) - part_)),
      nodeNum_(nodeNum),
      totNum_(totNum) {}

void SolidCards::startShell(const int nodes[4]) {
  // N3, N2, N1: the corners a layer lists, N1 twice.
  const int distinct[3] = {nodes[2], nodes[1], nodes[0]};
  char* at = texts_;
  for (int layer = 0; layer <= totNum_; ++layer) {
    for (int corner = 0; corner < 3; ++corner) {
      char* const start = at;
      at = cprint::d(at, distinct[corner] + static_cast<long long>(layer) * nodeNum_);
      corners_[layer][corner] = std::string_view(start, static_cast<std::size_t>(at - start));
    }
    corners_[layer][3] = corners_[layer][2];
  }
}

void SolidCards::write(int k, long long number) {
  // Ten numbers of at most 11 characters, copied a slot at a time, and their
  // separators.
  char* at = out_.reserve(10 * kSlotSize + 10);
  at = putSlot(at, number_.of(number));
  *at++ = ',';
  at = putSlot(at, std::string_view(part_, partLength_));
  for (const std::string_view* layer : {corners_[k - 1], corners_[k]}) {
    for (int corner = 0; corner < kCorners; ++corner) {
      *at++ = ',';
      at = putSlot(at, layer[corner]);
    }
  }
  *at++ = '\n';
  out_.commit(at);
}
