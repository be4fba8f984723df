#include "shared/io/ReadFailure.h"

#include <cstdio>
#include <cstdlib>

#include "shared/io/TextWriter.h"

namespace {

[[noreturn]] void endRun(const char* format, const char* inputName) {
  drainLiveWriters();
  std::printf(format, inputName);
  std::exit(-15);
}

}  // namespace

void failReading(const char* inputName) { endRun("Failure reading file %s\n", inputName); }

void failLineTooLong(const char* inputName) {
  endRun("Failure reading file %s: a line is too long to hold in memory\n", inputName);
}

void failUtf16Text(const char* inputName) {
  endRun("Failure reading file %s: the file is UTF-16 text; save it as UTF-8 or ANSI text\n",
         inputName);
}
