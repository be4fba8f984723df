#include "varnoth/SolidCards.h"

#include <cstddef>

#include "shared/RecordText.h"

namespace {

std::string formatted(long long value) {
  std::string text;
  cprint::d(text, value);
  return text;
}

}  // namespace

SolidCards::SolidCards(TextWriter& out, int elementVal, int nodeNum, int totNum)
    : out_(out), part_(formatted(elementVal)), nodeNum_(nodeNum), totNum_(totNum) {}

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
  RecordText text(out_.reserve(cprint::room(0, 0) + part_.size() + 8 * kNumberRoom + 10));
  text.s(number_.of(number)).c(',').s(part_);
  for (const std::string_view* layer : {corners_[k - 1], corners_[k]}) {
    for (int corner = 0; corner < kCorners; ++corner) text.c(',').s(layer[corner]);
  }
  out_.commit(text.c('\n').end());
}
