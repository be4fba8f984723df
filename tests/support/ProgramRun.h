// Runs a built program of the suite the way the tests were configured to:
// natively, or a build for another system through its launcher (wine for a
// Windows build, qemu-aarch64 for an aarch64 Linux one).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace testrun {

// The platform the programs under test were built for.
enum class Platform { linux, windows };

constexpr Platform kTarget = TARGET_WINDOWS ? Platform::windows : Platform::linux;

// Whether the programs run through a launcher (PROGRAM_LAUNCHER), not natively.
constexpr bool kLaunched = PROGRAMS_LAUNCHED;

inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) {
    if (ch == '\'') {
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

// True when the launcher itself, not the program, broke down: as a Wine
// process ends, the host's dynamic loader now and then fails an assertion
// ("Inconsistency detected by ld.so") and the launcher ends with 127.
inline bool launcherBrokeDown(const std::filesystem::path& stderrPath) {
  std::ifstream in(stderrPath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return kLaunched && text.find("Inconsistency detected by ld.so") != std::string::npos;
}

// Runs `program` with `args` in `dir`, standard input empty, standard output
// and error into the two files; `limits` is shell text put before the
// program (a "ulimit ... && " or environment settings). `prepare` lays out
// the folder before each attempt: a run whose launcher broke down is made
// again, at most three times. Returns the exit status as the caller sees it
// (its low 8 bits), or -1 when the program did not end by itself (a signal).
inline int runProgram(
    const std::filesystem::path& dir, const std::string& program,
    const std::vector<std::string>& args, const std::filesystem::path& stdoutPath,
    const std::filesystem::path& stderrPath, const std::string& limits = "",
    const std::function<void()>& prepare = [] {}) {
  const std::string launcher = PROGRAM_LAUNCHER;
  std::string command = "cd " + shellQuoted(dir.string()) + " && " + limits;
  if (!launcher.empty()) command += shellQuoted(launcher) + " ";
  command +=
      shellQuoted((std::filesystem::path(PROGRAM_DIR) / (program + PROGRAM_SUFFIX)).string());
  for (const std::string& arg : args) command += " " + shellQuoted(arg);
  command += " < /dev/null > " + shellQuoted(stdoutPath.string()) + " 2> " +
             shellQuoted(stderrPath.string());
  int wait = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    prepare();
    wait = std::system(command.c_str());
    if (!launcherBrokeDown(stderrPath)) break;
  }
  return WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
}

}  // namespace testrun
