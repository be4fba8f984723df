// Writes the seed inputs of one fuzz target: from every case of the program,
// the input file that stands at the same place in its arguments as the
// target's fuzzed input does in the target's own case; then every file of
// tests/corpus with the extension of that input.
// Usage: fuzz_seeds CASES_DIR PROGRAM CASE INPUT OUTDIR
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/CaseInputs.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// The place of `input` among the positional arguments, or -1.
int placeOf(const CaseFile& run, const std::string& input) {
  const std::vector<std::string> names = positionalArgs(run);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == input) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::puts("usage: fuzz_seeds CASES_DIR PROGRAM CASE INPUT OUTDIR");
    return 2;
  }
  const fs::path programCases = fs::path(argv[1]) / argv[2];
  CaseFile own;
  std::string error;
  if (!loadCase(programCases / argv[3], own, error)) {
    std::printf("cannot read %s\n", error.c_str());
    return 1;
  }
  const int place = placeOf(own, argv[4]);
  if (place < 0) {
    std::printf("%s is not an argument of %s\n", argv[4], argv[3]);
    return 1;
  }
  const fs::path outDir(argv[5]);
  fs::create_directories(outDir);
  int written = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(programCases)) {
    if (entry.path().extension() != ".case") continue;
    CaseFile run;
    if (!loadCase(entry.path(), run, error)) continue;
    const std::vector<std::string> names = positionalArgs(run);
    if (names.size() <= static_cast<std::size_t>(place)) continue;
    for (const CaseSection& section : run.sections) {
      if (section.kind != "in" || section.name != names[static_cast<std::size_t>(place)]) continue;
      testfiles::writeBytes(outDir / entry.path().stem(), section.bytes);
      ++written;
    }
  }
  const fs::path corpus = fs::path(argv[1]).parent_path() / "corpus";
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    if (entry.path().extension() != fs::path(argv[4]).extension()) continue;
    fs::copy_file(entry.path(), outDir / entry.path().filename(),
                  fs::copy_options::overwrite_existing);
    ++written;
  }
  std::printf("%d seeds in %s\n", written, outDir.string().c_str());
  return 0;
}
