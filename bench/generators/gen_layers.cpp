// gen_layers MB PATH: a keyword file of about MB megabytes for varnoth: a node
// section and an *ELEMENT_SHELL_THICKNESS section of quad and triangle shells
// on a grid of nodes, then *END. Beside it, PATH with .vtk and .nodes in place
// of its extension: a VTK file with one unit normal per node (POINT_DATA gives
// the node count) and an index list that selects the first three quarters of
// every grid row of shells, one range a row.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "VtkNormals.h"

namespace {

constexpr long long kColumns = 1000;  // nodes per grid row

std::string companion(const std::string& path, const char* extension) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + extension;
}

long long node(long long row, long long column) { return row * kColumns + column + 1; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const long long target = std::atoll(argv[1]) * 1000000LL;
  const std::string path = argv[2];
  // A grid cell costs about 150 bytes of keyword file: a node card, a shell
  // card and its thickness line.
  const long long rows = target / (150 * kColumns) + 2;
  const long long nodes = rows * kColumns;
  const long long shellsPerRow = kColumns - 1;

  std::FILE* model = std::fopen(path.c_str(), "w");
  std::FILE* vtk = std::fopen(companion(path, ".vtk").c_str(), "w");
  std::FILE* list = std::fopen(companion(path, ".nodes").c_str(), "w");
  if (model == nullptr || vtk == nullptr || list == nullptr) return 1;

  std::fprintf(model, "*KEYWORD\n*TITLE\ngrid of %lld shells\n*NODE\n", (rows - 1) * shellsPerRow);
  std::fprintf(vtk, "# vtk DataFile Version 3.0\nvtk output\nASCII\nDATASET POLYDATA\n");
  std::fprintf(vtk, "POINTS %lld float\n", nodes);
  for (long long r = 0; r < rows; ++r) {
    for (long long c = 0; c < kColumns; ++c) {
      const double x = static_cast<double>(c) * 0.01;
      const double y = static_cast<double>(r) * 0.01;
      const double z = static_cast<double>(c % 17) * 0.003 - static_cast<double>(r % 13) * 0.002;
      std::fprintf(model, "%lld,%f,%f,%f\n", node(r, c), x, y, z);
      std::fprintf(vtk, "%.7g %.7g %.7g%s", x, y, z, node(r, c) % 3 == 0 ? " \n" : " ");
    }
  }
  writeNormalsSection(vtk, nodes);

  std::fprintf(model, "*ELEMENT_SHELL_THICKNESS\n$\n$ ELEMENT CARDS FOR SHELL ELEMENTS\n$\n");
  std::fprintf(list, "shells\n");
  long long shell = 1;
  for (long long r = 0; r + 1 < rows; ++r) {
    std::fprintf(list, "%lld-%lld\n", shell, shell + shellsPerRow * 3 / 4 - 1);
    for (long long c = 0; c < shellsPerRow; ++c, ++shell) {
      const long long n1 = node(r, c), n2 = node(r, c + 1), n3 = node(r + 1, c + 1);
      const long long n4 = c % 5 == 4 ? n3 : node(r + 1, c);  // every fifth a triangle
      std::fprintf(model, "%8lld%8d%8lld%8lld%8lld%8lld\n%16.8f%16.8f%16.8f%16.8f\n", shell, 1, n1,
                   n2, n3, n4, 0.5, 0.5, 0.5, 0.5);
    }
  }
  std::fprintf(model, "*END\n");
  const bool closed = std::fclose(model) == 0 && std::fclose(vtk) == 0 && std::fclose(list) == 0;
  return closed ? 0 : 1;
}
