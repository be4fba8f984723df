// Buffered writing of an output file through its stdio stream.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "shared/numbers/CPrint.h"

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
// over what is left, so a failing run keeps what it wrote. A run that ends
// without returning from main (a read failure) hands over what every live
// writer holds through drainLiveWriters().
class TextWriter {
public:
  // Characters collected before they go to the stream in one write: 256 KiB.
  // Each write costs the system a fixed amount besides the copy, so fewer
  // and larger writes save time (on a 200 MB output, 64 KiB writes took
  // about a third more system time), while the buffer and a 64 KiB input
  // block still stay in the processor's cache until the system copies them
  // (1 MiB measured slower for a program that writes most of what it reads).
  static constexpr std::size_t kCapacity = std::size_t{1} << 18;

  TextWriter(std::FILE* file, const char* name);
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // "%s". A text of half the buffer or more goes to the stream as it is,
  // after what the buffer holds: copied through the buffer, it would cost a
  // pass over it and gain no fewer writes.
  TextWriter& s(std::string_view text) {
    if (text.size() > kCapacity - used_ || text.size() >= kCapacity / 2) {
      drain();
      if (text.size() >= kCapacity / 2) {
        std::fwrite(text.data(), 1, text.size(), file_);
        return *this;
      }
    }
    std::memcpy(data_.get() + used_, text.data(), text.size());
    used_ += text.size();
    return *this;
  }
  // "%c"
  TextWriter& c(char ch) {
    room(1)[0] = ch;
    ++used_;
    return *this;
  }
  // "%d", "%8d" (and "%lld")
  TextWriter& d(long long value, int width = 0) {
    const std::size_t size = cprint::room(0, width);
    if (size > kCapacity) return wide(width, [&](std::string& text) { cprint::d(text, value); });
    return advance(cprint::d(room(size), value, width));
  }
  // "%f", "%0.6f", "%16.8f"
  TextWriter& f(double value, int precision, int width = 0) {
    const std::size_t size = cprint::room(precision, width);
    if (size > kCapacity) {
      return wide(width, [&](std::string& text) { cprint::f(text, value, precision); });
    }
    return advance(cprint::f(room(size), value, precision, width));
  }
  // "%0.6e", "%10.6e", "%20.12E", with three exponent digits
  TextWriter& e(double value, int precision, int width = 0, bool upper = false) {
    const std::size_t size = cprint::room(precision, width);
    if (size > kCapacity) {
      return wide(width, [&](std::string& text) { cprint::e(text, value, precision, 0, upper); });
    }
    return advance(cprint::e(room(size), value, precision, width, upper));
  }

  // A whole record formatted straight into the buffer (RecordText), with one
  // test for room instead of one per field. reserve(size) gives space for
  // `size` characters: the sum of what the record's conversions need
  // (cprint::room) and its other characters, well below kCapacity.
  // commit(end) takes what was written up to `end`; that text stays where it
  // was written until the next call, so a caller may show it (to echo a
  // record in a progress message).
  char* reserve(std::size_t size) { return room(size); }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - data_.get()); }

  // Hands the buffer to the stream without flushing the stream.
  void drain() {
    if (used_ > 0) std::fwrite(data_.get(), 1, used_, file_);
    used_ = 0;
  }
  // Hands everything over and flushes the stream. False when any write to
  // the file failed (a full disk, say); prints nothing (see finishWriting).
  bool finish();

  const char* name() const { return name_; }
  std::FILE* file() const { return file_; }

private:
  friend void drainLiveWriters();
  // Space for `size` more characters at the end of the buffer; `size` is at
  // most the buffer's capacity.
  char* room(std::size_t size) {
    if (size > kCapacity - used_) drain();
    return data_.get() + used_;
  }
  // A field too wide for the buffer (a width taken from the input, say): the
  // conversion is formatted apart without its width, and the blanks that
  // right-align it go through the buffer a piece at a time, so the field
  // takes no memory of its size.
  template <typename Format>
  TextWriter& wide(int width, Format format) {
    std::string text;
    format(text);
    const auto field = static_cast<std::size_t>(width);
    for (std::size_t blanks = field > text.size() ? field - text.size() : 0; blanks > 0;) {
      const std::size_t piece = blanks < kCapacity ? blanks : kCapacity;
      std::memset(room(piece), ' ', piece);
      used_ += piece;
      blanks -= piece;
    }
    return s(text);
  }
  TextWriter& advance(char* end) {
    used_ = static_cast<std::size_t>(end - data_.get());
    return *this;
  }

  std::FILE* file_;
  const char* name_;
  std::unique_ptr<char[]> data_;
  std::size_t used_ = 0;
  // The live writers, newest first, for drainLiveWriters().
  TextWriter* older_ = nullptr;
  TextWriter* newer_ = nullptr;
};

// Hands what every live writer holds to its stream, without flushing.
void drainLiveWriters();

// Flushes and checks an output file before a program's success message.
// On a write error prints "Failure writing file %s\n" with the file's name
// and returns false; the program then ends with status -14.
bool finishWriting(TextWriter& writer);
