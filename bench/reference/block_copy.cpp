// Not a yardstick: the least a program that reads its input and writes its
// output through user space takes here. Copies the input to the output in
// 64 KiB blocks with unbuffered fread and fwrite, as the suite's programs
// move their text, and does nothing else. cp may copy inside the system
// and need no user-space copy at all, so it can be faster than this.
// block_copy INPUT OUTPUT
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rb");
  std::FILE* out = std::fopen(argv[2], "wb");
  if (in == nullptr || out == nullptr) return 1;
  std::setvbuf(in, nullptr, _IONBF, 0);
  std::setvbuf(out, nullptr, _IONBF, 0);
  std::vector<char> block(std::size_t{1} << 16);
  std::size_t got = 0;
  while ((got = std::fread(block.data(), 1, block.size(), in)) > 0) {
    if (std::fwrite(block.data(), 1, got, out) != got) return 1;
  }
  return std::ferror(in) != 0 || std::fclose(out) != 0 ? 1 : 0;
}
