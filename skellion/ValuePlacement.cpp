#include "skellion/ValuePlacement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "shared/bits/ByteMasks.h"
#include "skellion/WholeReals.h"

namespace {

// The values of a text (wholereals::wholeReals' sink) as writeValues writes
// them, straight into the writer's buffer. The values of a run that single
// white-space characters separate are copied at once with those characters
// made blanks, and then the line ends are written over the blanks after
// every third value.
struct ValuePlacement {
  char* to;                // where the next value goes
  const char* end;         // the end of the text
  int inLine;              // as in Grouping
  std::int64_t lines = 0;  // the output lines ended

  void value(const char* at, const char* stop) {
    const auto length = static_cast<std::size_t>(stop - at);
    std::memcpy(to, at, length);
    to += length;
    *to++ = endsLine() ? '\n' : ' ';
  }
  void run(const char* at, std::uint64_t starts, std::uint64_t stops) {
    // The groups: each starts at a value that does not follow the stop of
    // the one before right away.
    for (std::uint64_t groups = starts & ~(stops << 1); groups != 0;) {
      const auto first = static_cast<unsigned>(bytes16::trailingZeros(groups));
      groups &= groups - 1;
      const std::uint64_t inGroup = ((groups & (0 - groups)) >> first) - 1;
      const std::uint64_t groupStops = (stops >> first) & inGroup;
      const auto length = static_cast<std::size_t>(64 - bytes16::leadingZeros(groupStops));
      copyGroup(at + first, length, groupStops);
      for (std::uint64_t rest = groupStops; rest != 0; rest &= rest - 1) {
        if (endsLine()) to[bytes16::trailingZeros(rest)] = '\n';
      }
      to += length;
    }
  }
  // Counts a value placed; true when it ends an output line.
  bool endsLine() {
    if (++inLine != 3) return false;
    inLine = 0;
    ++lines;
    return true;
  }
  // The `length` characters of a group at `from`, at `to`, with blanks for
  // the white space after its values (`stops`): kWideCopy at once while the
  // text has them. The other characters of a group (digits, points, signs)
  // all lie above the blank, and white space below or at it, so the larger
  // of each character and a blank is the blank just for the white space.
  // Near the end of the text the stop of the last value may be the end
  // itself, where no character is read, only its blank written.
  void copyGroup(const char* from, std::size_t length, std::uint64_t stops) {
    const auto left = static_cast<std::size_t>(end - from);
    if (left >= kWideCopy) {
      namespace bm = bytemasks;
      const bytes16::Block blanks = bytes16::splat(' ');
      for (std::size_t block = 0; block < kWideCopy; block += 16) {
        bm::store(to + block, bytes16::maxUnsigned(bm::load(from + block), blanks));
      }
    } else {
      std::memcpy(to, from, std::min(length, left));
      for (; stops != 0; stops &= stops - 1) to[bytes16::trailingZeros(stops)] = ' ';
    }
  }
};

}  // namespace

const char* placeValues(std::string_view text, TextWriter& out, Grouping& group) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  char* to = out.reserve(text.size() + kPlacementSlack);
  if (group.inLine > 0) *to++ = ' ';
  ValuePlacement place{to, end, group.inLine};
  const char* const stop =
      wholereals::wholeReals(wholereals::skipSpace(begin, end), begin, end, place);
  // The blank after a value that does not end an output line is written
  // before the next value (and the one before none is dropped).
  const std::int64_t values = 3 * place.lines + place.inLine - group.inLine;
  if (values > 0 ? place.inLine > 0 : group.inLine > 0) --place.to;
  out.commit(place.to);
  group.values += values;
  group.inLine = place.inLine;
  return stop;
}

const char* copyLines(std::string_view lines, TextWriter& out, Grouping& group) {
  constexpr std::size_t kMost = TextWriter::kCapacity - kPlacementSlack;
  while (!lines.empty()) {
    std::size_t size = lines.size();
    if (size > kMost) {
      const std::size_t last = lines.rfind('\n', kMost - 1);
      size = last != std::string_view::npos ? last + 1 : std::min(lines.find('\n'), size - 1) + 1;
    }
    const std::string_view part = lines.substr(0, size);
    const char* const stop =
        size <= kMost ? placeValues(part, out, group) : writeValues(part, out, group, false);
    if (stop != part.data() + size) return stop;
    lines.remove_prefix(size);
  }
  return lines.data();
}
