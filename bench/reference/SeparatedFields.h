// Node cards whose numbers are parted by one separator character of any kind
// ("%d%c%lf%c..."), read with sscanf one field at a time: a "+" or "-" where a
// separator stands is left to the number it begins, so fixed-column cards
// whose negative values touch the field before them keep their signs.
#pragma once

#include <cstdio>

// Reads the fields named by `kinds` ('d' an int into `ints`, 'f' a double into
// `reals`, in turn) and returns how many were read.
inline int scanSeparatedFields(const char* line, const char* kinds, int* ints, double* reals) {
  int read = 0;
  for (const char* kind = kinds; *kind != '\0'; ++kind) {
    if (kind != kinds) {
      if (*line == '\0') return read;
      if (*line != '+' && *line != '-') ++line;
    }
    int used = 0;
    const int got = *kind == 'd' ? std::sscanf(line, "%d%n", ints++, &used)
                                 : std::sscanf(line, "%lf%n", reals++, &used);
    if (got != 1) return read;
    line += used;
    ++read;
  }
  return read;
}
