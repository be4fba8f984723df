// A libFuzzer target: one run of a program on the inputs of a command-line
// case, one of those inputs replaced by the fuzz data. The program's main is
// compiled in as fuzzedProgramMain; the run happens in a folder of its own
// (in RAM where the system has one) with standard output sent to /dev/null.
// A run that ends the process (std::exit included) is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/CaseInputs.h"
#include "tests/support/TestFiles.h"

int fuzzedProgramMain(int argc, char** argv);

namespace fs = std::filesystem;

namespace {

struct Target {
  CaseFile run;
  std::vector<std::string> args;  // the program's name first
  std::vector<std::string> twin;  // a differential target's other run
  fs::path home;                  // where the fuzzer itself works
  fs::path folder;                // where the program runs
};

Target& target() {
  static Target instance;
  return instance;
}

[[noreturn]] void failSetup(const char* what) {
  std::fprintf(stderr, "fuzz target %s: %s\n", FUZZ_TARGET, what);
  std::abort();
}

void removeFolder() {
  std::error_code ignored;
  fs::remove_all(target().folder, ignored);
}

fs::path makeRunFolder() {
  const fs::path ram("/dev/shm");
  std::error_code error;
  std::string pattern =
      ((fs::is_directory(ram, error) ? ram : fs::temp_directory_path()) / "fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) failSetup("cannot create its run folder");
  return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Target& t = target();
  std::string error;
  if (!loadCase(fs::path(CASES_DIR) / FUZZ_CASE, t.run, error)) failSetup(error.c_str());
  if (!hasSection(t.run.sections, "in", FUZZ_INPUT)) failSetup("the case has no input " FUZZ_INPUT);
  t.args.push_back(FUZZ_PROGRAM);
  t.args.insert(t.args.end(), t.run.args.begin(), t.run.args.end());
  t.twin = t.args;
  for (const std::string& arg : splitArgs(FUZZ_EXTRA_ARGS)) t.args.push_back(arg);
  for (const std::string& arg : splitArgs(FUZZ_TWIN_ARGS)) t.twin.push_back(arg);
  t.home = fs::current_path();
  t.folder = makeRunFolder();
  std::atexit(removeFolder);
  if (std::freopen("/dev/null", "w", stdout) == nullptr) failSetup("cannot silence stdout");
  return 0;
}

namespace {

// A file that starts with a UTF-16 byte order mark is refused at its first
// read, and the refusal ends the process: nothing past it to fuzz (the
// command-line cases show the refusal).
bool startsAsUtf16(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF));
}

// One run of the program on `data` in a fresh folder: its status and the
// files it leaves there, by name.
struct Outcome {
  int status;
  std::map<std::string, std::string> files;
};

Outcome runOnce(const std::vector<std::string>& arguments, const std::uint8_t* data,
                std::size_t size) {
  Target& t = target();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(t.folder, ignored)) {
    fs::remove_all(entry.path(), ignored);
  }
  for (const CaseSection& section : t.run.sections) {
    if (section.kind != "in") continue;
    const bool fuzzed = section.name == FUZZ_INPUT;
    testfiles::writeBytes(
        t.folder / section.name,
        fuzzed ? std::string(reinterpret_cast<const char*>(data), size) : section.bytes);
  }
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The fuzzer writes its corpus and findings where it was started.
  fs::current_path(t.folder);
  Outcome outcome{fuzzedProgramMain(static_cast<int>(args.size()), argv.data()), {}};
  std::fflush(stdout);
  fs::current_path(t.home);
  if (FUZZ_DIFFERENTIAL) {
    for (const auto& entry : fs::directory_iterator(t.folder)) {
      outcome.files[entry.path().filename().string()] = testfiles::readBytes(entry.path());
    }
  }
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (startsAsUtf16(data, size)) return -1;  // kept out of the corpus
  const Outcome fast = runOnce(target().args, data, size);
  if (!FUZZ_DIFFERENTIAL) return 0;
  const Outcome plain = runOnce(target().twin, data, size);
  if (fast.status != plain.status || fast.files != plain.files) {
    std::fprintf(stderr, "fuzz target %s: the two routes differ (status %d and %d)\n",
                 FUZZ_TARGET, fast.status, plain.status);
    std::abort();
  }
  return 0;
}
