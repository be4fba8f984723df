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

// Lays out a case's input files, folders and links in `dir`. A symbolic link
// holds its target's bare name, so it resolves within the folder on either
// platform.
void writeInputs(const fs::path& dir, const CaseInputs& inputs) {
  for (const auto& [name, bytes] : inputs.files) writeBytes(dir / name, bytes);
  for (const std::string& name : inputs.dirs) fs::create_directories(dir / name);
  for (const auto& [name, link] : inputs.links) {
    if (link.symbolic) {
      fs::create_symlink(link.target, dir / name);
    } else {
      fs::create_hard_link(dir / link.target, dir / name);
    }
  }
}

// What a link must hold after the run: its target's expected bytes, the out
// section of that name where the run changes it, else its input bytes.
const std::string& linkBytes(const std::vector<CaseSection>& sections, const CaseInputs& inputs,
                             const CaseSection& link) {
  for (const CaseSection& section : sections) {
    if (section.kind == "out" && section.name == link.target) return section.bytes;
  }
  return inputs.files.at(link.target);
}

// Whether a link of a case is still the link it was made as: a symbolic link
// naming its target, or a hard link, the same file as its target. Sets `why`
// when it is not.
bool linkHolds(const fs::path& dir, const CaseSection& link, std::string& why) {
  const fs::path path = dir / link.name;
  std::error_code error;
  const bool symbolic = fs::is_symlink(fs::symlink_status(path, error));
  if (link.kind == "symlink") {
    if (!symbolic) {
      why = "is no longer a symbolic link";
      return false;
    }
    if (fs::read_symlink(path, error) != fs::path(link.target)) {
      why = "no longer names " + link.target;
      return false;
    }
    return true;
  }
  if (symbolic || !fs::equivalent(path, dir / link.target, error)) {
    why = "is no longer the same file as " + link.target;
    return false;
  }
  return true;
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

    // The limit is one on the address space of the process the runner starts,
    // which under a launcher is the launcher's: Wine, and qemu-aarch64 with
    // its translation buffer, need far more than a case's few megabytes before
    // the program runs at all.
    if (kase.memoryMb != 0 && testrun::kLaunched) {
      GTEST_SKIP() << "a memory limit holds for the native programs alone: their launcher ("
                   << PROGRAM_LAUNCHER << ") itself needs more address space than the limit allows";
    }
    // Each args: line is one run, and every run must show the case's results.
    // An update takes them from the first run; the others are checked
    // against what it wrote. A failed run ends the case, its folder kept.
    const bool updating = std::getenv("UPDATE_CASES") != nullptr;
    const std::vector<std::vector<std::string>> runs = argumentsOfRuns(kase);
    for (std::size_t row = 0; row < runs.size(); ++row) {
      const std::vector<std::string>& args = runs[row];
      SCOPED_TRACE("the run of args:" + formatArgs(args));
      if (updating && row == 0) {
        // Cases state the native Linux programs' results; the other platforms'
        // are derived, and a launched build's are checked against them.
        ASSERT_FALSE(testrun::kLaunched) << "cases are updated from the native programs only";
        ASSERT_TRUE(runAndUpdate(kase, args));
        kase = CaseFile();
        ASSERT_TRUE(loadCase(casePath_, kase, error)) << error;
        continue;
      }
      if (!runAndCheck(kase, args)) return;
    }
  }

private:
  // The folder of a run and the files of its standard output and error.
  fs::path runDir() const { return fs::path(WORK_DIR) / program_ / casePath_.stem(); }
  fs::path stdoutPath() const { return runDir().string() + ".stdout"; }
  fs::path stderrPath() const { return runDir().string() + ".stderr"; }

  // Runs the program with `args` in a fresh folder laid out with the case's
  // inputs; false when it did not exit normally.
  bool run(const CaseFile& kase, const std::vector<std::string>& args, int& status) {
    const fs::path dir = runDir();
    const CaseInputs inputs = inputsOf(kase);
    status = testrun::runProgram(dir, program_, args, stdoutPath(), stderrPath(),
                                 memoryLimit(kase.memoryMb), [&] {
                                   fs::remove_all(dir);
                                   fs::create_directories(dir);
                                   writeInputs(dir, inputs);
                                 });
    EXPECT_NE(status, -1) << "the program did not exit normally; the run is left in " << dir;
    return status != -1;
  }

  bool runAndUpdate(const CaseFile& kase, const std::vector<std::string>& args) {
    int status = 0;
    if (!run(kase, args, status)) return false;
    update(kase, inputsOf(kase), runDir(), readBytes(stdoutPath()), status,
           fs::path(CASES_DIR).parent_path());
    return true;
  }

  // Runs the program with `args` and compares what it did with the case;
  // true when everything agreed (its folder is then removed).
  bool runAndCheck(const CaseFile& kase, const std::vector<std::string>& args) {
    const std::vector<CaseSection> sections = sectionsFor(kase, program_, testrun::kTarget);
    std::set<std::string> expectedFiles;
    const CaseInputs inputs = inputsOf(kase);
    for (const CaseSection& section : sections) {
      if (!section.name.empty()) expectedFiles.insert(section.name);
    }
    const fs::path dir = runDir();
    int status = 0;
    if (!run(kase, args, status)) return false;
    const std::string actualStdout = readBytes(stdoutPath());
    const std::string actualStderr = programStderr(readBytes(stderrPath()), kase.memoryMb);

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
      if (isLink(section)) {
        std::string why;
        if (!check(linkHolds(dir, section, why))) {
          ADD_FAILURE() << section.kind << " " << section.name << " " << why;
          continue;
        }
        const std::string& expected = linkBytes(sections, inputs, section);
        const std::string actual = readBytes(path);
        EXPECT_TRUE(check(actual == expected))
            << section.name << " (a " << section.kind << " of " << section.target
            << ") does not hold its target's bytes: " << firstDifference(expected, actual);
        continue;
      }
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
      fs::remove(stdoutPath());
      fs::remove(stderrPath());
    } else {
      ADD_FAILURE() << "the run is left in " << dir;
    }
    return passed;
  }

  // Rewrites the expected sections from this run: inputs, links and Windows
  // results stay, every other file of the folder becomes an out section. A
  // result that held on Linux alone still does.
  void update(CaseFile kase, const CaseInputs& inputs, const fs::path& dir,
              const std::string& actualStdout, int status, const fs::path& testsDir) {
    std::map<std::string, std::string> sources;  // out files kept in files of their own
    std::set<std::string> linuxOnly;             // out files flagged linux
    bool stdoutLinuxOnly = false;
    for (const CaseSection& section : kase.sections) {
      if (section.kind == "out" && !section.source.empty()) sources[section.name] = section.source;
      if (section.platform != "linux") continue;
      if (section.kind == "out") linuxOnly.insert(section.name);
      if (section.kind == "stdout") stdoutLinuxOnly = true;
    }
    std::vector<CaseSection> sections;
    for (const CaseSection& section : kase.sections) {
      if (section.kind == "in" || section.kind == "dir" || isLink(section)) {
        sections.push_back(section);
      }
    }
    // What the case states for Windows alone is not seen on Linux: it stays.
    for (const CaseSection& section : kase.sections) {
      if (section.platform == "windows") sections.push_back(section);
    }
    CaseSection output;
    output.kind = "stdout";
    output.bytes = actualStdout;
    if (stdoutLinuxOnly) output.platform = "linux";
    sections.push_back(output);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (inputs.dirs.count(name) == 1 || inputs.links.count(name) == 1) continue;
      const std::string bytes = readBytes(dir / name);
      const auto input = inputs.files.find(name);
      if (input != inputs.files.end() && input->second == bytes) continue;
      const auto source = sources.find(name);
      CaseSection file;
      file.kind = "out";
      file.name = name;
      file.bytes = bytes;
      if (linuxOnly.count(name) == 1) file.platform = "linux";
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

#if !PROGRAMS_LAUNCHED
// The case format itself, once (it is the same code whichever programs run).
// A case with links reads back as it was written, and a link section that
// would lay out nothing sensible is refused.
TEST(CaseFormat, LinkSectionsReadBackAsWritten) {
  const std::string text =
      "# links\nargs: a.k -o 'b c.k'\nstatus: -13\n-- in a.k --\n*NODE\n"
      "-- hardlink same.k of a.k --\n-- symlink link.k of a.k --\n-- stdout --\n\n";
  CaseFile kase;
  std::string error;
  ASSERT_TRUE(parseCase(text, kase, error)) << error;
  ASSERT_EQ(kase.sections.size(), 4u);
  EXPECT_EQ(kase.sections[1].kind, "hardlink");
  EXPECT_EQ(kase.sections[1].name, "same.k");
  EXPECT_EQ(kase.sections[1].target, "a.k");
  EXPECT_EQ(kase.sections[2].kind, "symlink");
  EXPECT_EQ(kase.sections[2].name, "link.k");
  EXPECT_TRUE(kase.sections[2].bytes.empty());
  EXPECT_EQ(formatCase(kase), text);
  const CaseInputs inputs = inputsOf(kase);
  ASSERT_EQ(inputs.links.size(), 2u);
  EXPECT_FALSE(inputs.links.at("same.k").symbolic);
  EXPECT_TRUE(inputs.links.at("link.k").symbolic);
  EXPECT_EQ(inputs.links.at("link.k").target, "a.k");
  EXPECT_EQ(inputs.files.count("link.k"), 0u);
}

// Several args: lines are runs in their order; a case without one is one
// run without arguments.
TEST(CaseFormat, ArgsLinesAreRunsInOrder) {
  const std::string text =
      "# a table\nargs:\nargs: -h\nargs: 'two words' ''\nstatus: -1\n"
      "-- stdout --\n\n";
  CaseFile kase;
  std::string error;
  ASSERT_TRUE(parseCase(text, kase, error)) << error;
  const std::vector<std::vector<std::string>> runs = {{}, {"-h"}, {"two words", ""}};
  EXPECT_EQ(argumentsOfRuns(kase), runs);
  EXPECT_EQ(formatCase(kase), text);
  CaseFile bare;
  ASSERT_TRUE(parseCase("status: 0\n", bare, error)) << error;
  EXPECT_EQ(argumentsOfRuns(bare), std::vector<std::vector<std::string>>{{}});
}

TEST(CaseFormat, MalformedLinkSectionsAreRefused) {
  const std::string start = "args: a.k\nstatus: 0\n-- in a.k --\nx\n";
  const struct {
    const char* sections;
    const char* error;
  } rows[] = {
      {"-- symlink l.k a.k --\n", "a link section is"},
      {"-- hardlink l.k of --\n", "a link section is"},
      {"-- symlink l.k of a.k crlf --\n", "a link section is"},
      {"-- symlink l.k of b.k --\n", "which is no in file"},
      {"-- hardlink a.k of a.k --\n", "has the name of a in section"},
      {"-- symlink l.k of a.k --\n-- out l.k --\ny\n", "has the name of a out section"},
      {"-- hardlink l.k of a.k --\ntext\n", "text under a link section"},
  };
  for (const auto& row : rows) {
    CaseFile kase;
    std::string error;
    EXPECT_FALSE(parseCase(start + row.sections, kase, error)) << row.sections;
    EXPECT_NE(error.find(row.error), std::string::npos) << row.sections << ": " << error;
  }
}
#endif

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
