// The yardstick for lumbrax: its main path with fgets, sscanf and fprintf.
// ref_lumbrax SURFACE OUTPUT (buffer.txt in the working folder)
#include <cstdio>

#include "SurfaceCounts.h"

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  char line[1024];
  int vertices = 0, triangles = 0;
  const int status = bufferVertices(in, line, sizeof line, vertices, triangles);
  if (status != 0) return -status;
  std::fprintf(out, "OFF\n%d %d %d\n", vertices, triangles, 3 * triangles);
  std::FILE* buffer = std::fopen("buffer.txt", "rt");
  if (buffer == nullptr) return 13;
  // Each vertex line without its first character; an empty line stays empty.
  for (int k = 0; k < vertices && std::fgets(line, sizeof line, buffer) != nullptr; ++k) {
    std::fputs(line[0] == '\n' ? line : line + 1, out);
  }
  std::fclose(buffer);
  for (int l = 0; l < triangles; ++l) {
    int a = 0, b = 0, c = 0;
    if (std::fgets(line, sizeof line, in) == nullptr ||
        std::sscanf(line, "%d %d %d", &a, &b, &c) != 3) {
      return 8;
    }
    std::fprintf(out, "3 %d %d %d\n", a - 1, b - 1, c - 1);
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
