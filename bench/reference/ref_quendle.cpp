// The yardstick for quendle: its main path with fgets, sscanf and fprintf. One
// pass notes where every shell card of the block starts, then each listed
// shell is edited in place (part number and thickness line) through fseek on
// an unbuffered stream, so that a seek does not read a buffer back in.
// ref_quendle KEYWORD LIST PART THICKNESS
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "IndexList.h"

namespace {

struct Shell {
  int number;
  long card;       // offset of the card line
  long thickness;  // offset of its thickness line
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return 1;
  std::FILE* file = std::fopen(argv[1], "rb");
  std::FILE* list = std::fopen(argv[2], "rt");
  if (file == nullptr || list == nullptr) return 1;
  int part = 0;
  double thickness = 0;
  if (std::sscanf(argv[3], "%d", &part) != 1 || std::sscanf(argv[4], "%lf", &thickness) != 1) {
    return 1;
  }
  char line[1024];
  if (std::fgets(line, sizeof line, file) == nullptr) return 3;
  while (std::strstr(line, "ELEMENT CARDS FOR SHELL ELEMENTS") == nullptr) {
    if (std::fgets(line, sizeof line, file) == nullptr) return 4;
  }
  if (std::fgets(line, sizeof line, file) == nullptr) return 8;

  // The shell block: card and thickness line pairs up to the first line that
  // does not begin with an integer.
  std::vector<Shell> shells;
  for (;;) {
    Shell shell{0, std::ftell(file), 0};
    if (std::fgets(line, sizeof line, file) == nullptr ||
        std::sscanf(line, "%d", &shell.number) != 1) {
      break;
    }
    shell.thickness = std::ftell(file);
    shells.push_back(shell);
    if (std::fgets(line, sizeof line, file) == nullptr) break;
  }
  // By number, and among equal numbers in file order.
  std::stable_sort(shells.begin(), shells.end(),
                   [](const Shell& a, const Shell& b) { return a.number < b.number; });

  std::fclose(file);
  file = std::fopen(argv[1], "r+b");
  if (file == nullptr || std::setvbuf(file, nullptr, _IONBF, 0) != 0) return 1;

  // Each listed shell: the first with its number at or after the last edit,
  // else the first in the block, as a forward search that wraps around finds it.
  IndexList wanted(list);
  long position = 0;
  for (int number = wanted.next(); number != 0; number = wanted.next()) {
    auto first = std::lower_bound(shells.begin(), shells.end(), number,
                                  [](const Shell& s, int n) { return s.number < n; });
    auto last = first;
    while (last != shells.end() && last->number == number) ++last;
    if (first == last) return 5;
    auto found =
        std::find_if(first, last, [position](const Shell& s) { return s.card >= position; });
    if (found == last) found = first;
    std::fseek(file, found->card + 8, SEEK_SET);
    std::fprintf(file, "%8d", part);
    std::fseek(file, found->thickness, SEEK_SET);
    std::fprintf(file, "%16.8f%16.8f%16.8f%16.8f", thickness, thickness, thickness, thickness);
    position = found->thickness;
  }
  std::fclose(list);
  return std::fclose(file) == 0 ? 0 : 14;
}
