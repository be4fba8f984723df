#include "shared/TextWriter.h"

void TextWriter::drain() {
  if (!buffer_.empty()) {
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    buffer_.clear();
  }
}

bool TextWriter::finish() {
  drain();
  return std::fflush(file_) == 0 && std::ferror(file_) == 0;
}

bool finishWriting(TextWriter& writer) {
  if (writer.finish()) return true;
  std::printf("Failure writing file %s\n", writer.name());
  return false;
}
