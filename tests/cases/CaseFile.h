// A command-line case: a run of one program, with its inputs and expected
// results; several args: lines are a table of runs that all show them.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct CaseSection {
  std::string kind;  // "in", "out", "dir", "hardlink", "symlink" or "stdout"
  std::string name;  // file name; empty for stdout
  std::string bytes;
  std::string target;    // hardlink, symlink: the in file that the link names
  std::string source;    // file=PATH: the bytes live in that file (under tests/)
  std::string platform;  // "linux" or "windows": holds there alone; empty: everywhere
  long repeat = 1;       // repeat=N: an in section's bytes are written N times
};

struct CaseFile {
  std::string note;
  std::vector<std::string> args;  // the run's arguments, from its first args: line
  // The arguments of more runs, one for each further args: line: a table of
  // runs that all show the case's results.
  std::vector<std::vector<std::string>> moreArgs;
  int status = 0;
  bool hasWindowsStatus = false;  // "status windows:": the status on Windows alone
  int windowsStatus = 0;
  int memoryMb = 0;  // memory: N, the run's memory limit in MB; 0 for none
  std::vector<CaseSection> sections;
};

// What a case lays out in its folder before the run: each input file's bytes
// (its in sections joined in order, each written `repeat` times), the
// folders of its dir sections and its links, made once the files exist.
struct CaseLink {
  std::string target;  // an in file of the case, in the same folder
  bool symbolic = false;
};
struct CaseInputs {
  std::map<std::string, std::string> files;
  std::set<std::string> dirs;
  std::map<std::string, CaseLink> links;
};
CaseInputs inputsOf(const CaseFile& file);

// The arguments of every run of a case, its first args: line first.
std::vector<std::vector<std::string>> argumentsOfRuns(const CaseFile& file);

// Whether a section is a hard or a symbolic link.
bool isLink(const CaseSection& section);

// Whether `sections` hold one of `kind` ("in", "out", ...) named `name`.
bool hasSection(const std::vector<CaseSection>& sections, const std::string& kind,
                const std::string& name);

// Parses the text of a .case file; false with `error` set when malformed.
bool parseCase(const std::string& text, CaseFile& result, std::string& error);

// Reads and parses the .case file at `path` (under tests/cases/<program>/),
// with the bytes of its file= sections, whose paths are relative to tests/,
// filled in. False with `error` set when it is malformed or a file is
// missing.
bool loadCase(const std::filesystem::path& path, CaseFile& result, std::string& error);

// The text of a .case file for `file`, as parseCase reads it back.
std::string formatCase(const CaseFile& file);

// The text after "args:" that splitArgs reads back as `args`.
std::string formatArgs(const std::vector<std::string>& args);

// Splits an args: line at blanks; single quotes group, '' is an empty one.
std::vector<std::string> splitArgs(const std::string& line);
