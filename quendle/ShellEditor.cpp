#include "quendle/ShellEditor.h"

#include <cstdio>
#include <optional>

#include "shared/formats/KeywordCards.h"
#include "shared/numbers/CPrint.h"

namespace {

// Every positioning of the edited stream that fails prints this.
bool failedToSeek() {
  std::fputs("failed to seek", stdout);
  return false;
}

// A part number that fills its field (8 digits of 8 columns, 10 of 10)
// leaves no blank between the element number and itself.
bool joinsNumber(int part, std::size_t width) {
  return part > 0 && keyword::fitsColumns(part, width) && !keyword::fitsColumns(part, width - 1);
}

}  // namespace

ShellEditor::ShellEditor(LineReader& lines, TextWriter& out, const ShellEdit& edit,
                         keyword::FieldWidths widths)
    : lines_(lines), out_(out), edit_(edit), widths_(widths), block_(lines, out) {
  if (edit.newPart) cprint::d(partText_, edit.part, static_cast<int>(widths.integer));
  for (int node = 0; edit.newThickness && node < 4; ++node) {
    cprint::f(thicknessText_, edit.thickness, 8, static_cast<int>(widths.real));
  }
}

bool ShellEditor::seek(const LineReader::Position& position) {
  return lines_.seek(position) || failedToSeek();
}

bool ShellEditor::editable(const ListedShell& shell) const {
  return (!edit_.newPart || shell.partInColumns) && (!edit_.newThickness || shell.thicknessFixed);
}

bool ShellEditor::release() { return block_.release() || failedToSeek(); }

std::size_t ShellEditor::reach(const ListedShell& shell) const {
  return shell.offset + shell.cardLength + (edit_.newThickness ? thicknessWidth(widths_) : 0);
}

bool ShellEditor::holdBlockOf(const ListedShells& shells, std::size_t place, bool& held) {
  const ListedShell& shell = shells[place];
  held = reach(shell) <= EditedBlock::kSpan;
  // A shell edited straight in the file may lie inside the held text, which
  // then must not be written back over it later.
  if (!held) return release();
  if (block_.holds(shell.block)) return true;
  // As far as the edits of the block's shells reach, each inside its own
  // lines (a shell that cannot be edited may reach further).
  std::size_t first = place;
  while (first > 0 && shells[first - 1].block == shell.block) --first;
  std::size_t size = 0;
  for (std::size_t kept = first; kept < shells.size() && shells[kept].block == shell.block;
       ++kept) {
    const std::size_t needed = reach(shells[kept]);
    if (editable(shells[kept]) && needed <= EditedBlock::kSpan && needed > size) size = needed;
  }
  return block_.hold(shell.block, shells.blockStart(shell.block), size) || failedToSeek();
}

bool ShellEditor::write(const ListedShells& shells, const ListedShell& shell, bool held,
                        std::size_t column, std::string_view text) {
  if (held) {
    block_.put(shell.offset + column, text);
    return true;
  }
  if (!seek(shells.at(shell, column))) return false;
  out_.s(text).drain();
  return true;
}

bool ShellEditor::rereadCard(ListedShells& shells, std::size_t place, bool& held) {
  ListedShell& shell = shells[place];
  std::string_view line;
  if (held) {
    line = block_.text(shell.offset, shell.cardLength);
  } else {
    if (!seek(shells.at(shell, 0))) return false;
    lines_.next(line);
  }
  int number = 0;
  std::size_t numberEnd = 0;
  const bool readsAsNumber = keyword::leadingCardNumber(line, number, numberEnd, widths_);
  if (readsAsNumber) shell.partInColumns = partInFixedColumns(numberEnd, line, widths_);
  // Renumbering takes index memory, whose failure ends the run at once:
  // what was edited in the held block is written first.
  if (held && !release()) return false;
  held = false;
  shells.renumber(place, readsAsNumber ? std::optional<int>(number) : std::nullopt);
  return true;
}

int ShellEditor::edit(ListedShells& shells, std::size_t place, int number) {
  const ListedShell& shell = shells[place];
  if (!editable(shell)) {
    std::printf("Failed to edit shell # in place, not in fixed columns: %d\n", number);
    return -9;
  }
  if (!edit_.newPart && !edit_.newThickness) return 0;
  bool held = false;
  if (!holdBlockOf(shells, place, held)) return -12;
  if (edit_.newPart) {
    if (!write(shells, shell, held, partColumn(widths_), partText_)) return -12;
    if (edit_.verbose) std::printf("replaced shell material of shell#: %d\n", number);
    if (joinsNumber(edit_.part, widths_.integer) && !rereadCard(shells, place, held)) return -12;
  }
  if (edit_.newThickness) {
    if (!write(shells, shell, held, shell.cardLength, thicknessText_)) return -12;
    if (edit_.verbose) std::printf("replaced thickness of shell#: %d\n", number);
  }
  return 0;
}

int ShellEditor::finish() { return release() ? 0 : -12; }
