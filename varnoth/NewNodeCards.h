// The node cards of the new nodes that varnoth writes.
#pragma once

#include "shared/io/TextWriter.h"
#include "shared/numbers/CountingText.h"
#include "varnoth/LayerNumbers.h"
#include "varnoth/NodeStore.h"

// Writes the new nodes of one existing node m, one card for each layer k
// from 1 to totNum: "%d,%0.6f,%0.6f,%0.6f\n" with m + k * nodeNum and the
// node's position on layer k. A coordinate that is the same double as on
// the layer before (where the normal's component is 0) takes that layer's
// text; the numbers of the used nodes, written in table order, count up.
class NewNodeCards {
public:
  NewNodeCards(TextWriter& out, const NodeStore& store, int nodeNum, int totNum, double t);

  // The cards of record `record` (node record + 1).
  void write(int record);

private:
  TextWriter& out_;
  const NodeStore& store_;
  const int nodeNum_;
  const int totNum_;
  const double t_;
  CountingText numbers_[kMaxLayers];
};
