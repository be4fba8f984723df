// The yardstick for wendimar: its main path with fgets, sscanf and fprintf,
// as the pass reads and writes each card. A node card keeps the whole rest of
// its line after the number; without a comma, the new number keeps the
// columns that the leading blanks and the old number took. A shell card is
// followed by a thickness line unless the next line reads as a shell card or
// holds "*".
// ref_wendimar INPUT OUTPUT NODE_OFFSET
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 4) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  int offset = 0;
  if (std::sscanf(argv[3], "%d", &offset) != 1) return 1;
  char line[1024];
  bool nodeMode = false, solidMode = false, shellMode = false, thickness = false;
  while (std::fgets(line, sizeof line, in) != nullptr) {
    bool written = false;
    if (std::strchr(line, '$') == nullptr) {
      int v[10];
      char c[9];
      if (nodeMode) {
        int used = 0;
        char token[2];
        if (std::sscanf(line, "%d%n%1s", &v[0], &used, token) == 2) {
          const char* rest = line + used;
          const int width = std::strchr(line, ',') != nullptr ? 0 : used;
          const char* end = rest[std::strlen(rest) - 1] == '\n' ? "" : "\n";
          std::fprintf(out, "%*d%s%s", width, v[0] + offset, rest, end);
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
        const bool card =
            std::sscanf(line, "%d%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6;
        if (thickness && !card && std::strchr(line, '*') == nullptr) {
          thickness = false;
        } else if (card) {
          thickness = true;
          std::fprintf(out, "%8d%8d%8d%8d%8d%8d\n", v[0], v[1], v[2] + offset, v[3] + offset,
                       v[4] + offset, v[5] + offset);
          written = true;
        } else {
          shellMode = false;
        }
      }
    }
    if (!written) std::fputs(line, out);
    if (std::strstr(line, "*NODE") != nullptr) {
      nodeMode = true;
    } else if (std::strstr(line, "*ELEMENT_SOLID") != nullptr) {
      solidMode = true;
    } else if (std::strstr(line, "*ELEMENT_SHELL") != nullptr) {
      shellMode = true;
      thickness = false;
    }
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
