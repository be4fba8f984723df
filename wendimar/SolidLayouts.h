// Solid cards renumbered as shiftSolidCard renumbers them (ShiftedCards.h),
// in fewer steps for a card laid out as the card taken before it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/bits/ByteMasks.h"
#include "wendimar/DigitShift.h"
#include "wendimar/ShiftedCards.h"

namespace keyword {

// Most cards of a solid section are laid out as the card before them: their
// fields of the same lengths, so their separators in the same places.
// SolidLayouts keeps the layout of the last card it gave to shiftSolidCard,
// and takes a card of that layout on its own: the card's characters
// checked against the layout 16 at a time, the card copied whole, each
// node's digits changed in place. That is what shiftSolidCard writes when
// every sum has as many digits as its node; a card where one does not, and
// a card of another layout, go to shiftSolidCard. Where the layouts change
// from card to card, learning them costs more than it gains: after a
// layout that served no card, the next few cards (more each time, up to
// kMostIdle) go to shiftSolidCard without a look at the layout.
class SolidLayouts {
public:
  explicit SolidLayouts(const digitwords::DigitShift& nodes);

  // What shiftSolidCard(line, nodes, out) returns and writes, with the
  // same reach.
  std::size_t shift(const char* line, char*& out) {
    if (idle_ == 0) return shiftByLayout(line, out);
    --idle_;
    return shiftSolidCard(line, nodes_, out);
  }

private:
  static constexpr unsigned kBlocks = 6;  // of 16 characters: more than the longest card
  static constexpr unsigned kNodes = 8;
  static constexpr unsigned kMostIdle = 63;

  // A node of the layout: where its digits end (at its separator), and
  // which bytes of the eight characters that end there they are.
  struct Node {
    unsigned end = 0;
    std::uint64_t nibbles = 0;  // digitwords::trailingNibbles
    digitwords::SumsOfLength sums{1};
  };

  // shift once the idle cards are past: the card in the layout if it
  // matches, else learning its layout.
  std::size_t shiftByLayout(const char* line, char*& out);
  // Leaves no layout: no card matches.
  void forget();
  void learn(const char* line, std::size_t length);
  bool shiftInPlace(const char* line, char* out) const;

  digitwords::DigitShift nodes_;
  // The layout: the class of each character of the card (classOf), which
  // is the same for all digits and for no two other characters; 0xFF for
  // each character past its end, and for the first digit of an element or
  // part number of more than one digit, which may not be a '0'. Without a
  // layout no class is that of a character, and nothing is past the end.
  bytes16::Block classes_[kBlocks];
  bytes16::Block pastEnd_[kBlocks];
  bytes16::Block notZero_;
  Node layoutNodes_[kNodes];
  std::size_t length_ = 0;
  bool served_ = true;  // the layout took a card since it was learned (or there is none yet)
  unsigned idle_ = 0;  // cards left to go to shiftSolidCard without a look at the layout
  unsigned backoff_ = 0;  // how many the last layout that served no card made idle
};

}  // namespace keyword
