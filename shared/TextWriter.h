// Buffered writing of an output file through its stdio stream.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "shared/CPrint.h"

// Collects a program's output text and hands it to the stream in large
// blocks, so the stream's own mode (text or binary) still decides how line
// ends reach the file. The calls mirror printf conversions and chain, so a
// record reads like its format:
//
//   // "%8d%8d\n"
//   out.d(number, 8).d(part, 8).s("\n");
//
// The writer never opens or closes the stream. The stream's FileGuard must
// outlive it (declare the writer after the guard); the destructor hands
// over what is left, so a failing run keeps what it wrote.
class TextWriter {
public:
  TextWriter(std::FILE* file, const char* name) : file_(file), name_(name) {}
  ~TextWriter() { drain(); }
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // "%s"
  TextWriter& s(std::string_view text) {
    buffer_.append(text.data(), text.size());
    return checked();
  }
  // "%c"
  TextWriter& c(char ch) {
    buffer_.push_back(ch);
    return checked();
  }
  // "%d", "%8d"
  TextWriter& d(int value, int width = 0) {
    cprint::d(buffer_, value, width);
    return checked();
  }
  // "%f", "%0.6f", "%16.8f"
  TextWriter& f(double value, int precision, int width = 0) {
    cprint::f(buffer_, value, precision, width);
    return checked();
  }
  // "%0.6e", "%10.6e", "%20.12E", with three exponent digits
  TextWriter& e(double value, int precision, int width = 0, bool upper = false) {
    cprint::e(buffer_, value, precision, width, upper);
    return checked();
  }

  // Hands the buffer to the stream without flushing the stream.
  void drain();
  // Hands everything over and flushes the stream. False when any write to
  // the file failed (a full disk, say); prints nothing (see finishWriting).
  bool finish();

  const char* name() const { return name_; }
  std::FILE* file() const { return file_; }

private:
  static constexpr std::size_t kDrainSize = std::size_t{1} << 16;
  TextWriter& checked() {
    if (buffer_.size() >= kDrainSize) drain();
    return *this;
  }

  std::FILE* file_;
  const char* name_;
  std::string buffer_;
};

// Flushes and checks an output file before a program's success message.
// On a write error prints "Failure writing file %s\n" with the file's name
// and returns false; the program then ends with status -14.
bool finishWriting(TextWriter& writer);
