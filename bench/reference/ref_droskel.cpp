// The yardstick for droskel: its main path with fgets, sscanf and fprintf,
// the exponents widened to three digits.
// ref_droskel SURFACE OUTPUT (buffer.txt in the working folder)
#include <cstdio>

#include "ExponentText.h"
#include "SurfaceCounts.h"

// Each stream is read once, forwards. bufferVertices leaves the input just after its "Triangles"
// line, with both counts known, so the header can be written first; the vertices then come from
// the copy and the triangles from where the input stands.
int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  char line[1024];
  int vertices = 0, triangles = 0;
  const int status = bufferVertices(in, line, sizeof line, vertices, triangles);
  // The helper's failures are negative: -3 leaves as exit status 3.
  if (status != 0) return -status;
  std::fprintf(out, "1  %d  %d  %d\n1  %d\n", vertices, triangles, 3 * triangles, triangles);
  std::FILE* buffer = std::fopen("buffer.txt", "rt");
  if (buffer == nullptr) return 13;
  for (int k = 0; k < vertices && std::fgets(line, sizeof line, buffer) != nullptr; ++k) {
    float x = 0, y = 0, z = 0;
    if (std::sscanf(line, "%e %e %e", &x, &y, &z) != 3) return 8;
    // One buffer per coordinate, because exponentText returns the buffer it was given and fprintf
    // needs all three texts at once.
    char tx[40], ty[40], tz[40];
    std::fprintf(out, " %s %s %s \n", exponentText(tx, "%.6e", x), exponentText(ty, "%.6e", y),
                 exponentText(tz, "%.6e", z));
  }
  std::fclose(buffer);
  for (int l = 0; l < triangles; ++l) {
    int a = 0, b = 0, c = 0;
    if (std::fgets(line, sizeof line, in) == nullptr ||
        std::sscanf(line, "%d %d %d", &a, &b, &c) != 3) {
      return 9;
    }
    // The numbering stays as read and the last corner is negated: 1 2 3 becomes 1 2 -3.
    std::fprintf(out, "%d %d %d\n", a, b, -c);
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
