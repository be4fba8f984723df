/*
 * Keeps the layer texts of nodes in a table where the low bits of the node number pick the entry,
 * and a newcomer replaces the node it finds there.
 */
#include "varnoth/LayerNumbers.h"

#include <cstring>
#include <new>

LayerNumbers::LayerNumbers(int nodeNum, int totNum)
    : nodeNum_(nodeNum), totNum_(totNum), kept_(new (std::nothrow) Texts[kKept]) {
  // Without the table, mask 0 sends every node to last_.
  table_ = kept_ ? kept_.get() : &last_;
  mask_ = kept_ ? kKept - 1 : 0;
}

const LayerNumbers::Texts& LayerNumbers::of(int node) {
  // The mask works because kKept is a power of two: nodes 5 and 4101 share entry 5.
  Texts& texts = table_[static_cast<std::size_t>(node) & mask_];
  if (texts.node == node) return texts;
  texts.node = node;
  for (int layer = 0; layer <= totNum_; ++layer) {
    // At most (totNum + 1) * nodeNum, which fits 32 bits: 10 digits.
    const char* end = cprint::d(conversion_, node + static_cast<long long>(layer) * nodeNum_);
    texts.lengths[layer] = static_cast<unsigned char>(end - conversion_);
    std::memcpy(texts.slots[layer], conversion_, kSlotSize);
  }
  return texts;
}
