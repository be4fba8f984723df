/*
 * Copies a case's leading arguments, in order, into a list.
 */
#include "fuzz/CaseInputs.h"

std::vector<std::string> positionalArgs(const CaseFile& file) {
  std::vector<std::string> names;
  for (const std::string& arg : file.args) {
    // Stops rather than skips: "a -o b" gives only "a".
    if (!arg.empty() && arg[0] == '-') break;
    names.push_back(arg);
  }
  return names;
}
