// The existing nodes of a varnoth run: what the node section and the normals
// file give of each, and which of them the new solids use.
#pragma once

#include <memory>

// One existing node: record i is node i + 1, the (i + 1)-th card of the node
// section and the (i + 1)-th normal of the normals file.
struct NodeRecord {
  double x, y, z;
  double nx, ny, nz;
};

struct LayerPoint {
  double x, y, z;
};

// The node table, nodeNum records taken in one piece, and one used flag per
// record. A new node's position is computed from its record when it is
// written, so no position is kept: the table and its flags are all the
// memory that grows with nodeNum, and the solids touch only the flags.
class NodeStore {
public:
  // Takes the memory for nodeNum records. False when it cannot be had, or
  // when the new node numbers m + k * nodeNum (up to (totNum + 1) * nodeNum)
  // would not fit in 32 bits. The records are left unset: readNodes and
  // readNormals set every field, so a large table costs nothing until its
  // cards are read; the flags start false.
  bool allocate(int nodeNum, int totNum);
  // Gives the memory back.
  void release();

  NodeRecord* records() const { return nodes_.get(); }
  bool used(int record) const { return used_.get()[record]; }
  void use(int record) { used_.get()[record] = true; }

  // Positions of record `record` on the layers 1 to totNum, t apart, into
  // points[0] to points[totNum - 1].
  void layerPoints(int record, int totNum, double t, LayerPoint* points) const;

private:
  std::unique_ptr<NodeRecord[]> nodes_;
  std::unique_ptr<bool[]> used_;
};
