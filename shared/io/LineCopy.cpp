#include "shared/io/LineCopy.h"

#include "shared/io/ReadFailure.h"

void LineCopy::grow(std::size_t more) {
  const std::size_t grown = 2 * (size_ + more);
  char* larger = static_cast<char*>(std::realloc(data_.get(), grown));
  if (larger == nullptr) failLineTooLong(inputName_);
  data_.release();
  data_.reset(larger);
  capacity_ = grown;
}
