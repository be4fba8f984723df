// Not a yardstick: the least a program that reads its input and writes its
// output through user space takes here. Copies the input to the output,
// read in 64 KiB blocks and written 256 KiB at a time with unbuffered fread
// and fwrite, as the suite's programs move their text, and does nothing
// else. cp may copy inside the system
// and need no user-space copy at all, so it can be faster than this.
// block_copy INPUT OUTPUT
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  std::FILE* in = std::fopen(argv[1], "rb");
  std::FILE* out = std::fopen(argv[2], "wb");
  if (in == nullptr || out == nullptr) return 1;
  std::setvbuf(in, nullptr, _IONBF, 0);
  std::setvbuf(out, nullptr, _IONBF, 0);
  constexpr std::size_t kRead = std::size_t{1} << 16;
  constexpr std::size_t kWrite = std::size_t{1} << 18;
  // Read to a 64-byte boundary, as the programs read their blocks: the
  // system copies into memory off it far slower.
  constexpr std::size_t kAlignment = 64;
  std::vector<char> buffer(kWrite + kAlignment);
  const auto address = reinterpret_cast<std::uintptr_t>(buffer.data());
  char* const block = buffer.data() + (kAlignment - address % kAlignment) % kAlignment;
  std::size_t used = 0;
  std::size_t got = 0;
  while ((got = std::fread(block + used, 1, std::min(kRead, kWrite - used), in)) > 0) {
    used += got;
    if (used == kWrite) {
      if (std::fwrite(block, 1, used, out) != used) return 1;
      used = 0;
    }
  }
  if (std::fwrite(block, 1, used, out) != used) return 1;
  return std::ferror(in) != 0 || std::fclose(out) != 0 ? 1 : 0;
}
