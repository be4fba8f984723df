// The yardstick for wendimar's speed: its main path written plainly with
// fgets, sscanf and fprintf, as the pass reads and writes each card.
// ref_wendimar INPUT OUTPUT NODE_OFFSET
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 4) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  const int offset = std::atoi(argv[3]);
  char line[1000], rest[1000];
  bool nodeMode = false, solidMode = false, shellMode = false, thickness = false;
  while (std::fgets(line, sizeof line, in) != nullptr) {
    bool written = false;
    if (std::strstr(line, "$") == nullptr) {
      int v[10];
      char c[9];
      if (nodeMode) {
        if (std::sscanf(line, "%d%s", &v[0], rest) == 2) {
          std::fprintf(out, "%d%s\n", v[0] + offset, rest);
          written = true;
        } else {
          nodeMode = false;
        }
      } else if (solidMode) {
        if (std::sscanf(line, "%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d", &v[0], &c[0], &v[1], &c[1],
                        &v[2], &c[2], &v[3], &c[3], &v[4], &c[4], &v[5], &c[5], &v[6], &c[6], &v[7],
                        &c[7], &v[8], &c[8], &v[9]) == 19) {
          std::fprintf(out, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", v[0], v[1], v[2] + offset,
                       v[3] + offset, v[4] + offset, v[5] + offset, v[6] + offset, v[7] + offset,
                       v[8] + offset, v[9] + offset);
          written = true;
        } else {
          solidMode = false;
        }
      } else if (shellMode) {
        if (thickness) {
          thickness = false;
        } else {
          thickness = true;
          if (std::sscanf(line, "%d%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
            std::fprintf(out, "%8d%8d%8d%8d%8d%8d\n", v[0], v[1], v[2] + offset, v[3] + offset,
                         v[4] + offset, v[5] + offset);
            written = true;
          } else {
            shellMode = false;
          }
        }
      }
    }
    if (!written) std::fprintf(out, "%s", line);
    if (std::strstr(line, "*NODE") != nullptr) {
      nodeMode = true;
    } else if (std::strstr(line, "*ELEMENT_SOLID") != nullptr) {
      solidMode = true;
    } else if (std::strstr(line, "*ELEMENT_SHELL") != nullptr) {
      shellMode = true;
      thickness = false;
    }
  }
  std::fclose(out);
  std::fclose(in);
  return 0;
}
