// The yardstick for varnoth: its main path with fgets, sscanf, fscanf and
// fprintf: the node table, the normals, the solids on the listed shells in
// one forward pass, then the new nodes and the node-list file.
// ref_varnoth KEYWORD VTK LIST NODES LAYERS OUTPUT NODEFILE
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "IndexList.h"
#include "SeparatedFields.h"

namespace {

// A node's place in the vector is its number less one. The flag is set once its layer points
// exist, and later selects the nodes to write out.
struct Node {
  double x, y, z;
  double nx, ny, nz;
  bool used;
};

// A new node's position, kept at the same index as the node it was made from.
struct Point {
  double x, y, z;
};

// From the current line on, the first line that contains `keyword`, then on
// past every line that holds "*" or "$": the first card of its section.
bool findFirstCard(std::FILE* in, char* line, int size, const char* keyword) {
  // The current line is tested before any reading, so the caller must have filled it.
  while (std::strstr(line, keyword) == nullptr) {
    if (std::fgets(line, size, in) == nullptr) return false;
  }
  // The keyword line holds "*" itself, so this loop also steps over it.
  while (std::strchr(line, '*') != nullptr || std::strchr(line, '$') != nullptr) {
    if (std::fgets(line, size, in) == nullptr) return false;
  }
  return true;
}

// The square of a normal's component with the opposite sign.
double against(double component) {
  // 0.6 gives -0.36 and -0.5 gives 0.25.
  return component < 0 ? component * component : -(component * component);
}

}  // namespace

// Loads all nodes and normals first, since a shell may refer to any of them. The solids are then
// written while the shell cards go by, which also fills the layer points, and only afterwards are
// the new nodes written.
int main(int argc, char** argv) {
  if (argc < 8) return 1;
  std::FILE* model = std::fopen(argv[1], "rt");
  std::FILE* vtk = std::fopen(argv[2], "rt");
  std::FILE* list = std::fopen(argv[3], "rt");
  std::FILE* out = std::fopen(argv[6], "wt");
  if (model == nullptr || vtk == nullptr || list == nullptr || out == nullptr) return 1;
  int nodeNum = 0, totNum = 0;
  // The layer count divides below and indexes an array of three, hence 1 to 3.
  if (std::sscanf(argv[4], "%d", &nodeNum) != 1 || std::sscanf(argv[5], "%d", &totNum) != 1 ||
      nodeNum < 0 || totNum < 1 || totNum > 3) {
    return 1;
  }
  const int elementVal = 1;
  const double t = 1.0 / totNum;
  int elementNumber = 1;

  const auto count = static_cast<std::size_t>(nodeNum);
  std::vector<Node> nodes(count);
  std::vector<Point> layers[3];
  for (int k = 0; k < totNum; ++k) layers[k].resize(count);

  char line[1024];
  if (std::fgets(line, sizeof line, model) == nullptr) return 4;
  if (!findFirstCard(model, line, sizeof line, "*NODE")) return 4;
  for (Node& node : nodes) {
    int number = 0;
    double xyz[3] = {0, 0, 0};
    // The card's own number is read but not kept: the order of the cards numbers the nodes.
    if (scanSeparatedFields(line, "dfff", &number, xyz) < 4) return 4;
    node = Node{xyz[0], xyz[1], xyz[2], 0, 0, 0, false};
    if (std::fgets(line, sizeof line, model) == nullptr) return 4;
  }

  char vtkLine[1024] = "";
  while (std::strstr(vtkLine, "NORMALS") == nullptr) {
    if (std::fgets(vtkLine, sizeof vtkLine, vtk) == nullptr) return 5;
  }
  // Normals carry no number either, so the n-th triple belongs to the n-th node card.
  for (Node& node : nodes) {
    if (std::fscanf(vtk, "%lf%lf%lf", &node.nx, &node.ny, &node.nz) != 3) return 5;
  }

  if (!findFirstCard(model, line, sizeof line, "*ELEMENT_SHELL_THICKNESS")) return 6;
  IndexList wanted(list);
  std::fputs("*ELEMENT_SOLID\n$\n$ ELEMENT CARDS FOR SOLID ELEMENTS\n$\n", out);
  // The index moves on only after a match and the model is never rewound, so the list must follow
  // the order of the cards; an index already passed runs to the end of the file and gives status
  // 6.
  for (int index = wanted.next(); index != 0;) {
    int shell = 0, n[4] = {0, 0, 0, 0};
    if (std::sscanf(line, "%d%*d%d%d%d%d", &shell, &n[0], &n[1], &n[2], &n[3]) < 5) return 6;
    if (shell == index) {
      for (int m : n) {
        if (m < 1 || m > nodeNum) return 6;
        const auto record = static_cast<std::size_t>(m - 1);
        Node& node = nodes[record];
        // Neighbouring shells share nodes; their points are computed once.
        if (node.used) continue;
        const double dx = against(node.nx), dy = against(node.ny), dz = against(node.nz);
        for (int k = 1; k <= totNum; ++k) {
          Point& point = layers[k - 1][record];
          // With two layers t is 0.5, so layer 1 lies halfway along the offset and layer 2 at its
          // end.
          point.x = ((k * dx) * t) + node.x;
          point.y = ((k * dy) * t) + node.y;
          point.z = ((k * dz) * t) + node.z;
        }
        node.used = true;
      }
      for (int k = 1; k <= totNum; ++k) {
        // Layer k of node m is numbered m + k * nodeNum: with 100 nodes, node 7 becomes 107 and
        // 207. For k = 1 the lower side is the shell's own nodes.
        const int below = (k - 1) * nodeNum, above = k * nodeNum;
        // The first node fills two corners on each side, and the fourth is not written.
        std::fprintf(out, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", elementNumber++, elementVal,
                     n[2] + below, n[1] + below, n[0] + below, n[0] + below, n[2] + above,
                     n[1] + above, n[0] + above, n[0] + above);
      }
      index = wanted.next();
    }
    // Steps over the card's thickness line to the next card. This also runs after the last match,
    // so two more lines must follow that card.
    if (std::fgets(line, sizeof line, model) == nullptr ||
        std::fgets(line, sizeof line, model) == nullptr) {
      return 6;
    }
  }

  std::FILE* nodeList = std::fopen(argv[7], "wt");
  if (nodeList == nullptr) return 7;
  std::fputs("*NODE\n", out);
  int used = 0;
  for (std::size_t record = 0; record < count; ++record) {
    if (!nodes[record].used) continue;
    ++used;
    const int m = static_cast<int>(record) + 1;
    for (int k = 1; k <= totNum; ++k) {
      const Point& point = layers[k - 1][record];
      std::fprintf(out, "%d,%0.6f,%0.6f,%0.6f\n", m + k * nodeNum, point.x, point.y, point.z);
    }
    // Only the outermost layer is listed, eight numbers to a line.
    std::fprintf(nodeList, "%d%s", m + totNum * nodeNum, used % 8 == 0 ? "\n" : ", ");
  }
  std::fprintf(nodeList, "\n$ Made new elements for %d existing nodes\n", used);
  std::fputs("*END\n", out);
  std::fclose(model);
  std::fclose(vtk);
  std::fclose(list);
  // Closed in a statement of its own, so that a failure on one file does not keep the other from
  // being closed.
  const bool listWritten = std::fclose(nodeList) == 0;
  return std::fclose(out) == 0 && listWritten ? 0 : 14;
}
