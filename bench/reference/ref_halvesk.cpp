// The yardstick for halvesk: its main path with fgets, sscanf and fprintf,
// the exponents widened to three digits.
// ref_halvesk OFF OUTPUT
#include <cstdio>

#include "ExponentText.h"

// One forward pass: the counts give the header and then say how many vertex and face lines are
// read, so a short or unreadable line ends the run with the status of its section.
int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  char line[1024];
  int vertices = 0, faces = 0, edges = 0;
  // The first line is dropped unchecked; the counts must stand on the second.
  if (std::fgets(line, sizeof line, in) == nullptr) return 3;
  if (std::fgets(line, sizeof line, in) == nullptr ||
      std::sscanf(line, "%d%d%d", &vertices, &faces, &edges) != 3) {
    return 4;
  }
  std::fprintf(out, "1  %d  %d  %d\n1  %d\n", vertices, faces, edges, faces);
  for (int j = 0; j < vertices; ++j) {
    double x = 0, y = 0, z = 0;
    if (std::fgets(line, sizeof line, in) == nullptr ||
        std::sscanf(line, "%lf%lf%lf", &x, &y, &z) != 3) {
      return 5;
    }
    char tx[40], ty[40], tz[40];
    std::fprintf(out, " %s %s %s\n", exponentText(tx, "%.6e", x), exponentText(ty, "%.6e", y),
                 exponentText(tz, "%.6e", z));
  }
  for (int k = 0; k < faces; ++k) {
    int a = 0, b = 0, c = 0;
    // The leading corner count is skipped and adds nothing to sscanf's result, so 3 means three
    // indices were read.
    if (std::fgets(line, sizeof line, in) == nullptr ||
        std::sscanf(line, "%*d%d%d%d", &a, &b, &c) != 3) {
      return 6;
    }
    // Indices go from zero-based to one-based before the sign changes: 3 0 1 2 becomes 1 2 -3.
    std::fprintf(out, "%d %d %d\n", a + 1, b + 1, -(c + 1));
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
