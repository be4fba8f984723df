#include "quendle/ListedShells.h"

#include <algorithm>

#include "shared/CScan.h"

namespace {

constexpr std::size_t kPartColumn = 8;  // the part field follows the first 8 columns
constexpr std::size_t kPartEnd = 16;    // and ends at column 16
constexpr std::size_t kThicknessWidth = 64;
// What the 61 bits of a card length hold: far more than any file.
constexpr std::size_t kLargestCardLength = (std::size_t{1} << 61) - 1;

bool onlySpace(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char ch) { return isCSpace(ch); });
}

}  // namespace

std::size_t contentLength(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.size();
}

bool partInFixedColumns(std::size_t numberEnd, std::string_view card) {
  return numberEnd == kPartColumn && contentLength(card) >= kPartEnd;
}

void ListedShells::read(LineReader& lines, const WantedNumbers& wanted) {
  std::string_view line;
  for (;;) {
    const LineReader::Position card = lines.tell();
    if (!lines.next(line)) break;
    if (onlySpace(line)) continue;
    CScan scan(line);
    int number = 0;
    if (!scan.d(number)) break;
    if (!wanted.contains(number)) {
      lines.next(line);  // its thickness line
      continue;
    }
    // Places are kept in 32 bits: a list that finds more shells than that
    // is far beyond any memory anyway.
    if (shells_.size() == UINT32_MAX) failIndexMemory();
    ListedShell shell{};
    shell.card = card;
    shell.cardLength = line.size() & kLargestCardLength;
    shell.partInColumns = partInFixedColumns(scan.position(), line);
    shell.thicknessFixed = lines.next(line) && contentLength(line) == kThicknessWidth;
    byNumber_.emplace_back(number, static_cast<std::uint32_t>(shells_.size()));
    shells_.push_back(shell);
  }
  std::sort(byNumber_.begin(), byNumber_.end());
}

std::size_t ListedShells::endFrom(std::size_t from) const {
  const auto end = endPlaces_.lower_bound(static_cast<std::uint32_t>(from));
  return end == endPlaces_.end() ? shells_.size() : *end;
}

bool ListedShells::firstIn(int wanted, std::size_t from, std::size_t end,
                           std::size_t& place) const {
  const auto first = std::make_pair(wanted, static_cast<std::uint32_t>(from));
  place = end;
  auto at = std::lower_bound(byNumber_.begin(), byNumber_.end(), first);
  while (at != byNumber_.end() && at->first == wanted && shells_[at->second].renumbered) ++at;
  if (at != byNumber_.end() && at->first == wanted) place = at->second;
  const auto moved = renumberedByNumber_.lower_bound(first);
  if (moved != renumberedByNumber_.end() && moved->first == wanted) {
    place = std::min<std::size_t>(place, moved->second);
  }
  return place < end;
}

bool ListedShells::find(int wanted, std::size_t from, std::size_t& place) const {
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
