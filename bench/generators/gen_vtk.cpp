// gen_vtk MB PATH: a legacy VTK polydata file of about MB megabytes: points,
// then their unit normals nine values a line as VTK writes them, then a
// scalar section that is not part of the normals.
#include <cstdio>
#include <cstdlib>

#include "VtkNormals.h"

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const long long target = std::atoll(argv[1]) * 1000000LL;
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  // A point and its normal take at least 44 bytes together.
  const long long points = target / 44;
  std::fprintf(out, "# vtk DataFile Version 3.0\nvtk output\nASCII\nDATASET POLYDATA\n");
  std::fprintf(out, "POINTS %lld float\n", points);
  for (long long p = 0; p < points; ++p) {
    std::fprintf(out, "%.7g %.7g %.7g%s", static_cast<double>(p % 1000) * 0.013,
                 static_cast<double>(p % 613) * -0.021, static_cast<double>(p % 97) * 0.5,
                 p % 3 == 2 ? " \n" : " ");
  }
  writeNormalsSection(out, points);
  return std::fclose(out) == 0 ? 0 : 1;
}
