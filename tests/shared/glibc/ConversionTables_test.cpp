// The recorded tables are what glibc gives for today's samples.
#include "tests/support/ConversionTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shared/glibc/LibcConversions.h"
#include "tests/support/TestFiles.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    result.push_back(text.substr(at, end - at));
  }
  if (at < text.size()) result.push_back(text.substr(at));
  return result;
}

TEST(ConversionTables, RecordedTablesAreGlibcsResultsOfTheSamples) {
  std::vector<tables::Table> all = tables::scanTables();
  for (tables::Table& table : tables::printTables()) all.push_back(table);
  for (const tables::Table& table : all) {
    const std::vector<std::string> expected = lines(tables::tableText(table, libc::conversions()));
    const std::vector<std::string> recorded =
        lines(testfiles::readBytes(tables::dataFolder() / table.file));
    EXPECT_EQ(recorded.size(), expected.size()) << table.file;
    for (std::size_t at = 0; at < expected.size() && at < recorded.size(); ++at) {
      ASSERT_EQ(recorded[at], expected[at]) << table.file << " line " << at + 1;
    }
  }
}

}  // namespace
