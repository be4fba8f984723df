// Writes the conversion tables that the unit tests check every build against
// (tests/shared/data/*.tsv) from glibc's sscanf and snprintf:
//   write_conversion_tables [folder]
// The folder is the tables' place in the source tree unless one is given.
// Run it after a change of the samples in tests/support/ConversionSamples.cpp
// and review the changed rows before keeping them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/shared/glibc/LibcConversions.h"
#include "tests/support/ConversionTables.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : tables::dataFolder();
  std::vector<tables::Table> all = tables::scanTables();
  for (tables::Table& table : tables::printTables()) all.push_back(table);
  for (const tables::Table& table : all) {
    const std::filesystem::path path = folder / table.file;
    std::ofstream out(path, std::ios::binary);
    out << tables::tableText(table, libc::conversions());
    if (!out.flush()) {
      std::printf("Failure writing file %s\n", path.string().c_str());
      return 1;
    }
    std::printf("%zu rows: %s\n", table.inputs.size(), path.string().c_str());
  }
  return 0;
}
