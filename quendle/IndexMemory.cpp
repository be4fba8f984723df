#include "quendle/IndexMemory.h"

#include <cstdio>

#include "shared/io/TextWriter.h"

void failIndexMemory() {
  drainLiveWriters();
  std::fputs("Failed to get memory for the shells of fout (.k) file\n", stdout);
  std::exit(-10);
}
