// gen_nodes MB PATH [fixed|space]: a keyword file of about MB megabytes whose
// one node section holds fixed-column six-field cards (the default; negative
// values touch the field before them, as LS-DYNA writes them) or space-form
// cards of number, x, y and z.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const long long target = std::atoll(argv[1]) * 1000000LL;
  const bool space = argc > 3 && std::strcmp(argv[3], "space") == 0;
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  long long written = std::fprintf(out, "*KEYWORD\n*NODE\n");
  if (!space) {
    written += std::fprintf(
        out, "$#   nid               x               y               z      tc      rc\n");
  }
  for (long long node = 1; written < target && node < 2147483647LL; ++node) {
    const double x = static_cast<double>(node % 1000) * 0.0123 - 6.0;
    const double y = static_cast<double>(node % 777) * -0.031 + 12.0;
    const double z = static_cast<double>(node % 91) * 0.25 - 11.0;
    if (space) {
      written += std::fprintf(out, "%lld %.9E %.9E %.9E\n", node, x, y, z);
    } else {
      written += std::fprintf(out, "%8lld%16.9E%16.9E%16.9E%8d%8d\n", node, x, y, z,
                              static_cast<int>(node % 8), 0);
    }
  }
  std::fprintf(out, "*END\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
