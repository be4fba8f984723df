#include "quendle/ListedShells.h"

#include <algorithm>

#include "shared/formats/KeywordCards.h"
#include "shared/numbers/CScan.h"

namespace {

// What the 61 bits of a card length hold: far more than any file.
constexpr std::size_t kLargestCardLength = (std::size_t{1} << 61) - 1;

}  // namespace

std::size_t contentLength(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.size();
}

bool partInFixedColumns(std::size_t numberEnd, std::string_view card,
                        keyword::FieldWidths widths) {
  return numberEnd == partColumn(widths) && contentLength(card) >= 2 * widths.integer;
}

void ListedShells::read(LineReader& lines, WantedNumbers& wanted, keyword::FieldWidths widths) {
  static_assert(kEditBlockSize <= UINT32_MAX, "offsets into a block are kept in 32 bits");
  std::string_view line;
  // Characters read from the section start, to tell the reader's blocks
  // apart: a card's block starts `offset` characters before the card.
  long long read = 0;
  long long keptBlockStart = 0;
  for (;;) {
    const LineReader::Position card = lines.tell();
    const long long cardStart = read;
    if (!lines.next(line)) break;
    read += static_cast<long long>(line.size());
    int number = 0;
    std::size_t numberEnd = 0;
    if (!keyword::leadingCardNumber(line, number, numberEnd, widths)) {
      if (CScan(line).onlySpaceLeft()) continue;  // a blank line before a card
      break;
    }
    if (!wanted.contains(number)) {
      if (lines.next(line)) read += static_cast<long long>(line.size());  // its thickness line
      continue;
    }
    // Places are kept in 32 bits: a list that finds more shells than that
    // is far beyond any memory anyway.
    if (shells_.size() == UINT32_MAX) failIndexMemory();
    const long long blockStart = cardStart - static_cast<long long>(card.offset);
    if (blocks_.empty() || blockStart != keptBlockStart) {
      blocks_.push_back(card.block);
      keptBlockStart = blockStart;
    }
    ListedShell shell{};
    shell.block = static_cast<std::uint32_t>(blocks_.size() - 1);
    shell.offset = static_cast<std::uint32_t>(card.offset);
    shell.cardLength = line.size() & kLargestCardLength;
    shell.partInColumns = partInFixedColumns(numberEnd, line, widths);
    std::string_view thickness;
    const bool thicknessRead = lines.next(thickness);
    if (thicknessRead) read += static_cast<long long>(thickness.size());
    shell.thicknessFixed = thicknessRead && contentLength(thickness) == thicknessWidth(widths);
    byNumber_.emplace_back(number, static_cast<std::uint32_t>(shells_.size()));
    shells_.push_back(shell);
  }
  // Block order is number order in most files: then there is nothing to sort.
  if (!std::is_sorted(byNumber_.begin(), byNumber_.end())) {
    std::sort(byNumber_.begin(), byNumber_.end());
  }
}

std::size_t ListedShells::endFrom(std::size_t from) const {
  const auto end = endPlaces_.lower_bound(static_cast<std::uint32_t>(from));
  return end == endPlaces_.end() ? shells_.size() : *end;
}

bool ListedShells::firstIn(int wanted, std::size_t from, std::size_t end, std::size_t& place) {
  const auto first = std::make_pair(wanted, static_cast<std::uint32_t>(from));
  place = end;
  auto at = byNumber_.begin() + static_cast<std::ptrdiff_t>(lowerBound(first));
  while (at != byNumber_.end() && at->first == wanted && shells_[at->second].renumbered) ++at;
  if (at != byNumber_.end() && at->first == wanted) place = at->second;
  const auto moved = renumberedByNumber_.lower_bound(first);
  if (moved != renumberedByNumber_.end() && moved->first == wanted) {
    place = std::min<std::size_t>(place, moved->second);
  }
  return place < end;
}

std::size_t ListedShells::lowerBound(const std::pair<int, std::uint32_t>& key) {
  const auto isLowerBound = [&](std::size_t at) {
    return (at == byNumber_.size() || !(byNumber_[at] < key)) &&
           (at == 0 || byNumber_[at - 1] < key);
  };
  // A list in block order, ascending or descending, searches next to where
  // it searched before.
  for (const std::size_t near : {lastFound_ + 1, lastFound_, lastFound_ - 1}) {
    if (near <= byNumber_.size() && isLowerBound(near)) return lastFound_ = near;
  }
  lastFound_ = static_cast<std::size_t>(std::lower_bound(byNumber_.begin(), byNumber_.end(), key) -
                                        byNumber_.begin());
  return lastFound_;
}

bool ListedShells::find(int wanted, std::size_t from, std::size_t& place) {
  return firstIn(wanted, from, endFrom(from), place) || firstIn(wanted, 0, endFrom(0), place);
}

void ListedShells::renumber(std::size_t place, std::optional<int> card) {
  shells_[place].renumbered = true;
  const auto at = static_cast<std::uint32_t>(place);
  if (card) {
    renumberedByNumber_.emplace(*card, at);
  } else {
    endPlaces_.insert(at);
  }
}
