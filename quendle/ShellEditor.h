// The edit of one found shell: its part field and its thickness line,
// overwritten in place.
#pragma once

#include <cstddef>
#include <string>

#include "quendle/ListedShells.h"
#include "shared/LineReader.h"
#include "shared/TextWriter.h"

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
// same ones.
class ShellEditor {
public:
  ShellEditor(LineReader& lines, TextWriter& out, const ShellEdit& edit);

  // Overwrites the part field and the thickness values of the shell at
  // `place`, found as `number`, and nothing else: the thickness line keeps
  // its own line end. Returns 0, or the status of the failure after
  // printing its message.
  int edit(ListedShells& shells, std::size_t place, int number);

private:
  // Reads the card at `place` as it stands after its part field was
  // written and tells `shells` what number it now begins with.
  bool rereadCard(ListedShells& shells, std::size_t place);
  // Puts the stream at `position` for a write; a seek that fails prints
  // "failed to seek".
  bool seekForWrite(const LineReader::Position& position);

  LineReader& lines_;
  TextWriter& out_;
  const ShellEdit& edit_;
  std::string partText_;       // "%8d"
  std::string thicknessText_;  // "%16.8f" four times
};
