#include "quendle/ShellEditor.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "shared/CPrint.h"
#include "shared/CScan.h"

namespace {

constexpr std::size_t kPartColumn = 8;  // the part field follows the first 8 columns

// A part number of 8 digits leaves no blank between the element number and
// itself.
constexpr int kSmallestJoiningPart = 10000000;

}  // namespace

ShellEditor::ShellEditor(LineReader& lines, TextWriter& out, const ShellEdit& edit)
    : lines_(lines), out_(out), edit_(edit) {
  if (edit.newPart) cprint::d(partText_, edit.part, 8);
  for (int node = 0; edit.newThickness && node < 4; ++node) {
    cprint::f(thicknessText_, edit.thickness, 8, 16);
  }
}

bool ShellEditor::seekForWrite(const LineReader::Position& position) {
  if (lines_.seek(position)) return true;
  std::fputs("failed to seek", stdout);
  return false;
}

bool ShellEditor::rereadCard(ListedShells& shells, std::size_t place) {
  ListedShell& shell = shells[place];
  if (!seekForWrite(shell.card)) return false;
  std::string_view line;
  lines_.next(line);
  CScan scan(line);
  int number = 0;
  if (!scan.d(number)) {
    shells.renumber(place, std::nullopt);
    return true;
  }
  shell.partInColumns = partInFixedColumns(scan.position(), line);
  shells.renumber(place, number);
  return true;
}

int ShellEditor::edit(ListedShells& shells, std::size_t place, int number) {
  const ListedShell& shell = shells[place];
  if ((edit_.newPart && !shell.partInColumns) || (edit_.newThickness && !shell.thicknessFixed)) {
    std::printf("Failed to edit shell # in place, not in fixed columns: %d\n", number);
    return -9;
  }
  if (edit_.newPart) {
    if (!seekForWrite(shell.at(kPartColumn))) return -12;
    out_.s(partText_).drain();
    if (edit_.verbose) std::printf("replaced shell material of shell#: %d\n", number);
    if (edit_.part >= kSmallestJoiningPart && !rereadCard(shells, place)) return -12;
  }
  if (edit_.newThickness) {
    if (!seekForWrite(shell.at(shell.cardLength))) return -12;
    out_.s(thicknessText_).drain();
    if (edit_.verbose) std::printf("replaced thickness of shell#: %d\n", number);
  }
  return 0;
}
