#include "shared/LineCopy.h"

#include <cstring>

#include "shared/ReadFailure.h"

void LineCopy::append(std::string_view text) {
  if (text.size() > capacity_ - size_) {
    const std::size_t grown = 2 * (size_ + text.size());
    char* larger = static_cast<char*>(std::realloc(data_.get(), grown));
    if (larger == nullptr) failLineTooLong(inputName_);
    data_.release();
    data_.reset(larger);
    capacity_ = grown;
  }
  if (!text.empty()) std::memcpy(data_.get() + size_, text.data(), text.size());
  size_ += text.size();
}
