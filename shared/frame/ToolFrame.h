// The start-up every program shares: usage text, option scan, file opening.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <vector>

// The first step of every run: readies the console for the run's messages
// and prints the empty line that starts every run, the usage text too. The
// run starts with no files.
void beginRun();

// Opens `path` with a stdio mode string ("rt", "wt", "w+t", "r+t", "wb").
// On failure prints "Failure opening file %s\n" and ends the program with
// status -13; it never returns a null stream.
// A path opened for reading is one of the run's inputs. One opened with a
// mode that creates or truncates ("w...") is an output, and is refused as
// refuseSharedOutput() says before anything is created.
std::FILE* openOrExit(const char* path, const char* mode);
// Reopens the stream `file` of `path` with another mode (the same stream
// object, so its guard stays). On failure prints "Failure opening file %s\n"
// and ends the program with status -13.
void reopenOrExit(std::FILE* file, const char* path, const char* mode);

// No two files of a run are one file: an output that is also an input, or
// another output, would be emptied by its opening or written over. Files are
// compared by identity, not by name (nameSameFile), so "./x", links and, on
// Windows, other letter cases of a name are caught. The inputs of a run are
// known before its outputs.

// An input that the program opens later (after the option scan).
void declareInput(const char* path);
// An output that the program opens later, compared now with every file of
// the run known so far, so that a clash is found before any output exists.
// The name is known by its pointer: opening the same pointer later through
// openOrExit is this output, not another.
void declareOutput(const char* path);
// When `path` is the same file as an input or another output of the run,
// prints "Failure opening file %s: it is also an input file\n" (or "...: it
// is also an output file\n") with the name as given and ends the program
// with status -13.
void refuseSharedOutput(const char* path);

// Prints each line of a usage text in order and ends the program with status
// -1. A program's printUsage is one call of this with its lines.
[[noreturn]] void printUsageLines(std::initializer_list<const char*> lines);
// Ends the run through printUsage when the command line holds fewer than
// `count` arguments (the program's name included), and when its first
// argument is "-h", "--help" or "/?" and names no file that opens: a file of
// that name is an input like any other.
void requireArguments(int argc, char** argv, int count, void (*printUsage)());

// The output file that "-o" names, or the default one opened after the scan.
// A repeated "-o" opens every file it names; the earlier ones stay open,
// empty, until the program ends.
struct OutputFile {
  std::FILE* file = nullptr;  // owned by main's FileGuard once settled
  const char* name = nullptr;
  bool given = false;  // "-o" was given
  std::vector<std::FILE*> replaced;
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();
};

// One option of a program, stated as data. Build options with the functions
// below; scanOptions does the rest.
struct Option {
  enum class Kind { flag, integer, real, outputName, output };
  const char* name;
  Kind kind;
  void* target;
  const char* confirmation;    // printf format with the value, or null
  const char* invalidMessage;  // printed before the usage text, or null
  bool* given;                 // set when the option is taken, or null
  int minimum;                 // integer options: accepted range
  int maximum;
  int precision;                // real options: digits of the confirmation
  bool (*acceptsReal)(double);  // real options: accepted values, or null
  const char* mode;             // output option: the stdio mode
};

// "-print", "-copy": sets `flag`.
Option flagOption(const char* name, bool& flag);
// An integer read with "%d" from the value text. A value that does not scan,
// lies outside [minimum, maximum] or goes on with a decimal comma ("0,3",
// which would read as 0) prints `invalidMessage` (when not null) and the
// usage text; a taken value prints `confirmation` with it.
Option intOption(const char* name, int& value, const char* confirmation, const char* invalidMessage,
                 bool* given = nullptr, int minimum = -2147483647 - 1, int maximum = 2147483647);
// A real read with "%lf"; a decimal comma after the number, or a value that
// `acceptsReal` (when given) rejects, is an invalid value. A taken value prints `confirmation` (a format with one "%s")
// with the value written as "%0.<precision>f".
Option realOption(const char* name, double& value, const char* confirmation, int precision,
                  const char* invalidMessage, bool (*acceptsReal)(double) = nullptr,
                  bool* given = nullptr);
// The name of an output file that the program opens after the scan, kept as
// the argument text itself. Its last value (or the default `value` holds) is
// declared as an output (declareOutput) before the scan opens anything.
Option outputNameOption(const char* name, const char*& value);
// "-o": opens the file at once with `mode` through openOrExit and prints
// "writing to file : %s\n" with its name. A file that a repeated "-o"
// replaces is no longer an output of the run.
Option outputOption(OutputFile& output, const char* mode = "wt");

// The option scan over argv[first] to argv[argc - 1]: exact, case-sensitive
// names; a value option takes the next argument whatever it holds (and ends
// the run through the usage text when there is none); unknown arguments are
// skipped; a repeated option is taken again and its last value wins.
void scanOptions(int argc, char** argv, int first, std::initializer_list<Option> options,
                 void (*printUsage)());

// After the scan: when "-o" was not given, opens `defaultName` with "wt" and
// prints `announcement` ("writing to file : out.k\n"). Returns the stream.
std::FILE* openDefaultOutput(OutputFile& output, const char* defaultName, const char* announcement);
