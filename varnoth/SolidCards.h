// The solid cards that varnoth writes on the selected shells.
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/CPrint.h"
#include "shared/TextWriter.h"
#include "varnoth/CountingText.h"

// Most layers a run grows.
inline constexpr int kMaxLayers = 3;

// Writes the solid of layer k on a shell with the nodes N1, N2, N3 (and N4)
// as "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n": the element number, elementVal, then
// N3, N2, N1, N1 on layer k - 1 and N3, N2, N1, N1 on layer k, where node N
// on layer j is numbered N + j * nodeNum (layer 0 holds the shell's own
// nodes). A shell's node numbers on its layers are formatted once for all its
// solids, elementVal once a run, and the element numbers count up.
class SolidCards {
public:
  SolidCards(TextWriter& out, int elementVal, int nodeNum, int totNum);

  // The shell whose solids come next: its nodes N1 to N4, each 1 to
  // nodeNum.
  void startShell(const int nodes[4]);
  // The shell's solid on layer k (1 to totNum), numbered `number`.
  void write(int k, long long number);

private:
  // The shell's nodes in the order a layer lists them.
  static constexpr int kCorners = 4;
  // Room for a node number on a layer: up to (totNum + 1) * nodeNum, which
  // fits 32 bits.
  static constexpr std::size_t kNumberRoom = 11;

  TextWriter& out_;
  // elementVal's text, then room to read a slot's size (see putSlot).
  char part_[cprint::room(0, 0)];
  std::size_t partLength_;
  const int nodeNum_;
  const int totNum_;
  CountingText number_;
  std::string_view corners_[kMaxLayers + 1][kCorners];
  // The texts of corners_, one after another (the last one formatted with a
  // conversion's full room, which also lets every text be read a slot's size).
  char texts_[(3 * (kMaxLayers + 1) - 1) * kNumberRoom + cprint::room(0, 0)];
};
