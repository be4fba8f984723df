// The NORMALS section of the generated VTK files: one unit normal per point.
#pragma once

#include <cmath>
#include <cstdio>

// Writes "POINT_DATA", the NORMALS keyword line and `points` unit normals,
// three a line, then a SCALARS section after them (which readers of the
// normals must stop at).
inline void writeNormalsSection(std::FILE* out, long long points) {
  std::fprintf(out, "\nPOINT_DATA %lld\nNORMALS Normals float\n", points);
  for (long long p = 0; p < points; ++p) {
    const double x = static_cast<double>(p % 7) - 3.0;
    const double y = static_cast<double>(p % 5) - 2.0;
    const double z = 1.0 + static_cast<double>(p % 3);
    const double length = std::sqrt(x * x + y * y + z * z);
    std::fprintf(out, "%.7g %.7g %.7g%s", x / length, y / length, z / length,
                 p % 3 == 2 ? " \n" : " ");
  }
  std::fprintf(out, "\nSCALARS pressure float 1\nLOOKUP_TABLE default\n0 1 2 3\n");
}
