// gen_keyword MB PATH: a keyword file of about MB megabytes with node, solid
// and shell sections (shells with thickness lines) in the suite's card forms.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const long long target = std::atoll(argv[1]) * 1000000LL;
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  // About 28% nodes, 32% solids, 40% shells by size.
  long long written = std::fprintf(out, "*KEYWORD\n*NODE\n");
  int node = 1;
  while (written < target * 28 / 100) {
    written += std::fprintf(out, "%d,%f,%f,%f\n", node, node * 0.001, -node * 0.002, node * 0.5);
    ++node;
  }
  written += std::fprintf(out, "*ELEMENT_SOLID\n$\n$ ELEMENT CARDS FOR SOLID ELEMENTS\n$\n");
  for (int solid = 1; written < target * 60 / 100; ++solid) {
    const int n = solid % (node - 8) + 1;
    written += std::fprintf(out, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", solid, 1, n, n + 1, n + 2,
                            n + 3, n + 4, n + 5, n + 6, n + 7);
  }
  written +=
      std::fprintf(out, "*ELEMENT_SHELL_THICKNESS\n$\n$ ELEMENT CARDS FOR SHELL ELEMENTS\n$\n");
  for (int shell = 1; written < target; ++shell) {
    const int n = shell % (node - 4) + 1;
    written += std::fprintf(out, "%8d%8d%8d%8d%8d%8d\n%16.8f%16.8f%16.8f%16.8f\n", shell, 2, n,
                            n + 1, n + 2, n + 3, 0.5, 0.5, 0.5, 0.5);
  }
  std::fprintf(out, "*END\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
