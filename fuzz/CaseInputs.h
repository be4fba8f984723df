// The run of one command-line case, as the fuzz targets and their seed tool use it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cases/CaseFile.h"

// Reads the case at `casePath` (a .case file under the tests folder) with
// the bytes of its file= sections filled in. False when it cannot be read
// or parsed.
bool loadCase(const std::filesystem::path& casePath, CaseFile& result);

// The positional arguments of a case: those before its first option.
std::vector<std::string> positionalArgs(const CaseFile& file);
