// quendle: gives listed shells of a keyword file a new part number or thickness, in place.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "quendle/ListedShells.h"
#include "quendle/ShellEditor.h"
#include "quendle/WantedNumbers.h"
#include "shared/formats/IndexListReader.h"
#include "shared/formats/KeywordCards.h"
#include "shared/frame/FileGuard.h"
#include "shared/frame/ToolFrame.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"
#include "shared/numbers/CPrint.h"

namespace {

[[noreturn]] void printUsage() {
  printUsageLines({
      "Changes shell properties of a lsdyna .k file for given shell indexes\n",
      "Usage: quendle [lsdyna shell file (.k)] [trugrid shell index file(.nodes)] [OPTIONS]\n",
      "\nOPTIONS:\n",
      "  -o <outfile (.k)>          = output file name (.k); default 'overwrite existing file'\n",
      "  -print                     = print debugging progress messages to screen\n",
      "  -t <newThickness (double)> = thickness value to assign to given shells; default 'no "
      "change'\n",
      "  -v <newValue (int)>        = part number value to assign to given shells; default 'no "
      "change'\n",
  });
}

// The edited texts keep the widths of the shell section: the part field
// one integer field ("%8d", "%10d" or "%20d"), each thickness value one real
// field ("%16.8f" or "%20.8f"). A value whose text is wider is an invalid
// value, found once the section, and so its widths, is: before any edit.
void refuseWiderValues(const ShellEdit& edit, keyword::FieldWidths widths) {
  if (edit.newPart && !keyword::fitsColumns(edit.part, widths.integer)) {
    std::fputs("entered invalid number for new material number", stdout);
    printUsage();
  }
  std::string text;
  if (edit.newThickness) cprint::f(text, edit.thickness, 8, static_cast<int>(widths.real));
  if (text.size() > widths.real) {
    std::fputs("entered invalid number for new thickness", stdout);
    printUsage();
  }
}

// The mode of every stream that quendle edits: binary, so that stream
// positions are byte offsets and the bytes of a line end are never changed
// by the edits, whatever line ends the file has.
constexpr const char* kEditMode = "r+b";

// Copies the keyword file line by line into the "-o" file (a text-mode copy,
// with the platform's line ends), then reopens the copy for editing in
// place. False after a write error (its message printed).
bool copyKeywordFile(const char* keywordName, TextWriter& out) {
  FileGuard keywordFile(openOrExit(keywordName, "rt"));
  std::fputs("printing copy of old .k file to new file\n", stdout);
  LineReader lines(keywordFile.get(), keywordName);
  std::string_view line;
  while (lines.next(line)) out.s(line);
  if (!finishWriting(out)) return false;
  reopenOrExit(out.file(), out.name(), kEditMode);
  return true;
}

// Reads up to and including the "$" line after the shell section's comment
// line, so that the next line read is the first shell card; `widths` are
// then those of the section. Returns 0, or the status of the failure after
// printing its message.
int findShellSection(LineReader& lines, keyword::SectionWidths& widths) {
  std::string_view line;
  if (!lines.next(line)) {
    std::fputs("Failed to read first line of fout (.k) file\n", stdout);
    return -3;
  }
  widths.see(line);
  if (!keyword::contains(line, keyword::kShellComment) &&
      !widths.nextWith(lines, keyword::kShellComment, line)) {
    std::fputs("Reached end of fout (.k) file before finding shells\n", stdout);
    return -4;
  }
  if (!lines.next(line)) {
    std::fputs("Expected line '$' before shells\n", stdout);
    return -8;
  }
  return 0;
}

// Edits the shells that the list names, one number after the other, each
// found by the forward search from the shell after the one found before.
// Returns 0, or the status of the failure after printing its message.
int editListed(const WantedNumbers& wanted, ListedShells& shells, ShellEditor& editor) {
  std::size_t from = 0;  // the place in the block where the search goes on
  for (const WantedNumbers::Run& run : wanted.inOrder()) {
    for (long long number = run.first; number <= run.last; ++number) {
      const int shell = static_cast<int>(number);
      std::size_t place = 0;
      if (!shells.find(shell, from, place)) {
        std::printf("Failed to find shell # in .k file: %d\n", shell);
        return -5;
      }
      if (const int status = editor.edit(shells, place, shell); status != 0) return status;
      from = place + 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  requireArguments(argc, argv, 3, printUsage);

  ShellEdit edit;
  const char* keywordName = argv[1];
  const char* listName = argv[2];
  FileGuard listFile(openOrExit(listName, "rt"));
  // Opened after the scan, so "-o" is compared with it before then.
  declareInput(keywordName);

  OutputFile output;
  scanOptions(argc, argv, 3,
              {
                  outputOption(output, "w+t"),
                  flagOption("-print", edit.verbose),
                  realOption("-t", edit.thickness, "assigning thickness : %s\n", 8,
                             "entered invalid number for new thickness", nullptr,
                             &edit.newThickness),
                  intOption("-v", edit.part, "assigning mat value : %d\n",
                            "entered invalid number for new material number", &edit.newPart),
              },
              printUsage);
  const char* editedName = output.given ? output.name : keywordName;
  if (!output.given) {
    output.file = openOrExit(keywordName, kEditMode);
    std::printf("writing to file : %s\n", keywordName);
  }
  FileGuard editedFile(output.file);
  std::printf("Removing nodes given in file: %s\n\n", listName);

  TextWriter out(editedFile.get(), editedName);
  if (output.given && !copyKeywordFile(keywordName, out)) return -14;

  // The "-o" copy holds the lines as read, whatever bytes they start with.
  LineReader lines(editedFile.get(), editedName, kEditBlockSize,
                   output.given ? LineReader::Start::plain : LineReader::Start::maybeMarked);
  keyword::SectionWidths sectionWidths;
  if (const int status = findShellSection(lines, sectionWidths); status != 0) return status;
  const keyword::FieldWidths widths = sectionWidths.widths();
  refuseWiderValues(edit, widths);

  IndexListReader list;
  list.open(listFile.get(), listName);  // a list that fails to open is simply empty
  WantedNumbers wanted;
  wanted.read(list);
  ListedShells shells;
  shells.read(lines, wanted, widths);
  ShellEditor editor(lines, out, edit, widths);
  const int status = editListed(wanted, shells, editor);
  const int written = editor.finish();  // what was edited before a failure stays
  if (status != 0) return status;
  if (written != 0) return written;

  if (!finishWriting(out)) return -14;
  std::fputs("Reached end of nodes file.\n", stdout);
  return 0;
}
