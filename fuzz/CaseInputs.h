// The run of one command-line case, as the fuzz targets and their seed tool use it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cases/CaseFile.h"

// The positional arguments of a case: those before its first option.
std::vector<std::string> positionalArgs(const CaseFile& file);
