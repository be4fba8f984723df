// A read error ends the run with the input's name and -15, after every live
// writer has handed its text to its file.
#include "shared/io/ReadFailure.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "tests/support/ExitStatus.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;
using testfiles::readBytes;

namespace {

class ReadFailure : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("read-failure-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "input.k");  // a folder where a file is expected
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs `read` with standard output and an output file with text still in
  // its writer: the run must end with -15 and leave both behind.
  template <typename Read>
  void expectReadFailure(Read read) {
    const std::string out = (folder_ / "out.k").string();
    const std::string messages = (folder_ / "stdout").string();
    const std::string input = (folder_ / "input.k").string();
    EXPECT_EXIT(
        {
          ASSERT_NE(std::freopen(messages.c_str(), "w", stdout), nullptr);
          std::FILE* output = std::fopen(out.c_str(), "w");
          TextWriter writer(output, "out.k");
          writer.s("*NODE\n");
          read(input.c_str());
        },
        testfiles::exitedWith(-15), "");
    EXPECT_EQ(readBytes(out), "*NODE\n");
    EXPECT_EQ(readBytes(messages), "Failure reading file " + input + "\n");
  }

  fs::path folder_;
};

TEST_F(ReadFailure, AReadErrorIsNoEndOfFile) {
  // A folder opened as a file fails at its first read; where a folder cannot
  // be opened as a file at all (Windows), no read error can be made this way.
  std::FILE* folder = std::fopen((folder_ / "input.k").string().c_str(), "r");
  if (folder == nullptr) GTEST_SKIP() << "a folder cannot be opened as a file here";
  std::fclose(folder);
  expectReadFailure([](const char* input) {
    std::FILE* file = std::fopen(input, "r");
    LineReader lines(file, input);
    std::string_view line;
    lines.next(line);
  });
}

}  // namespace
