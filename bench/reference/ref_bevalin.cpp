// The yardstick for bevalin: its main path with fgets, sscanf and fprintf:
// a counting pass, then the vertex pass and the triangle pass from the start.
// ref_bevalin HMASCII OUTPUT
#include <cstdio>
#include <cstring>

#include "HmasciiFields.h"

namespace {

// Reads on from the current line to the first that contains `kind`.
bool findRun(std::FILE* in, char* line, int size, const char* kind) {
  while (std::strstr(line, kind) == nullptr) {
    if (std::fgets(line, size, in) == nullptr) return false;
  }
  return true;
}

// The number of the last record of the run that starts at the current line.
int countRun(std::FILE* in, char* line, int size, const char* kind) {
  int count = 0;
  while (std::strstr(line, kind) != nullptr) {
    std::sscanf(recordFields(line, 6), "%d", &count);
    if (std::fgets(line, size, in) == nullptr) break;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  char line[1024];
  if (std::fgets(line, sizeof line, in) == nullptr) return 3;
  if (!findRun(in, line, sizeof line, "*node")) return 4;
  const int vertices = countRun(in, line, sizeof line, "*node");
  if (!findRun(in, line, sizeof line, "*tri")) return 5;
  const int triangles = countRun(in, line, sizeof line, "*tri");
  std::fprintf(out, "OFF\n%d %d %d\n", vertices, triangles, 3 * triangles);

  std::rewind(in);
  line[0] = '\0';
  if (!findRun(in, line, sizeof line, "*node")) return 6;
  int node = 0;
  double x = 0, y = 0, z = 0;
  for (int j = 0; j < vertices; ++j) {
    std::sscanf(recordFields(line, 6), "%d%*c%lf%*c%lf%*c%lf", &node, &x, &y, &z);
    std::fprintf(out, "%.6lf %.6lf %.6lf\n", x, y, z);
    if (std::fgets(line, sizeof line, in) == nullptr) return 7;
  }

  std::rewind(in);
  line[0] = '\0';
  if (!findRun(in, line, sizeof line, "*tri")) return 8;
  // A triangle number, its component, three nodes.
  int triangle[5] = {0, 0, 0, 0, 0};
  for (int l = 0; l < triangles; ++l) {
    std::sscanf(recordFields(line, 6), "%d%*c%d%*c%d%*c%d%*c%d", &triangle[0], &triangle[1],
                &triangle[2], &triangle[3], &triangle[4]);
    std::fprintf(out, "3 %d %d %d\n", triangle[2] - 1, triangle[3] - 1, triangle[4] - 1);
    if (std::fgets(line, sizeof line, in) == nullptr) return 9;
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
