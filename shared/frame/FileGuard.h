// Ownership of one open stdio stream for the length of a scope.
#pragma once

#include <cstdio>

// Holds one stream, possibly null, and closes it when not null at the end of
// the owning scope. It never opens, flushes or reopens anything. Guards are
// locals of main, so every return closes the files in reverse order of
// creation: the output first, then the inputs.
class FileGuard {
public:
  explicit FileGuard(std::FILE* file) noexcept : file_(file) {}
  ~FileGuard() {
    if (file_ != nullptr) std::fclose(file_);
  }
  FileGuard(const FileGuard&) = delete;
  FileGuard& operator=(const FileGuard&) = delete;

  std::FILE* get() const { return file_; }

private:
  std::FILE* file_;
};
