// Files for tests: temporary streams with a given text, and whole files as bytes.
#pragma once

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "shared/frame/FileGuard.h"
#include "shared/io/TextWriter.h"

namespace testfiles {

// An empty binary stream for reading and writing that no other process
// shares, gone when it is closed (null when none can be made). std::tmpfile
// is no such stream everywhere: the Windows runtime makes it in the root of
// the drive under names that parallel test processes share.
inline std::FILE* scratchFile() {
  static std::atomic<unsigned> counter{0};
  static const unsigned long long run =
      std::random_device{}() * 0x100000000ULL + std::random_device{}();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("scratch-" + std::to_string(run) + "-" + std::to_string(counter++) + ".tmp");
  // "D" is the Windows runtime's delete-on-close flag; other C libraries
  // ignore it, and there the name is removed while the stream stays open.
  std::FILE* file = std::fopen(path.string().c_str(), "w+bD");
  if (file != nullptr) std::remove(path.string().c_str());
  return file;
}

// A temporary stream holding `text`, positioned at its start (null when no
// temporary file can be made).
inline std::FILE* fileWith(const std::string& text) {
  std::FILE* file = scratchFile();
  if (file == nullptr) return nullptr;
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return file;
}

// Everything in `file` from its start.
inline std::string contentsOf(std::FILE* file) {
  std::rewind(file);
  std::string bytes;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
    bytes.append(block, got);
  }
  return bytes;
}

// What `write` puts in a file through a TextWriter, read back byte for byte.
template <typename Write>
std::string written(Write write) {
  FileGuard file(scratchFile());
  if (file.get() == nullptr) return "<no temporary file>";
  {
    TextWriter out(file.get(), "tmp");
    write(out);
    if (!out.finish()) return "<write failed>";
  }
  return contentsOf(file.get());
}

// One scratch stream for the many outputs of a test, each written from the
// stream's start and read back alone: making a file for each of thousands of
// outputs would take most of the test's time.
class ScratchOutput {
public:
  ScratchOutput() : file_(scratchFile()) {}

  // What `write` puts in the stream through a TextWriter, as written() above.
  template <typename Write>
  std::string written(Write write) {
    if (file_.get() == nullptr) return "<no temporary file>";
    std::rewind(file_.get());
    {
      TextWriter out(file_.get(), "tmp");
      write(out);
      if (!out.finish()) return "<write failed>";
    }
    const long size = std::ftell(file_.get());
    if (size < 0) return "<no position>";
    std::rewind(file_.get());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file_.get()));
    return bytes;
  }

private:
  FileGuard file_;
};

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace testfiles
