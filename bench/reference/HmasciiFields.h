// The fields of a HyperMesh ASCII record line: they start right after the
// line's first "(" (so "*tria3(" and "*tetra4(" read alike); a line without
// one skips the lead-in of its kind.
#pragma once

#include <cstring>

inline const char* recordFields(const char* line, std::size_t leadIn) {
  const char* open = std::strchr(line, '(');
  if (open != nullptr) return open + 1;
  const std::size_t length = std::strlen(line);
  return line + (length < leadIn ? length : leadIn);
}
