// Checks conversions against the tables recorded from glibc.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ConversionTables.h"

namespace tables {

// Every recorded row must be what `conversions` give for its input. The
// tables must also hold a row for every sample of today (so they were
// recorded again when the samples changed).
inline void expectRecordedRows(const std::vector<Table>& list, const Conversions& conversions) {
  for (const Table& table : list) {
    const std::vector<std::string> rows = recordedRows(table);
    EXPECT_EQ(rows.size(), table.inputs.size()) << (dataFolder() / table.file).string();
    int mismatches = 0;
    for (const std::string& recorded : rows) {
      const std::string ours = row(table, leadingFields(recorded, table.inputFields), conversions);
      if (ours == recorded) continue;
      if (++mismatches <= 20) {
        ADD_FAILURE() << table.file << "\n  recorded: " << recorded << "\n  ours:     " << ours;
      }
    }
    EXPECT_EQ(mismatches, 0) << table.file;
  }
}

}  // namespace tables
