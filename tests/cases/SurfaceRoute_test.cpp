// For the same surface, lumbrax followed by halvesk gives the same BYU header,
// part line and polygon lines as droskel (only the vertex lines differ: the
// two routes print coordinates with different precision).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs one program of the suite in `dir`; its output goes to files there.
int run(const fs::path& dir, const std::string& program, const std::vector<std::string>& args) {
  return testrun::runProgram(dir, program, args, dir / "run.stdout", dir / "run.stderr");
}

class SurfaceRoute : public testing::TestWithParam<const char*> {};

TEST_P(SurfaceRoute, OffThenByuMatchesDirectByu) {
  const fs::path source = fs::path(TESTS_DIR) / GetParam();
  const fs::path dir = fs::path(WORK_DIR) / "surface-route" / source.stem();
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(source, dir / "in.surf");

  ASSERT_EQ(run(dir, "lumbrax", {"in.surf", "-o", "route.off"}), 0);
  ASSERT_EQ(run(dir, "halvesk", {"route.off", "-o", "route.byu"}), 0);
  ASSERT_EQ(run(dir, "droskel", {"in.surf", "-o", "direct.byu"}), 0);

  const auto route = linesOf(testfiles::readBytes(dir / "route.byu"));
  const auto direct = linesOf(testfiles::readBytes(dir / "direct.byu"));
  ASSERT_EQ(route.size(), direct.size());
  ASSERT_GE(route.size(), 2u);
  EXPECT_EQ(route[0], direct[0]) << "header";
  EXPECT_EQ(route[1], direct[1]) << "part line";
  int parts = 0, vertices = 0, triangles = 0;
  ASSERT_EQ(std::sscanf(direct[0].c_str(), "%d %d %d", &parts, &vertices, &triangles), 3);
  ASSERT_EQ(route.size(), 2u + static_cast<std::size_t>(vertices + triangles));
  for (std::size_t line = 2u + static_cast<std::size_t>(vertices); line < route.size(); ++line) {
    ASSERT_EQ(route[line], direct[line]) << "polygon line " << line + 1;
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceRoute,
                         testing::Values("corpus/ahds_simple.surf", "corpus/ahds_full.surf",
                                         "corpus/natex_zfish_simplified.surf",
                                         "../examples/torus.surf"));

}  // namespace
