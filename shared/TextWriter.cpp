#include "shared/TextWriter.h"

bool TextWriter::finish() {
  drain();
  // ferror also catches a failed fwrite from an earlier drain, whose result is not tested there.
  return std::fflush(file_) == 0 && std::ferror(file_) == 0;
}

bool finishWriting(TextWriter& writer) {
  if (writer.finish()) return true;
  std::printf("Failure writing file %s\n", writer.name());
  return false;
}
