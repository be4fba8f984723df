// The texts of node numbers on the layers that varnoth grows.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "shared/numbers/CPrint.h"
#include "varnoth/TextSlot.h"

// Most layers a run grows.
inline constexpr int kMaxLayers = 3;

// The "%d" texts of a node N on the layers 0 to totNum: N + layer * nodeNum
// (layer 0 holds the existing node). A node is shared by the shells around
// it, which mostly come near one another in the shell section, so the texts
// of the nodes met lately are kept, by node number, and most nodes are
// formatted once.
class LayerNumbers {
public:
  // One node's texts, each in a slot of its own (see putSlot).
  struct Texts {
    int node = 0;  // 0: no node
    unsigned char lengths[kMaxLayers + 1] = {};
    char slots[kMaxLayers + 1][kSlotSize] = {};

    std::string_view on(int layer) const { return std::string_view(slots[layer], lengths[layer]); }
  };

  LayerNumbers(int nodeNum, int totNum);

  // The texts of node `node` (1 to nodeNum); valid until the next call.
  const Texts& of(int node);

private:
  // Nodes kept: a few rows of a structured mesh. Without memory for them
  // just the node asked last is kept.
  static constexpr std::size_t kKept = 4096;

  const int nodeNum_;
  const int totNum_;
  std::unique_ptr<Texts[]> kept_;
  Texts last_;
  Texts* table_;
  std::size_t mask_;
  char conversion_[cprint::room(0, 0)];
};
