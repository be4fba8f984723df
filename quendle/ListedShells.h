// The shells of a keyword file's shell block that carry a listed number,
// found by the forward search with wrap-around.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "quendle/IndexMemory.h"
#include "quendle/WantedNumbers.h"
#include "shared/formats/FixedColumns.h"
#include "shared/io/LineReader.h"

// The blocks that the edited file is read in: a reader with blocks this
// small rereads little for a seek, and every line it reads starts at most
// this many characters into its block.
constexpr std::size_t kEditBlockSize = 4096;

// The fields that an edit overwrites, in the widths of the shell section:
// the part field follows the card's first integer field, and the thickness
// line holds four reals (64 characters in the standard and I10 widths, 80
// in long ones).
constexpr std::size_t partColumn(keyword::FieldWidths widths) { return widths.integer; }
constexpr std::size_t thicknessWidth(keyword::FieldWidths widths) { return 4 * widths.real; }

// One indexed shell: where its card starts and whether its part field and
// its thickness line can be overwritten in place. The card lies `offset`
// characters into block `block` of the reader (ListedShells::blockStart),
// so a column of the card, or the line after it, lies that many characters
// further on.
struct ListedShell {
  std::uint32_t block;
  std::uint32_t offset;
  std::uint64_t cardLength : 61;     // the card line with its line end
  std::uint64_t partInColumns : 1;   // number ends with its field, line reaches the next's end
  std::uint64_t thicknessFixed : 1;  // a thickness line of exactly four reals' width
  std::uint64_t renumbered : 1;      // its card no longer reads as the number read first
};

// The shell block is the card and thickness-line pairs from the section
// start up to the first card position whose line does not begin with a
// number. Blank lines before a card are passed over as a "%d" scan of the
// stream passes over them; whatever line follows a card is its thickness
// line.
//
// Only the shells whose card number the list names are kept, in block order
// (their place). That is all a search can meet: a search is always for a
// listed number, a shell is edited only when a search finds it, and only an
// edit changes what a card reads as. So the first shell with the wanted
// number from any place on is the same among the kept shells as in the
// whole block, and so is every card that ends the block early (below).
//
// A part number of 8 digits fills its field up to the element number, so
// the edited card reads as one longer number from then on: that card is
// found by its new number (`renumberedByNumber_`), or, when the longer
// number no longer reads as an integer, it ends the block for every search
// that reaches it (`endPlaces_`), as a card that does not begin with a
// number.
class ListedShells {
public:
  // Reads the block from the line that `lines` reads next, keeping the
  // shells whose numbers `wanted` names.
  void read(LineReader& lines, WantedNumbers& wanted, keyword::FieldWidths widths);
  // The place of the first shell numbered `wanted` from place `from` on up
  // to the end of the block, else the first one from the section start (the
  // search wraps there); false when neither part of the search meets one.
  bool find(int wanted, std::size_t from, std::size_t& place);
  // The card at `place` now reads as `card`, or ends the block (empty).
  void renumber(std::size_t place, std::optional<int> card);

  ListedShell& operator[](std::size_t place) { return shells_[place]; }
  const ListedShell& operator[](std::size_t place) const { return shells_[place]; }
  std::size_t size() const { return shells_.size(); }
  // Where block `block` starts.
  LineReader::Position blockStart(std::uint32_t block) const { return {blocks_[block], 0, false}; }
  // The place `characters` into the card of `shell`.
  LineReader::Position at(const ListedShell& shell, std::size_t characters) const {
    return {blocks_[shell.block], shell.offset + characters, false};
  }

private:
  // The end of the block for a search that reaches `from`.
  std::size_t endFrom(std::size_t from) const;
  // The first shell numbered `wanted` among the places from `from` up to
  // `end`.
  bool firstIn(int wanted, std::size_t from, std::size_t end, std::size_t& place);
  // The first entry of `byNumber_` that is not below `key`.
  std::size_t lowerBound(const std::pair<int, std::uint32_t>& key);

  IndexDeque<std::fpos_t> blocks_;  // of the reader, those that hold a kept card
  IndexDeque<ListedShell> shells_;
  IndexVector<std::pair<int, std::uint32_t>> byNumber_;  // (number, place), sorted
  IndexSet<std::pair<int, std::uint32_t>> renumberedByNumber_;
  IndexSet<std::uint32_t> endPlaces_;
  std::size_t lastFound_ = 0;  // what lowerBound() returned last
};

// The length of a line before its line end ("\n" or "\r\n", or none at the
// end of the file).
std::size_t contentLength(std::string_view line);

// Whether a card whose number the scan ended at `numberEnd` can take a part
// field in place: the number ends with its field (column 8 in the standard
// widths) and the line reaches the end of the next field.
bool partInFixedColumns(std::size_t numberEnd, std::string_view card,
                        keyword::FieldWidths widths);
