// gen_shells MB PATH: a keyword file of about MB megabytes whose shell
// section holds card and thickness-line pairs numbered 1 to N, and two index
// lists beside it naming every shell once:
// PATH.ascending.nodes (1 to N) and PATH.descending.nodes (N down to 1).
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long long kPairBytes = 49 + 65;  // shell card and thickness line

bool writeList(const std::string& path, long long shells, bool ascending) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return false;
  std::fprintf(out, "shells of %s\n", ascending ? "ascending" : "descending");
  for (long long i = 1; i <= shells; ++i) {
    std::fprintf(out, "%lld\n", ascending ? i : shells + 1 - i);
  }
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  long long shells = std::atoll(argv[1]) * 1000000LL / kPairBytes;
  const std::string path = argv[2];
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "*KEYWORD\n*NODE\n");
  for (int node = 1; node <= 1000; ++node) {
    std::fprintf(out, "%d,%f,%f,%f\n", node, node * 0.001, -node * 0.002, node * 0.5);
  }
  std::fprintf(out, "*ELEMENT_SHELL_THICKNESS\n$\n$ ELEMENT CARDS FOR SHELL ELEMENTS\n$\n");
  for (long long shell = 1; shell <= shells; ++shell) {
    const int n = static_cast<int>(shell % 996) + 1;
    std::fprintf(out, "%8lld%8d%8d%8d%8d%8d\n%16.8f%16.8f%16.8f%16.8f\n", shell, 2, n, n + 1, n + 2,
                 n + 3, 0.5, 0.5, 0.5, 0.5);
  }
  std::fprintf(out, "*END\n");
  if (std::fclose(out) != 0) return 1;
  const bool listed = writeList(path + ".ascending.nodes", shells, true) &&
                      writeList(path + ".descending.nodes", shells, false);
  std::printf("%lld shells\n", shells);
  return listed ? 0 : 1;
}
