// The edit of one found shell: its part field and its thickness line,
// overwritten in place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "quendle/EditedBlock.h"
#include "quendle/ListedShells.h"
#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"

// What an edit writes, as the options set it.
struct ShellEdit {
  bool newPart = false;
  int part = 0;
  bool newThickness = false;
  double thickness = 0.0;
  bool verbose = false;
};

// Writes the edits through `lines`, the reader of the edited stream, and
// `out`, its writer. The texts are formatted once: every edit writes the
// same ones. A shell whose card and thickness line lie in the first
// EditedBlock::kSpan characters of its block is edited in the held block;
// any other straight in the file.
class ShellEditor {
public:
  // `widths`: those of the shell section, which the edited fields keep.
  ShellEditor(LineReader& lines, TextWriter& out, const ShellEdit& edit,
              keyword::FieldWidths widths);

  // Overwrites the part field and the thickness values of the shell at
  // `place`, found as `number`, and nothing else: the thickness line keeps
  // its own line end. Returns 0, or the status of the failure after
  // printing its message.
  int edit(ListedShells& shells, std::size_t place, int number);
  // Writes back the held block. Returns 0, or the status of the failure
  // after printing its message.
  int finish();

private:
  // Whether the shell's fields lie in the columns that the edit writes.
  bool editable(const ListedShell& shell) const;
  // Writes back the held block; a seek that fails prints "failed to seek".
  bool release();
  // The characters of the shell's block that its edit needs.
  std::size_t reach(const ListedShell& shell) const;
  // Holds the block of the shell at `place`: as far as the edits of all
  // the shells kept there need, when the shell can be edited there.
  bool holdBlockOf(const ListedShells& shells, std::size_t place, bool& held);
  // Overwrites the shell's text from `column` on with `text`.
  bool write(const ListedShells& shells, const ListedShell& shell, bool held, std::size_t column,
             std::string_view text);
  // Reads the card at `place` as it stands after its part field was
  // written and tells `shells` what number it now begins with; the held
  // block is written back first (`held` false from then on).
  bool rereadCard(ListedShells& shells, std::size_t place, bool& held);
  // Puts the stream at `position`; a seek that fails prints "failed to
  // seek".
  bool seek(const LineReader::Position& position);

  LineReader& lines_;
  TextWriter& out_;
  const ShellEdit& edit_;
  keyword::FieldWidths widths_;
  EditedBlock block_;
  std::string partText_;       // "%8d" ("%10d", "%20d")
  std::string thicknessText_;  // "%16.8f" four times ("%20.8f")
};
