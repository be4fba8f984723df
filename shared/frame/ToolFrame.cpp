#include "shared/frame/ToolFrame.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "shared/frame/Platform.h"
#include "shared/numbers/CPrint.h"
#include "shared/numbers/CScan.h"

namespace {

// The files of the run so far, each known by the pointer to its name.
struct RunFile {
  const char* path;
  bool output;
};
std::vector<RunFile> runFiles;

bool known(const char* path, bool output) {
  for (const RunFile& file : runFiles) {
    if (file.path == path && file.output == output) return true;
  }
  return false;
}

void addRunFile(const char* path, bool output) {
  if (!known(path, output)) runFiles.push_back(RunFile{path, output});
}

[[noreturn]] void failOpening(const char* path) {
  std::printf("Failure opening file %s\n", path);
  std::exit(-13);
}

bool isHelpFlag(const char* argument) {
  return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0 ||
         std::strcmp(argument, "/?") == 0;
}

// A help flag as the first argument asks for the usage text when no file of
// that name opens.
bool asksForUsage(const char* first) {
  if (!isHelpFlag(first)) return false;
  std::FILE* file = std::fopen(first, "rb");
  if (file == nullptr) return true;
  std::fclose(file);
  return false;
}

// A file that a repeated "-o" replaced: it is written no more.
void forgetOutput(const char* path) {
  for (auto file = runFiles.begin(); file != runFiles.end(); ++file) {
    if (file->path == path && file->output) {
      runFiles.erase(file);
      return;
    }
  }
}

}  // namespace

void beginRun() {
  runFiles.clear();
  prepareConsole();
  std::fputs("\n", stdout);
}

void declareInput(const char* path) { addRunFile(path, false); }

void declareOutput(const char* path) {
  refuseSharedOutput(path);
  addRunFile(path, true);
}

void refuseSharedOutput(const char* path) {
  for (const RunFile& file : runFiles) {
    if (file.output && file.path == path) continue;  // this output, declared before
    if (!nameSameFile(file.path, path)) continue;
    std::printf(file.output ? "Failure opening file %s: it is also an output file\n"
                            : "Failure opening file %s: it is also an input file\n",
                path);
    std::exit(-13);
  }
}

std::FILE* openOrExit(const char* path, const char* mode) {
  const bool output = mode[0] == 'w';
  if (output) refuseSharedOutput(path);
  std::FILE* file = std::fopen(path, mode);
  if (file == nullptr) failOpening(path);
  // A file read back that the run wrote (a scratch file) stays an output.
  if (output || !known(path, true)) addRunFile(path, output);
  return file;
}

void reopenOrExit(std::FILE* file, const char* path, const char* mode) {
  if (std::freopen(path, mode, file) == nullptr) failOpening(path);
}

void requireArguments(int argc, char** argv, int count, void (*printUsage)()) {
  if (argc < count || asksForUsage(argv[1])) printUsage();
}

void printUsageLines(std::initializer_list<const char*> lines) {
  for (const char* line : lines) std::fputs(line, stdout);
  std::exit(-1);
}

OutputFile::~OutputFile() {
  for (std::FILE* earlier : replaced) std::fclose(earlier);
}

namespace {

Option makeOption(const char* name, Option::Kind kind, void* target) {
  return Option{name, kind, target, nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr};
}

// An option value that cannot be taken: the option's message, the usage text.
void rejectValue(const Option& option, void (*printUsage)()) {
  if (option.invalidMessage != nullptr) std::fputs(option.invalidMessage, stdout);
  printUsage();
}

// A number followed at once by a comma and a digit is a decimal comma
// ("0,3"): the number alone would be a different value than the one meant.
bool endsWithDecimalComma(const CScan& scan) {
  const std::string_view rest = scan.rest();
  return rest.size() >= 2 && rest[0] == ',' && rest[1] >= '0' && rest[1] <= '9';
}

// Reads and stores the value of a numeric or name option; false when the
// value cannot be taken.
bool takeValue(const Option& option, const char* text) {
  switch (option.kind) {
    case Option::Kind::integer: {
      int value = 0;
      CScan scan(text);
      if (!scan.d(value) || endsWithDecimalComma(scan) || value < option.minimum ||
          value > option.maximum) {
        return false;
      }
      *static_cast<int*>(option.target) = value;
      if (option.confirmation != nullptr) std::printf(option.confirmation, value);
      return true;
    }
    case Option::Kind::real: {
      double value = 0;
      CScan scan(text);
      if (!scan.lf(value) || endsWithDecimalComma(scan) ||
          (option.acceptsReal != nullptr && !option.acceptsReal(value))) {
        return false;
      }
      *static_cast<double*>(option.target) = value;
      if (option.confirmation != nullptr) {
        std::printf(option.confirmation, cprint::fText(value, option.precision).c_str());
      }
      return true;
    }
    case Option::Kind::outputName:
      *static_cast<const char**>(option.target) = text;
      return true;
    case Option::Kind::output: {
      auto* output = static_cast<OutputFile*>(option.target);
      if (output->file != nullptr) forgetOutput(output->name);
      std::FILE* file = openOrExit(text, option.mode);
      if (output->file != nullptr) output->replaced.push_back(output->file);
      output->file = file;
      output->name = text;
      output->given = true;
      std::printf("writing to file : %s\n", text);
      return true;
    }
    case Option::Kind::flag:
      break;
  }
  return false;
}

}  // namespace

Option flagOption(const char* name, bool& flag) {
  return makeOption(name, Option::Kind::flag, &flag);
}

Option intOption(const char* name, int& value, const char* confirmation, const char* invalidMessage,
                 bool* given, int minimum, int maximum) {
  Option option = makeOption(name, Option::Kind::integer, &value);
  option.confirmation = confirmation;
  option.invalidMessage = invalidMessage;
  option.given = given;
  option.minimum = minimum;
  option.maximum = maximum;
  return option;
}

Option realOption(const char* name, double& value, const char* confirmation, int precision,
                  const char* invalidMessage, bool (*acceptsReal)(double), bool* given) {
  Option option = makeOption(name, Option::Kind::real, &value);
  option.confirmation = confirmation;
  option.precision = precision;
  option.invalidMessage = invalidMessage;
  option.acceptsReal = acceptsReal;
  option.given = given;
  return option;
}

Option outputNameOption(const char* name, const char*& value) {
  return makeOption(name, Option::Kind::outputName, &value);
}

Option outputOption(OutputFile& output, const char* mode) {
  Option option = makeOption("-o", Option::Kind::output, &output);
  option.mode = mode;
  return option;
}

namespace {

// Walks the arguments as the scan reads them and hands each option found to
// `take` with its value: null for a flag, and for a value option that is the
// last argument.
template <typename Take>
void walkOptions(int argc, char** argv, int first, std::initializer_list<Option> options,
                 Take take) {
  for (int at = first; at < argc; ++at) {
    for (const Option& option : options) {
      if (std::strcmp(argv[at], option.name) != 0) continue;
      const char* value = nullptr;
      if (option.kind != Option::Kind::flag && ++at < argc) value = argv[at];
      take(option, value);
      break;
    }
  }
}

}  // namespace

void scanOptions(int argc, char** argv, int first, std::initializer_list<Option> options,
                 void (*printUsage)()) {
  // The outputs opened after the scan are known before "-o" opens its file.
  walkOptions(argc, argv, first, options, [](const Option& option, const char* value) {
    if (option.kind == Option::Kind::outputName && value != nullptr) {
      *static_cast<const char**>(option.target) = value;
    }
  });
  for (const Option& option : options) {
    if (option.kind == Option::Kind::outputName) {
      declareOutput(*static_cast<const char* const*>(option.target));
    }
  }
  walkOptions(argc, argv, first, options, [printUsage](const Option& option, const char* value) {
    if (option.kind == Option::Kind::flag) {
      *static_cast<bool*>(option.target) = true;
      return;
    }
    // A value option as the last argument has no value: an invalid value.
    if (value == nullptr || !takeValue(option, value)) rejectValue(option, printUsage);
    if (option.given != nullptr) *option.given = true;
  });
}

std::FILE* openDefaultOutput(OutputFile& output, const char* defaultName,
                             const char* announcement) {
  if (!output.given) {
    output.file = openOrExit(defaultName, "wt");
    output.name = defaultName;
    std::fputs(announcement, stdout);
  }
  return output.file;
}
