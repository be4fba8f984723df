// The yardstick for fennarik: its main path with fgets, sscanf and fprintf:
// the node run, then every run of tetra records under one solid header.
// ref_fennarik HMASCII OUTPUT
#include <cstdio>
#include <cstring>

#include "HmasciiFields.h"

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  const int material = 1;
  char line[1024];
  if (std::fgets(line, sizeof line, in) == nullptr) return 3;
  while (std::strstr(line, "*node") == nullptr) {
    if (std::fgets(line, sizeof line, in) == nullptr) return 4;
  }
  std::fputs("*NODE\n", out);
  int node = 0;
  double x = 0, y = 0, z = 0;
  while (std::strstr(line, "*node") != nullptr) {
    std::sscanf(recordFields(line, 6), "%d%*c%lf%*c%lf%*c%lf", &node, &x, &y, &z);
    std::fprintf(out, "%d,%f,%f,%f\n", node, x, y, z);
    if (std::fgets(line, sizeof line, in) == nullptr) return 5;
  }
  while (std::strstr(line, "*tetra") == nullptr) {
    if (std::fgets(line, sizeof line, in) == nullptr) return 6;
  }
  std::fputs("*ELEMENT_SOLID\n$\n$ ELEMENT CARDS FOR SOLID ELEMENTS\n$\n", out);
  bool more = true;
  while (more) {
    // A tetra number, its component (all of its digits), four nodes.
    int tetra[5] = {0, 0, 0, 0, 0};
    while (std::strstr(line, "*tetra") != nullptr) {
      std::sscanf(recordFields(line, 8), "%d%*c%*d%*c%d%*c%d%*c%d%*c%d", &tetra[0], &tetra[1],
                  &tetra[2], &tetra[3], &tetra[4]);
      std::fprintf(out, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", tetra[0], material, tetra[1], tetra[2],
                   tetra[3], tetra[4], tetra[4], tetra[4], tetra[4], tetra[4]);
      if (std::fgets(line, sizeof line, in) == nullptr) return 7;
    }
    while (more && std::strstr(line, "*tetra") == nullptr) {
      more = std::fgets(line, sizeof line, in) != nullptr;
    }
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
