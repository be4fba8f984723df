// The solid cards that varnoth writes on the selected shells.
#pragma once

#include <cstddef>

#include "shared/io/TextWriter.h"
#include "shared/numbers/CPrint.h"
#include "shared/numbers/CountingText.h"
#include "varnoth/LayerNumbers.h"

// Writes the solid of layer k on a shell with the nodes N1, N2, N3 (and N4)
// as "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n": the element number, elementVal, then
// N3, N2, N1, N1 on layer k - 1 and N3, N2, N1, N1 on layer k (see
// LayerNumbers). elementVal is formatted once a run, and the element numbers
// count up.
class SolidCards {
public:
  SolidCards(TextWriter& out, int elementVal, int nodeNum, int totNum);

  // The shell whose solids come next: its nodes N1 to N4, each 1 to
  // nodeNum.
  void startShell(const int nodes[4]);
  // The shell's solid on layer k (1 to totNum), numbered `number`.
  void write(int k, long long number);

private:
  TextWriter& out_;
  // elementVal's text, then room to read a slot's size (see putSlot).
  char part_[cprint::room(0, 0)];
  std::size_t partLength_;
  CountingText number_;
  LayerNumbers layerNumbers_;
  // The texts of N3, N2 and N1 (copied: finding one may replace another
  // among the kept ones).
  LayerNumbers::Texts corners_[3];
};
