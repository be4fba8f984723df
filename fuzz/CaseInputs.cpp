#include "fuzz/CaseInputs.h"

#include "tests/support/TestFiles.h"

bool loadCase(const std::filesystem::path& casePath, CaseFile& result) {
  std::string error;
  if (!parseCase(testfiles::readBytes(casePath), result, error)) return false;
  // Cases live in tests/cases/<program>/, file= paths are relative to tests/.
  const std::filesystem::path testsDir = casePath.parent_path().parent_path().parent_path();
  for (CaseSection& section : result.sections) {
    if (section.source.empty()) continue;
    if (!std::filesystem::exists(testsDir / section.source)) return false;
    section.bytes = testfiles::readBytes(testsDir / section.source);
  }
  return true;
}

std::vector<std::string> positionalArgs(const CaseFile& file) {
  std::vector<std::string> names;
  for (const std::string& arg : file.args) {
    if (!arg.empty() && arg[0] == '-') break;
    names.push_back(arg);
  }
  return names;
}
