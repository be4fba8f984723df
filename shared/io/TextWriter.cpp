#include "shared/io/TextWriter.h"

namespace {

TextWriter* newestWriter = nullptr;

}  // namespace

TextWriter::TextWriter(std::FILE* file, const char* name)
    : file_(file), name_(name), data_(new char[kCapacity]), older_(newestWriter) {
  if (older_ != nullptr) older_->newer_ = this;
  newestWriter = this;
}

TextWriter::~TextWriter() {
  drain();
  if (older_ != nullptr) older_->newer_ = newer_;
  if (newer_ != nullptr) {
    newer_->older_ = older_;
  } else {
    newestWriter = older_;
  }
}

void drainLiveWriters() {
  for (TextWriter* writer = newestWriter; writer != nullptr; writer = writer->older_) {
    writer->drain();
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
