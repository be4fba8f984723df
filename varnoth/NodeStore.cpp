#include "varnoth/NodeStore.h"

#include <cstddef>
#include <new>

namespace {

constexpr long long kLargestNumber = 2147483647;

// The square of a normal's component with the opposite sign: the layers grow
// against the normals. A zero component gives its square negated.
double against(double component) {
  return component < 0 ? component * component : -(component * component);
}

}  // namespace

bool NodeStore::allocate(int nodeNum, int totNum) {
  if (static_cast<long long>(nodeNum) * (totNum + 1) > kLargestNumber) return false;
  const auto count = static_cast<std::size_t>(nodeNum);
  nodes_.reset(new (std::nothrow) NodeRecord[count]);
  used_.reset(new (std::nothrow) bool[count]());
  return nodes_ != nullptr && used_ != nullptr;
}

void NodeStore::release() {
  nodes_.reset();
  used_.reset();
}

void NodeStore::layerPoints(int record, int totNum, double t, LayerPoint* points) const {
  const NodeRecord& node = nodes_.get()[record];
  const double dx = against(node.nx);
  const double dy = against(node.ny);
  const double dz = against(node.nz);
  for (int k = 1; k <= totNum; ++k) {
    points[k - 1] =
        LayerPoint{((k * dx) * t) + node.x, ((k * dy) * t) + node.y, ((k * dz) * t) + node.z};
  }
}
