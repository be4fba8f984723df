// quendle: gives listed shells of a keyword file a new part number or thickness, in place.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/CPrint.h"
#include "shared/CScan.h"
#include "shared/FileGuard.h"
#include "shared/IndexListReader.h"
#include "shared/KeywordCards.h"
#include "shared/LineReader.h"
#include "shared/TextWriter.h"
#include "shared/ToolFrame.h"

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

// The edited texts have fixed widths: the part field 8 columns ("%8d"), each
// thickness value 16 ("%16.8f"). A value whose text is wider is refused.
constexpr int kSmallestPart = -9999999;
constexpr int kLargestPart = 99999999;
constexpr std::size_t kPartColumn = 8;  // the part field follows the first 8 columns
constexpr std::size_t kPartEnd = 16;    // and ends at column 16
constexpr std::size_t kThicknessWidth = 64;

bool fitsThicknessField(double thickness) {
  std::string text;
  cprint::f(text, thickness, 8, 16);
  return text.size() <= 16;
}

// The length of a line before its line end ("\n" or "\r\n", or none at the
// end of the file).
std::size_t contentLength(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.size();
}

bool onlySpace(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char ch) { return isCSpace(ch); });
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
// line, so that the next line read is the first shell card. Returns 0, or
// the status of the failure after printing its message.
int findShellSection(LineReader& lines) {
  std::string_view line;
  if (!lines.next(line)) {
    std::fputs("Failed to read first line of fout (.k) file\n", stdout);
    return -3;
  }
  while (!keyword::contains(line, keyword::kShellComment)) {
    if (!lines.next(line)) {
      std::fputs("Reached end of fout (.k) file before finding shells\n", stdout);
      return -4;
    }
  }
  if (!lines.next(line)) {
    std::fputs("Expected line '$' before shells\n", stdout);
    return -8;
  }
  return 0;
}

// One shell of the block: where its card starts and whether its part field
// and its thickness line can be overwritten in place. A position's offset
// counts the characters read from the start of its block, so a column of
// the card, or the line after it, lies that many characters further on.
struct BlockShell {
  LineReader::Position card;
  std::size_t cardLength = 0;   // the card line with its line end
  bool partInColumns = false;   // number ends at column 8, line reaches 16
  bool thicknessFixed = false;  // a thickness line of exactly 64 characters
  bool renumbered = false;      // its card no longer reads as the number read first

  LineReader::Position at(std::size_t characters) const {
    LineReader::Position position = card;
    position.offset += characters;
    return position;
  }
};

// The index of the shell block grows with the file: a block of many GB may
// not fit in memory. Then the run ends with its own message and status -10;
// nothing has been edited yet, and the -o copy was written and checked.
[[noreturn]] void failIndexMemory() {
  drainLiveWriters();
  std::fputs("Failed to get memory for the shells of fout (.k) file\n", stdout);
  std::exit(-10);
}

// The index's memory, from malloc, so that a failure is seen as such.
template <typename T>
struct IndexAllocator {
  using value_type = T;
  IndexAllocator() = default;
  template <typename U>
  IndexAllocator(const IndexAllocator<U>&) {}
  T* allocate(std::size_t count) {
    void* memory = count <= SIZE_MAX / sizeof(T) ? std::malloc(count * sizeof(T)) : nullptr;
    if (memory == nullptr) failIndexMemory();
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t) { std::free(memory); }
  template <typename U>
  bool operator==(const IndexAllocator<U>&) const {
    return true;
  }
  template <typename U>
  bool operator!=(const IndexAllocator<U>&) const {
    return false;
  }
};

template <typename T>
using IndexVector = std::vector<T, IndexAllocator<T>>;
template <typename T>
using IndexSet = std::set<T, std::less<T>, IndexAllocator<T>>;

// The shell block: the card and thickness-line pairs from the section start
// up to the first card position whose line does not begin with a number.
// Blank lines before a card are passed over as a "%d" scan of the stream
// passes over them; whatever line follows a card is its thickness line.
// Shells are found through `byNumber`: (number, place in the block), sorted.
//
// A part number of 8 digits fills its field up to the element number, so
// the edited card reads as one longer number from then on: that card is
// found by its new number (`renumberedByNumber`), or, when the longer
// number no longer reads as an integer, it ends the block for every search
// that reaches it (`endPlaces`), as a card that does not begin with a number.
struct ShellBlock {
  IndexVector<BlockShell> shells;
  IndexVector<std::pair<int, std::uint32_t>> byNumber;
  IndexSet<std::pair<int, std::uint32_t>> renumberedByNumber;
  IndexSet<std::uint32_t> endPlaces;

  void read(LineReader& lines);
  // The place of the first shell numbered `wanted` from `from` on up to the
  // end of the block, else the first one from the section start (the
  // search wraps there); false when neither part of the search meets one.
  bool find(int wanted, std::size_t from, std::size_t& place) const;
  // The card at `place` now reads as `card`, or ends the block (empty).
  void renumber(std::size_t place, std::optional<int> card);

private:
  // The end of the block for a search that reaches `from`.
  std::size_t endFrom(std::size_t from) const;
  // The first shell numbered `wanted` among the places from `from` up to
  // `end`.
  bool firstIn(int wanted, std::size_t from, std::size_t end, std::size_t& place) const;
};

void ShellBlock::read(LineReader& lines) {
  std::string_view line;
  for (;;) {
    BlockShell shell;
    shell.card = lines.tell();
    if (!lines.next(line)) break;
    if (onlySpace(line)) continue;
    CScan scan(line);
    int number = 0;
    if (!scan.d(number)) break;
    shell.partInColumns = scan.position() == kPartColumn && contentLength(line) >= kPartEnd;
    shell.cardLength = line.size();
    shell.thicknessFixed = lines.next(line) && contentLength(line) == kThicknessWidth;
    byNumber.emplace_back(number, static_cast<std::uint32_t>(shells.size()));
    shells.push_back(shell);
  }
  std::sort(byNumber.begin(), byNumber.end());
}

std::size_t ShellBlock::endFrom(std::size_t from) const {
  const auto end = endPlaces.lower_bound(static_cast<std::uint32_t>(from));
  return end == endPlaces.end() ? shells.size() : *end;
}

bool ShellBlock::firstIn(int wanted, std::size_t from, std::size_t end, std::size_t& place) const {
  const auto first = std::make_pair(wanted, static_cast<std::uint32_t>(from));
  place = end;
  auto at = std::lower_bound(byNumber.begin(), byNumber.end(), first);
  while (at != byNumber.end() && at->first == wanted && shells[at->second].renumbered) ++at;
  if (at != byNumber.end() && at->first == wanted) place = at->second;
  const auto moved = renumberedByNumber.lower_bound(first);
  if (moved != renumberedByNumber.end() && moved->first == wanted) {
    place = std::min<std::size_t>(place, moved->second);
  }
  return place < end;
}

bool ShellBlock::find(int wanted, std::size_t from, std::size_t& place) const {
  return firstIn(wanted, from, endFrom(from), place) || firstIn(wanted, 0, endFrom(0), place);
}

void ShellBlock::renumber(std::size_t place, std::optional<int> card) {
  shells[place].renumbered = true;
  const auto at = static_cast<std::uint32_t>(place);
  if (card) {
    renumberedByNumber.emplace(*card, at);
  } else {
    endPlaces.insert(at);
  }
}

// What an edit writes, as the options set it.
struct ShellEdit {
  bool newPart = false;
  int part = 0;
  bool newThickness = false;
  double thickness = 0.0;
  bool verbose = false;
};

// Puts the update stream at `position` for a write. A seek that fails
// prints "failed to seek".
bool seekForWrite(LineReader& lines, LineReader::Position position) {
  if (lines.seek(position)) return true;
  std::fputs("failed to seek", stdout);
  return false;
}

// A part number of 8 digits leaves no blank between the element number and
// itself.
constexpr int kSmallestJoiningPart = 10000000;

// Reads the card at `place` as it stands after its part field was written
// and tells the block what number it now begins with.
bool rereadCard(LineReader& lines, ShellBlock& block, std::size_t place) {
  BlockShell& shell = block.shells[place];
  if (!seekForWrite(lines, shell.card)) return false;
  std::string_view line;
  lines.next(line);
  CScan scan(line);
  int number = 0;
  if (!scan.d(number)) {
    block.renumber(place, std::nullopt);
    return true;
  }
  shell.partInColumns = scan.position() == kPartColumn && contentLength(line) >= kPartEnd;
  block.renumber(place, number);
  return true;
}

// Overwrites the part field and the thickness values of one shell, nothing
// else: the thickness line keeps its own line end. Returns 0, or the status
// of the failure after printing its message.
int editShell(LineReader& lines, TextWriter& out, ShellBlock& block, std::size_t place, int number,
              const ShellEdit& edit) {
  const BlockShell& shell = block.shells[place];
  if ((edit.newPart && !shell.partInColumns) || (edit.newThickness && !shell.thicknessFixed)) {
    std::printf("Failed to edit shell # in place, not in fixed columns: %d\n", number);
    return -9;
  }
  if (edit.newPart) {
    if (!seekForWrite(lines, shell.at(kPartColumn))) return -12;
    out.d(edit.part, 8).drain();
    if (edit.verbose) std::printf("replaced shell material of shell#: %d\n", number);
    if (edit.part >= kSmallestJoiningPart && !rereadCard(lines, block, place)) return -12;
  }
  if (edit.newThickness) {
    if (!seekForWrite(lines, shell.at(shell.cardLength))) return -12;
    for (int node = 0; node < 4; ++node) out.f(edit.thickness, 8, 16);
    out.drain();
    if (edit.verbose) std::printf("replaced thickness of shell#: %d\n", number);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  beginRun();
  if (argc < 3) printUsage();

  ShellEdit edit;
  const char* keywordName = argv[1];
  const char* listName = argv[2];
  FileGuard listFile(openOrExit(listName, "rt"));

  OutputFile output;
  scanOptions(argc, argv, 3,
              {
                  outputOption(output, "w+t"),
                  flagOption("-print", edit.verbose),
                  realOption("-t", edit.thickness, "assigning thickness : %s\n", 8,
                             "entered invalid number for new thickness", fitsThicknessField,
                             &edit.newThickness),
                  intOption("-v", edit.part, "assigning mat value : %d\n",
                            "entered invalid number for new material number", &edit.newPart,
                            kSmallestPart, kLargestPart),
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

  // Small blocks: every edit seeks, and a seek rereads up to one block.
  LineReader lines(editedFile.get(), editedName, 4096);
  if (const int status = findShellSection(lines); status != 0) return status;

  IndexListReader list;
  list.open(listFile.get(), listName);  // a list that fails to open is simply empty
  ShellBlock block;
  block.read(lines);
  std::size_t from = 0;  // the place in the block where the search goes on
  for (int wanted = list.next(); wanted != 0; wanted = list.next()) {
    std::size_t place = 0;
    if (!block.find(wanted, from, place)) {
      std::printf("Failed to find shell # in .k file: %d\n", wanted);
      return -5;
    }
    if (const int status = editShell(lines, out, block, place, wanted, edit); status != 0) {
      return status;
    }
    from = place + 1;
  }

  if (!finishWriting(out)) return -14;
  std::fputs("Reached end of nodes file.\n", stdout);
  return 0;
}
