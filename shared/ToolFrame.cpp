/*
 * Turns a program's command line into settings and an output stream. The option builders store a
 * typed target as void* with a kind that tells its type; scanOptions matches arguments against
 * these records, and takeValue casts the target back by that kind, so the two must agree. A file
 * that does not open ends the process at once. openDefaultOutput belongs after scanOptions,
 * because it relies on the given flag that "-o" sets.
 */
#include "shared/ToolFrame.h"

#include <cstdlib>
#include <cstring>

#include "shared/CPrint.h"
#include "shared/CScan.h"
#include "shared/Platform.h"

void beginRun() {
  prepareConsole();
  std::fputs("\n", stdout);
}

std::FILE* openOrExit(const char* path, const char* mode) {
  std::FILE* file = std::fopen(path, mode);
  if (file == nullptr) {
    std::printf("Failure opening file %s\n", path);
    std::exit(-13);
  }
  return file;
}

void reopenOrExit(std::FILE* file, const char* path, const char* mode) {
  // freopen closes the old file first, even when the new open then fails, so there is no stream to
  // go back to.
  if (std::freopen(path, mode, file) == nullptr) {
    std::printf("Failure opening file %s\n", path);
    std::exit(-13);
  }
}

void printUsageLines(std::initializer_list<const char*> lines) {
  for (const char* line : lines) std::fputs(line, stdout);
  std::exit(-1);
}

OutputFile::~OutputFile() {
  // Closes only the files that a later "-o" replaced; the current one is left to its owner.
  for (std::FILE* earlier : replaced) std::fclose(earlier);
}

namespace {

// The range starts as 0 to 0, which would accept only 0, so intOption has to set both bounds.
Option makeOption(const char* name, Option::Kind kind, void* target) {
  return Option{name, kind, target, nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr};
}

// An option value that cannot be taken: the option's message, the usage text.
void rejectValue(const Option& option, void (*printUsage)()) {
  // Relies on printUsage ending the run, as printUsageLines does: if it returned, scanOptions
  // would go on and mark the option as given.
  if (option.invalidMessage != nullptr) std::fputs(option.invalidMessage, stdout);
  printUsage();
}

// Reads and stores the value of a numeric or name option; false when the
// value cannot be taken.
bool takeValue(const Option& option, const char* text) {
  switch (option.kind) {
    case Option::Kind::integer: {
      int value = 0;
      // The target is written only after these tests, so a refused value leaves the default in
      // place: with minimum 1, the text "0" returns false here.
      if (!CScan(text).d(value) || value < option.minimum || value > option.maximum) {
        return false;
      }
      *static_cast<int*>(option.target) = value;
      if (option.confirmation != nullptr) std::printf(option.confirmation, value);
      return true;
    }
    case Option::Kind::real: {
      double value = 0;
      if (!CScan(text).lf(value) || (option.acceptsReal != nullptr && !option.acceptsReal(value))) {
        return false;
      }
      *static_cast<double*>(option.target) = value;
      if (option.confirmation != nullptr) {
        // The temporary string lives until printf returns. With precision 3, 0.5 is shown as
        // 0.500.
        std::printf(option.confirmation, cprint::fText(value, option.precision).c_str());
      }
      return true;
    }
    case Option::Kind::name:
      *static_cast<const char**>(option.target) = text;
      return true;
    case Option::Kind::output: {
      auto* output = static_cast<OutputFile*>(option.target);
      std::FILE* file = openOrExit(text, option.mode);
      if (output->file != nullptr) output->replaced.push_back(output->file);
      output->file = file;
      output->name = text;
      output->given = true;
      std::printf("writing to file : %s\n", text);
      return true;
    }
    // scanOptions sets flags itself and never passes one here.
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

Option nameOption(const char* name, const char*& value, bool* given) {
  Option option = makeOption(name, Option::Kind::name, &value);
  option.given = given;
  return option;
}

Option outputOption(OutputFile& output, const char* mode) {
  Option option = makeOption("-o", Option::Kind::output, &output);
  option.mode = mode;
  return option;
}

void scanOptions(int argc, char** argv, int first, std::initializer_list<Option> options,
                 void (*printUsage)()) {
  for (int at = first; at < argc; ++at) {
    for (const Option& option : options) {
      if (std::strcmp(argv[at], option.name) != 0) continue;
      if (option.kind == Option::Kind::flag) {
        *static_cast<bool*>(option.target) = true;
      } else {
        // A value option as the last argument has no value: an invalid value.
        ++at;
        if (at >= argc || !takeValue(option, argv[at])) rejectValue(option, printUsage);
        if (option.given != nullptr) *option.given = true;
      }
      // After a value option, argv[at] is the value, so going on would compare it with the
      // remaining names: in "-o -print" the file name would also set a flag listed later.
      break;
    }
  }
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
