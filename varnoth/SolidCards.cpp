#include "varnoth/SolidCards.h"

#include <string_view>

#include "varnoth/TextSlot.h"

SolidCards::SolidCards(TextWriter& out, int elementVal, int nodeNum, int totNum)
    : out_(out),
      partLength_(static_cast<std::size_t>(cprint::d(part_, elementVal) - part_)),
      layerNumbers_(nodeNum, totNum) {}

void SolidCards::startShell(const int nodes[4]) {
  corners_[0] = layerNumbers_.of(nodes[2]);
  corners_[1] = layerNumbers_.of(nodes[1]);
  corners_[2] = layerNumbers_.of(nodes[0]);
}

void SolidCards::write(int k, long long number) {
  // Ten numbers of at most 11 characters, copied a slot at a time, and their
  // separators.
  char* at = out_.reserve(10 * kSlotSize + 10);
  at = putSlot(at, number_.of(number));
  *at++ = ',';
  at = putSlot(at, std::string_view(part_, partLength_));
  for (int layer = k - 1; layer <= k; ++layer) {
    // N3, N2, N1, N1
    for (int corner = 0; corner < 4; ++corner) {
      *at++ = ',';
      at = putSlot(at, corners_[corner < 3 ? corner : 2].on(layer));
    }
  }
  *at++ = '\n';
  out_.commit(at);
}
