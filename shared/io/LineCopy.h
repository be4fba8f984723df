// A copy of text read from an input, kept past the next read.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

// Holds text taken from an input's lines, of any length, in malloc'd memory
// that grows with it. When the memory cannot be had the run ends with
// failLineTooLong and the input's name, as a line too long for the
// LineReader does.
class LineCopy {
public:
  // `inputName` must outlive the copy.
  explicit LineCopy(const char* inputName) : inputName_(inputName) {}

  void assign(std::string_view text) {
    size_ = 0;
    append(text);
  }
  // Inline, as text is often appended a token at a time.
  void append(std::string_view text) {
    if (text.size() > capacity_ - size_) grow(text.size());
    if (!text.empty()) std::memcpy(data_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }
  void clear() { size_ = 0; }

  std::string_view view() const { return std::string_view(data_.get(), size_); }

private:
  struct FreeBuffer {
    void operator()(char* data) const { std::free(data); }
  };

  // Room for `more` characters beyond the text held.
  void grow(std::size_t more);

  const char* inputName_;
  std::unique_ptr<char[], FreeBuffer> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};
