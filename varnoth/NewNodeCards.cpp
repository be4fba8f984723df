#include "varnoth/NewNodeCards.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "shared/io/RecordText.h"
#include "shared/numbers/CPrint.h"
#include "varnoth/TextSlot.h"

namespace {

// The same double, bit for bit: 0 and -0 print differently.
bool sameBits(double a, double b) {
  std::uint64_t bitsA = 0;
  std::uint64_t bitsB = 0;
  std::memcpy(&bitsA, &a, sizeof a);
  std::memcpy(&bitsB, &b, sizeof b);
  return bitsA == bitsB;
}

}  // namespace

NewNodeCards::NewNodeCards(TextWriter& out, const NodeStore& store, int nodeNum, int totNum,
                           double t)
    : out_(out), store_(store), nodeNum_(nodeNum), totNum_(totNum), t_(t) {}

void NewNodeCards::write(int record) {
  // All the node's cards go into one reserved space, so a text written for
  // one layer is still there for the next.
  constexpr std::size_t kCardRoom = cprint::room(0, 0) + 3 * cprint::room(6, 0) + 4;
  RecordText text(out_.reserve(kMaxLayers * kCardRoom));
  double before[3] = {0, 0, 0};
  std::string_view written[3];
  const long long m = record + 1;
  LayerPoint points[kMaxLayers];
  store_.layerPoints(record, totNum_, t_, points);
  for (int k = 1; k <= totNum_; ++k) {
    const LayerPoint& point = points[k - 1];
    const double coordinates[3] = {point.x, point.y, point.z};
    // Each layer has its own counter, because numbers rise by one from record to record on the
    // same layer but jump by nodeNum between layers.
    text = RecordText(
        putSlot(text.end(), numbers_[k - 1].of(m + static_cast<long long>(k) * nodeNum_)));
    for (int axis = 0; axis < 3; ++axis) {
      text.c(',');
      // Layer 1 has no earlier text: without the test on k, a coordinate of 0 would match the
      // initial zeros in before and take an empty view.
      if (k > 1 && sameBits(coordinates[axis], before[axis])) {
        text.s(written[axis]);
        continue;
      }
      const char* const start = text.end();
      text.f(coordinates[axis], 6);
      written[axis] = std::string_view(start, static_cast<std::size_t>(text.end() - start));
      before[axis] = coordinates[axis];
    }
    text.c('\n');
  }
  out_.commit(text.end());
}
