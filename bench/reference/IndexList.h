// The TrueGrid index list of the yardsticks, read with plain stdio: lines up
// to the first that begins with a number are skipped, then every token read
// with fscanf "%s" gives a number or, through sscanf "%d%c%d", a range.
#pragma once

#include <cstdio>

class IndexList {
public:
  explicit IndexList(std::FILE* file) : file_(file) {
    char line[1024];
    long start = std::ftell(file_);
    while (std::fgets(line, sizeof line, file_) != nullptr) {
      int number = 0;
      if (std::sscanf(line, "%d", &number) == 1) {
        std::fseek(file_, start, SEEK_SET);
        return;
      }
      start = std::ftell(file_);
    }
  }

  // The next index, 0 at the end of the list. A descending range such as
  // 9-4 gives its first number alone.
  int next() {
    if (current_ != rangeEnd_) return ++current_;
    char token[256];
    while (std::fscanf(file_, "%255s", token) == 1) {
      int first = 0, last = 0;
      char separator = 0;
      const int read = std::sscanf(token, "%d%c%d", &first, &separator, &last);
      if (read < 1) continue;
      current_ = first;
      rangeEnd_ = read == 3 && last > first ? last : first;
      return current_;
    }
    current_ = rangeEnd_ = 0;
    return 0;
  }

private:
  std::FILE* file_;
  int current_ = 0;
  int rangeEnd_ = 0;
};
