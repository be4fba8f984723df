// Runs every tests/cases/<program>/*.case in a fresh folder and compares the
// program's standard output, exit status and files byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CaseFile.h"
#include "PlatformExpectation.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// Where two texts first differ, as line number and both lines, for a failure.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = (lineStart == std::string::npos || at == 0) ? 0 : lineStart + 1;
  const long line =
      std::count(expected.begin(), expected.begin() + static_cast<long>(from), '\n') + 1;
  auto lineAt = [from](const std::string& text) {
    if (from >= text.size()) return std::string("<end of text>");
    return text.substr(from, text.find('\n', from) - from + 1);
  };
  return "first difference on line " + std::to_string(line) + " (byte " + std::to_string(at) +
         ")\n  expected: " + lineAt(expected) + "\n  actual:   " + lineAt(actual);
}

// Lays out a case's input files and folders in `dir`.
void writeInputs(const fs::path& dir, const CaseInputs& inputs) {
  for (const auto& [name, bytes] : inputs.files) writeBytes(dir / name, bytes);
  for (const std::string& name : inputs.dirs) fs::create_directories(dir / name);
}

// The start of the command line that runs a program under a case's memory
// limit. An address-space limit for a plain build; a sanitized program
// reserves far more address space than it uses, so there the sanitizer's
// allocator refuses any single allocation above the limit instead, as a null
// pointer.
std::string memoryLimit(int memoryMb) {
  if (memoryMb == 0) return "";
#ifdef SANITIZED_PROGRAMS
  return "ASAN_OPTIONS=\"$ASAN_OPTIONS:allocator_may_return_null=1:max_allocation_size_mb=" +
         std::to_string(memoryMb) + "\" ";
#else
  return "ulimit -v " + std::to_string(memoryMb * 1024) + " && ";
#endif
}

// Standard error of a run, less what the sanitizer's allocator prints when it
// refuses an allocation under a case's memory limit ("==PID==WARNING:
// AddressSanitizer failed to allocate 0x... bytes"): that much is the
// sanitizer's, the program prints nothing there.
std::string programStderr(const std::string& text, int memoryMb) {
#ifdef SANITIZED_PROGRAMS
  if (memoryMb == 0) return text;
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    const bool refused =
        line.rfind("==", 0) == 0 &&
        line.find("==WARNING: AddressSanitizer failed to allocate 0x") != std::string::npos &&
        line.size() > 6 && line.compare(line.size() - 6, 6, " bytes") == 0;
    if (!refused) kept += line + "\n";
  }
  return kept;
#else
  (void)memoryMb;
  return text;
#endif
}

class CaseTest : public testing::Test {
public:
  CaseTest(fs::path casePath, std::string program)
      : casePath_(std::move(casePath)), program_(std::move(program)) {}

  void TestBody() override {
    CaseFile kase;
    std::string error;
    ASSERT_TRUE(loadCase(casePath_, kase, error)) << error;
    const fs::path testsDir = fs::path(CASES_DIR).parent_path();

    if (kase.memoryMb != 0 && testrun::kTarget == testrun::Platform::windows) {
      GTEST_SKIP() << "a memory limit holds for the Linux programs alone: Wine itself needs more "
                      "address space than the limit allows";
    }
    const std::vector<CaseSection> sections = sectionsFor(kase, program_, testrun::kTarget);
    std::set<std::string> expectedFiles;
    const CaseInputs inputs = inputsOf(kase);
    for (const CaseSection& section : sections) {
      if (!section.name.empty()) expectedFiles.insert(section.name);
    }

    // Every attempt starts from a fresh folder.
    const fs::path dir = fs::path(WORK_DIR) / program_ / casePath_.stem();
    const fs::path stdoutPath = dir.string() + ".stdout";
    const fs::path stderrPath = dir.string() + ".stderr";
    const int status = testrun::runProgram(dir, program_, kase.args, stdoutPath, stderrPath,
                                           memoryLimit(kase.memoryMb), [&] {
                                             fs::remove_all(dir);
                                             fs::create_directories(dir);
                                             writeInputs(dir, inputs);
                                           });
    const std::string stderrText = readBytes(stderrPath);
    ASSERT_NE(status, -1) << "the program did not exit normally; the run is left in " << dir;
    const std::string actualStdout = readBytes(stdoutPath);
    const std::string actualStderr = programStderr(stderrText, kase.memoryMb);

    if (std::getenv("UPDATE_CASES") != nullptr) {
      // Cases state their Linux results; the other platforms' are derived.
      ASSERT_EQ(testrun::kTarget, testrun::Platform::linux) << "cases are updated on Linux only";
      update(kase, inputs, dir, actualStdout, status, testsDir);
      return;
    }

    bool passed = true;
    auto check = [&passed](bool ok) {
      passed = passed && ok;
      return ok;
    };
    const int expectedStatus = statusFor(kase, testrun::kTarget);
    EXPECT_TRUE(check(status == (expectedStatus & 0xff)))
        << "status " << status << ", expected " << expectedStatus << " (" << (expectedStatus & 0xff)
        << ")";
    EXPECT_TRUE(check(actualStderr.empty())) << "standard error is not empty:\n" << actualStderr;
    for (const CaseSection& section : sections) {
      if (section.kind == "stdout") {
        EXPECT_TRUE(check(actualStdout == section.bytes))
            << "standard output: " << firstDifference(section.bytes, actualStdout);
      }
    }
    for (const CaseSection& section : sections) {
      if (section.kind == "in" && hasSection(sections, "out", section.name)) continue;
      if (section.kind == "stdout") continue;
      const fs::path path = dir / section.name;
      if (section.kind == "dir") {
        EXPECT_TRUE(check(fs::is_directory(path))) << section.name << " is no longer a folder";
        continue;
      }
      if (!fs::exists(path)) {
        EXPECT_TRUE(check(false)) << section.name << " was not written";
        continue;
      }
      const std::string actual = readBytes(path);
      const std::string& expected =
          section.kind == "in" ? inputs.files.at(section.name) : section.bytes;
      EXPECT_TRUE(check(actual == expected))
          << section.name << (section.kind == "in" ? " (an input) was changed: " : ": ")
          << firstDifference(expected, actual);
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(check(expectedFiles.count(name) == 1)) << "unexpected file written: " << name;
    }
    if (passed) {
      fs::remove_all(dir);
      fs::remove(stdoutPath);
      fs::remove(stderrPath);
    } else {
      ADD_FAILURE() << "the run is left in " << dir;
    }
  }

private:
  // Rewrites the expected sections from this run: inputs and Windows results
  // stay, every other file of the folder becomes an out section.
  void update(CaseFile kase, const CaseInputs& inputs, const fs::path& dir,
              const std::string& actualStdout, int status, const fs::path& testsDir) {
    std::map<std::string, std::string> sources;  // out files kept in files of their own
    for (const CaseSection& section : kase.sections) {
      if (section.kind == "out" && !section.source.empty()) sources[section.name] = section.source;
    }
    std::vector<CaseSection> sections;
    for (const CaseSection& section : kase.sections) {
      if (section.kind == "in" || section.kind == "dir") sections.push_back(section);
    }
    // What the case states for Windows alone is not seen on Linux: it stays.
    for (const CaseSection& section : kase.sections) {
      if (section.platform == "windows") sections.push_back(section);
    }
    CaseSection output;
    output.kind = "stdout";
    output.bytes = actualStdout;
    sections.push_back(output);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (inputs.dirs.count(name) == 1) continue;
      const std::string bytes = readBytes(dir / name);
      const auto input = inputs.files.find(name);
      if (input != inputs.files.end() && input->second == bytes) continue;
      const auto source = sources.find(name);
      CaseSection file;
      file.kind = "out";
      file.name = name;
      file.bytes = bytes;
      if (source != sources.end()) {
        writeBytes(testsDir / source->second, bytes);
        file.source = source->second;
      }
      sections.push_back(file);
    }
    kase.sections = sections;
    kase.status = status > 127 ? status - 256 : status;
    writeBytes(casePath_, formatCase(kase));
  }

  fs::path casePath_;
  std::string program_;
};

std::string testName(const fs::path& path) {
  std::string name = path.stem().string();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::vector<fs::path> cases;
  for (const auto& entry : fs::recursive_directory_iterator(CASES_DIR)) {
    if (entry.path().extension() == ".case") cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  for (const fs::path& path : cases) {
    const std::string program = path.parent_path().filename().string();
    testing::RegisterTest(
        program.c_str(), testName(path).c_str(), nullptr, nullptr, path.string().c_str(), 0,
        [path, program]() -> testing::Test* { return new CaseTest(path, program); });
  }
  return RUN_ALL_TESTS();
}
