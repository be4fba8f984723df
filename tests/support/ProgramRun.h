// Runs a built program of the suite the way the tests were configured to:
// natively, or a Windows build through its launcher (wine).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testrun {

// The platform the programs under test were built for.
enum class Platform { linux, windows };

constexpr Platform kTarget = TARGET_WINDOWS ? Platform::windows : Platform::linux;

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

// Runs `program` with `args` in `dir`, standard input empty, standard output
// and error into the two files; `limits` is shell text put before the
// program (a "ulimit ... && " or environment settings). Returns the exit
// status as the caller sees it (its low 8 bits), or -1 when the program did
// not end by itself (a signal).
inline int runProgram(const std::filesystem::path& dir, const std::string& program,
                      const std::vector<std::string>& args, const std::filesystem::path& stdoutPath,
                      const std::filesystem::path& stderrPath, const std::string& limits = "") {
  const std::string launcher = PROGRAM_LAUNCHER;
  std::string command = "cd " + shellQuoted(dir.string()) + " && " + limits;
  if (!launcher.empty()) command += shellQuoted(launcher) + " ";
  command +=
      shellQuoted((std::filesystem::path(PROGRAM_DIR) / (program + PROGRAM_SUFFIX)).string());
  for (const std::string& arg : args) command += " " + shellQuoted(arg);
  command += " < /dev/null > " + shellQuoted(stdoutPath.string()) + " 2> " +
             shellQuoted(stderrPath.string());
  const int wait = std::system(command.c_str());
  return WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
}

// True when the launcher itself, not the program, broke down: as a Wine
// process ends, the host's dynamic loader now and then fails an assertion
// ("Inconsistency detected by ld.so") and the launcher ends with 127.
inline bool launcherBrokeDown(const std::string& stderrText) {
  return !std::string(PROGRAM_LAUNCHER).empty() &&
         stderrText.find("Inconsistency detected by ld.so") != std::string::npos;
}

}  // namespace testrun
