// The yardstick for pelmora: its main path with fgets, sscanf and fprintf: a
// new shell for every listed shell, found in one forward pass.
// ref_pelmora KEYWORD LIST OUTPUT
#include <cstdio>
#include <cstring>

#include "IndexList.h"

int main(int argc, char** argv) {
  if (argc < 4) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* list = std::fopen(argv[2], "rt");
  std::FILE* out = std::fopen(argv[3], "wt");
  if (in == nullptr || list == nullptr || out == nullptr) return 1;
  int shellNumber = 1;
  const int part = 3;
  const double thickness = 1.5;
  char line[1024];
  if (std::fgets(line, sizeof line, in) == nullptr) return 3;
  while (std::strstr(line, "ELEMENT CARDS FOR SHELL ELEMENTS") == nullptr) {
    if (std::fgets(line, sizeof line, in) == nullptr) return 4;
  }
  IndexList wanted(list);
  int previous = 0;
  for (int shell = wanted.next(); shell != 0; previous = shell, shell = wanted.next()) {
    if (shell == previous) continue;
    if (shell < previous) return 7;
    // The wanted card: the first line after the last one found that begins
    // with the wanted number and reads as six integers.
    int card[6] = {0, 0, 0, 0, 0, 0};
    do {
      if (std::fgets(line, sizeof line, in) == nullptr) return 5;
    } while (std::sscanf(line, "%d%d%d%d%d%d", &card[0], &card[1], &card[2], &card[3], &card[4],
                         &card[5]) != 6 ||
             card[0] != shell);
    std::fprintf(out, "%8d%8d%8d%8d%8d%8d\n%16.8f%16.8f%16.8f%16.8f\n", shellNumber++, part,
                 card[2], card[3], card[4], card[5], thickness, thickness, thickness, thickness);
  }
  std::fclose(in);
  std::fclose(list);
  return std::fclose(out) == 0 ? 0 : 14;
}
