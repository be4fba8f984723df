// The first half of an Amira surface file as the yardsticks of the two
// surface converters read it: the vertex count, the vertex lines copied to
// "buffer.txt" in the working folder, then the triangle count.
#pragma once

#include <cstdio>
#include <cstring>

// Returns 0 with the counts set, or the converter's status for the step that
// failed. `line` is a buffer of `size` characters.
inline int bufferVertices(std::FILE* in, char* line, int size, int& vertices, int& triangles) {
  if (std::fgets(line, size, in) == nullptr) return -3;
  while (std::strstr(line, "Vertices") == nullptr) {
    if (std::fgets(line, size, in) == nullptr) return -4;
  }
  if (std::sscanf(line, "%*s %d", &vertices) != 1) return -5;
  std::FILE* buffer = std::fopen("buffer.txt", "wb");
  if (buffer == nullptr) return -13;
  bool ended = false;
  for (int j = 0; j < vertices && !ended; ++j) {
    ended = std::fgets(line, size, in) == nullptr;
    if (!ended) std::fputs(line, buffer);
  }
  if (std::fclose(buffer) != 0) return -14;
  if (ended) return -6;
  while (std::strstr(line, "Triangles") == nullptr) {
    if (std::fgets(line, size, in) == nullptr) return -6;
  }
  if (std::sscanf(line, "%*s %d", &triangles) != 1) return -7;
  return 0;
}
