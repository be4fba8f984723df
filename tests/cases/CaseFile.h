// A command-line case: one run of one program, with its inputs and expected results.
#pragma once

#include <string>
#include <vector>

struct CaseSection {
  std::string kind;  // "in", "out" or "stdout"
  std::string name;  // file name; empty for stdout
  std::string bytes;
  std::string source;  // file=PATH: the bytes live in that file (under tests/)
  std::string platform;  // "linux" or "windows": holds there alone; empty: everywhere
};

struct CaseFile {
  std::string note;
  std::vector<std::string> args;
  int status = 0;
  std::vector<CaseSection> sections;
};

// Parses the text of a .case file; false with `error` set when malformed.
bool parseCase(const std::string& text, CaseFile& result, std::string& error);

// The text of a .case file for `file`, as parseCase reads it back.
std::string formatCase(const CaseFile& file);

// Splits an args: line at blanks; single quotes group, '' is an empty one.
std::vector<std::string> splitArgs(const std::string& line);
