// The plain route of wendimar's cards: each card read by the general scans
// and written by the general writers (KeywordCards.h), its numbers changed
// as the options say. The twin of the cards renumbered in place
// (ShiftedCards.h, SolidLayouts.h), which take the common lines when no
// option replaces their element or shell numbers.
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/formats/FixedColumns.h"
#include "shared/formats/KeywordCards.h"
#include "shared/io/TextWriter.h"

// An option value with the flag that records whether it was given.
struct Setting {
  int value = 0;
  bool given = false;
};

// What the options of a run change: element and shell numbers from a start
// on, their part numbers, and a constant added to every node number.
struct RenumberingOptions {
  Setting elementNum, elementVal, nodeNum, shellNum, shellVal;
};

// Why the run stops at a card, if it does: a card whose new numbers would
// leave the 32-bit range, or would not fit the columns of their fields in a
// card in fixed columns, is not written.
struct CardStop {
  bool overflow = false;
  bool misfit = false;
  long long misfitValue = 0;    // the first number that does not fit
  std::size_t misfitWidth = 0;  // the columns of its field
};

class CardRenumbering {
public:
  explicit CardRenumbering(const RenumberingOptions& options);

  // Node card: the number, shifted, then the rest of the line as read. A
  // card with a comma is free format: the number is written plainly. A card
  // without one keeps its columns: the number is right-aligned in the width
  // that its leading blanks and the old number took. False for a line that
  // holds no node card (nothing written).
  bool node(std::string_view line, keyword::FieldWidths widths, TextWriter& out);
  // Solid card (scanSolidCard), written by writeSolidCard. False for a line
  // that holds no whole card (nothing written).
  bool solid(std::string_view line, keyword::FieldWidths widths, TextWriter& out);
  // A shell card that scanShellCard read whole, written by writeShellCard in
  // the columns of `widths`.
  void shell(keyword::ShellCard card, keyword::FieldWidths widths, TextWriter& out);

  // Whether the cards keep their element (solid) or shell numbers and
  // parts, as the cards renumbered in place do.
  bool keepsSolidNumbers() const;
  bool keepsShellNumbers() const;

  // A card was not written, and the run stops there.
  bool stopped() const { return stop_.overflow || stop_.misfit; }
  const CardStop& stop() const { return stop_; }

private:
  // A card field that must fit 32 bits: the value, or 0 and the overflow.
  int fit(long long value);
  int shiftedNode(int node);
  void noteMisfit(long long value, std::size_t width);

  RenumberingOptions options_;
  long long nextElement_;  // running counters, wider than a card field
  long long nextShell_;
  CardStop stop_;
};
