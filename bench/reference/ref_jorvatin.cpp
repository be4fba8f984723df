// The yardstick for jorvatin: its main path with fgets, sscanf and fprintf,
// the exponents widened to three digits.
// ref_jorvatin KEYWORD OUTPUT
#include <cstdio>
#include <cstring>

#include "ExponentText.h"
#include "SeparatedFields.h"

// Finds the first node card, lets it settle the layout for the whole block, then rewrites card
// after card until a line does not begin with an integer.
int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wt");
  if (in == nullptr || out == nullptr) return 1;
  char line[1024];
  if (std::fgets(line, sizeof line, in) == nullptr) return 3;
  while (std::strstr(line, "*NODE") == nullptr) {
    if (std::fgets(line, sizeof line, in) == nullptr) return 4;
  }
  do {
    if (std::fgets(line, sizeof line, in) == nullptr) return 8;
  } while (std::strstr(line, "$") != nullptr);

  // number and codes; x, y, z
  int ints[3] = {0, 0, 0};
  double reals[3] = {0, 0, 0};
  // Blank-parted cards with all six fields pass here too; only cards without both codes fall back
  // to the four-field form.
  const bool commaForm = scanSeparatedFields(line, "dfffdd", ints, reals) == 6;
  if (!commaForm &&
      std::sscanf(line, "%d%lf%lf%lf", &ints[0], &reals[0], &reals[1], &reals[2]) != 4) {
    return 5;
  }
  for (;;) {
    int number = 0;
    if (std::sscanf(line, "%d", &number) != 1) break;
    if (commaForm) {
      if (scanSeparatedFields(line, "dfffdd", ints, reals) != 6) return 6;
    } else {
      if (std::sscanf(line, "%d%lf%lf%lf", &ints[0], &reals[0], &reals[1], &reals[2]) != 4)
        return 7;
      // The trial scan above can leave a code behind when a card has five fields.
      ints[1] = ints[2] = 0;
    }
    char tx[40], ty[40], tz[40];
    // Twelve decimals and a three-digit exponent make 19 characters, 20 with a minus sign, so a
    // negative value fills its column exactly.
    std::fprintf(out, "%8d%5d%20s%20s%20s%5d\n", ints[0], ints[1],
                 exponentText(tx, "%.12E", reals[0]), exponentText(ty, "%.12E", reals[1]),
                 exponentText(tz, "%.12E", reals[2]), ints[2]);
    // The block needs a closing line; the end of the file right after a card is status 8.
    if (std::fgets(line, sizeof line, in) == nullptr) return 8;
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
