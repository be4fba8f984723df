// gen_surf MB PATH: an Amira surface file (text form) of about MB megabytes: a
// grid surface with tab-led vertex lines and two triangles per grid cell, in
// the layout Amira writes (header blocks, one patch).
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const long long target = std::atoll(argv[1]) * 1000000LL;
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  // A vertex line (at least 28 bytes) and its two triangle lines (at least
  // 2 x 20 bytes on a grid of a million vertices) take about 70 bytes.
  long long side = 2;
  while (side * side * 70 < target) ++side;
  const long long vertices = side * side;
  const long long triangles = 2 * (side - 1) * (side - 1);
  if (triangles > 2147483647LL / 3) return 1;
  std::fputs(
      "# HyperSurface 0.1 ASCII\n\nParameters {\n    Materials {\n"
      "        Exterior {\n            id 0,\n            Color 1 0.8 0.4,\n"
      "            Transparency 0.501960754394531\n        }\n"
      "        Interior {\n            id 1\n        }\n    }\n}\n\n",
      out);
  std::fprintf(out, "Vertices %lld\n", vertices);
  for (long long j = 0; j < side; ++j) {
    for (long long i = 0; i < side; ++i) {
      const double z = static_cast<double>((i * 37 + j * 11) % 2000) * 0.05 - 50.0;
      std::fprintf(out, "\t%.6f %.6f %.6f\n", static_cast<double>(i) * 0.25 + 100.0,
                   static_cast<double>(j) * -0.25 + 900.0, z);
    }
  }
  std::fputs(
      "NBranchingPoints 0\nNVerticesOnCurves 0\nBoundaryCurves 0\nPatches 1\n{\n"
      "InnerRegion Interior\nOuterRegion Exterior\nBoundaryID 0\nBranchingPoints 0\n\n",
      out);
  std::fprintf(out, "Triangles %lld\n", triangles);
  for (long long j = 0; j + 1 < side; ++j) {
    for (long long i = 0; i + 1 < side; ++i) {
      const long long a = j * side + i + 1;  // Amira counts vertices from 1
      std::fprintf(out, "  %lld %lld %lld\n  %lld %lld %lld\n", a, a + 1, a + side, a + 1,
                   a + side + 1, a + side);
    }
  }
  std::fputs("}\n", out);
  return std::fclose(out) == 0 ? 0 : 1;
}
