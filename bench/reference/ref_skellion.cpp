// The yardstick for skellion: its main path with fgets, fscanf and fprintf.
// The copy ends at the first token that is not a number as a whole.
// ref_skellion VTK OUTPUT
#include <cstdio>
#include <cstring>

namespace {

// The next token, when it reads as a real number with nothing left over.
bool nextNumber(std::FILE* in, char (&token)[256]) {
  double value = 0;
  int used = 0;
  return std::fscanf(in, "%255s", token) == 1 && std::sscanf(token, "%lf%n", &value, &used) == 1 &&
         token[used] == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rt");
  std::FILE* out = std::fopen(argv[2], "wb");
  if (in == nullptr || out == nullptr) return 1;
  char line[1024];
  if (std::fgets(line, sizeof line, in) == nullptr) return 3;
  while (std::strstr(line, "NORMALS") == nullptr) {
    if (std::fgets(line, sizeof line, in) == nullptr) return 4;
  }
  char tokens[3][256];
  for (;;) {
    int count = 0;
    while (count < 3 && nextNumber(in, tokens[count])) ++count;
    if (count == 3) std::fprintf(out, "%s %s %s\n", tokens[0], tokens[1], tokens[2]);
    if (count == 2) std::fprintf(out, "%s %s\n", tokens[0], tokens[1]);
    if (count == 1) std::fprintf(out, "%s\n", tokens[0]);
    if (count < 3) break;
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 14;
}
