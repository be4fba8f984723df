// gen_off MB PATH: a triangle OFF file of about MB megabytes: a grid surface
// of vertices in fixed-point notation and two triangles per grid cell.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const long long target = std::atoll(argv[1]) * 1000000LL;
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  // A vertex line and its two triangles take at least 76 bytes, so a side of
  // sqrt(target / 76) vertices gives at least the asked size.
  long long side = 2;
  while (side * side * 76 < target) ++side;
  const long long vertices = side * side;
  const long long faces = 2 * (side - 1) * (side - 1);
  if (faces > 2147483647LL / 3) return 1;
  std::fprintf(out, "OFF\n%lld %lld %lld\n", vertices, faces, 3 * faces);
  for (long long j = 0; j < side; ++j) {
    for (long long i = 0; i < side; ++i) {
      const double z = static_cast<double>((i * 37 + j * 11) % 2000) * 0.0005 - 0.5;
      std::fprintf(out, "%.6f %.6f %.6f\n", static_cast<double>(i) * 0.01 - 5.0,
                   static_cast<double>(j) * -0.01 + 3.0, z);
    }
  }
  for (long long j = 0; j + 1 < side; ++j) {
    for (long long i = 0; i + 1 < side; ++i) {
      const long long a = j * side + i;
      std::fprintf(out, "3 %lld %lld %lld\n3 %lld %lld %lld\n", a, a + 1, a + side, a + 1,
                   a + side + 1, a + side);
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
