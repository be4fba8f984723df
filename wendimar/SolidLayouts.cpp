#include "wendimar/SolidLayouts.h"

#include <algorithm>

namespace keyword {

namespace {

namespace bm = bytemasks;

// The distance of each character from '0', all digits at 9: so all digits
// share a class, and every other character has one of its own (10 or more).
bytes16::Block classOf(bytes16::Block chars) {
  return bytes16::maxUnsigned(bytes16::sub(chars, bytes16::splat('0')), bytes16::splat(9));
}

constexpr unsigned kFields = 10;  // element and part numbers, eight nodes

}  // namespace

SolidLayouts::SolidLayouts(const digitwords::DigitShift& nodes) : nodes_(nodes) {
  forget();
  notZero_ = bytes16::zero();
}

void SolidLayouts::forget() {
  for (unsigned block = 0; block < kBlocks; ++block) {
    classes_[block] = bytes16::zero();
    pastEnd_[block] = bytes16::zero();
  }
}

std::size_t SolidLayouts::shiftByLayout(const char* line, char*& out) {
  static_assert(kBlocks * 16 <= kShiftedReach, "the blocks within the reach");
  bytes16::Block same = bytes16::andNot(bytes16::bitAnd(bm::equal(bm::load(line), '0'), notZero_),
                                  bytes16::splat('\xFF'));
  for (unsigned block = 0; block < kBlocks; ++block) {
    const bytes16::Block classes = classOf(bm::load(line + 16 * block));
    same = bytes16::bitAnd(same, bytes16::bitOr(bytes16::equal(classes, classes_[block]),
                                            pastEnd_[block]));
  }
  if (bm::bits(same) == 0xFFFF) {
    served_ = true;
    if (shiftInPlace(line, out)) {
      out += length_;
      return length_;
    }
    return shiftSolidCard(line, nodes_, out);
  }
  const std::size_t length = shiftSolidCard(line, nodes_, out);
  if (length != 0) {
    backoff_ = served_ ? 0 : std::min(2 * backoff_ + 1, kMostIdle);
    idle_ = backoff_;
    served_ = false;
    learn(line, length);
  }
  return length;
}

// The layout of a card that shiftSolidCard took, of `length` characters:
// its first ten characters that are no digits are its separators. Each
// node is written as the eight characters that end where it does, so the
// first node must end eight characters into the card or more; a card
// whose first node ends before leaves no layout.
void SolidLayouts::learn(const char* line, std::size_t length) {
  bytes16::Block classes[kBlocks];
  std::uint64_t others[2] = {0, 0};  // characters 0 to 63, 64 on
  for (unsigned block = 0; block < kBlocks; ++block) {
    classes[block] = classOf(bm::load(line + 16 * block));
    const std::uint64_t digits = bm::bits(bytes16::equal(classes[block], bytes16::splat(9)));
    others[block / 4] |= (~digits & 0xFFFF) << (16 * (block % 4));
  }
  unsigned ends[kFields];
  unsigned field = 0;
  for (unsigned word = 0; word < 2; ++word) {
    for (std::uint64_t bits = others[word]; bits != 0 && field < kFields; bits &= bits - 1) {
      ends[field++] = 64 * word + static_cast<unsigned>(bytes16::trailingZeros(bits));
    }
  }
  constexpr unsigned kFirstNode = kFields - kNodes;
  if (ends[kFirstNode] < 8) {
    forget();
    return;
  }
  const bytes16::Block last = bytes16::splat(static_cast<char>(length - 1));
  for (unsigned block = 0; block < kBlocks; ++block) {
    classes_[block] = classes[block];
    const bytes16::Block places = bytes16::add(
        bytes16::places(),
        bytes16::splat(static_cast<char>(16 * block)));
    pastEnd_[block] = bytes16::greater(places, last);
  }
  // The element and part numbers start within the first block.
  alignas(16) unsigned char notZero[16] = {};
  notZero[0] = ends[0] > 1 ? 0xFF : 0;
  notZero[ends[0] + 1] = ends[1] - ends[0] > 2 ? 0xFF : 0;
  notZero_ = bytes16::load(notZero);
  for (unsigned node = 0; node < kNodes; ++node) {
    const unsigned end = ends[kFirstNode + node];
    const unsigned count = end - ends[kFirstNode + node - 1] - 1;
    layoutNodes_[node].end = end;
    layoutNodes_[node].nibbles = digitwords::trailingNibbles(count);
    layoutNodes_[node].sums = digitwords::SumsOfLength(count);
  }
  length_ = length;
}

// Writes the card at `out` with every node shifted in place, the last node
// first: what a node's store writes of the card before the node is written
// again by the nodes before it. False when a sum is out of range or has
// another number of digits than its node.
bool SolidLayouts::shiftInPlace(const char* line, char* out) const {
  for (unsigned block = 0; block < kBlocks; ++block) {
    bm::store(out + 16 * block, bm::load(line + 16 * block));
  }
  for (unsigned node = kNodes; node-- > 0;) {
    const Node& layout = layoutNodes_[node];
    const std::uint64_t word = digitwords::load(line + layout.end - 8);
    std::uint64_t sum = 0;
    if (!nodes_.add(digitwords::trailingDigitValues(word, layout.nibbles), sum) ||
        !layout.sums.holds(sum)) {
      return false;
    }
    digitwords::store(out + layout.end - 8, digitwords::withTrailingSum(word, layout.nibbles, sum));
  }
  return true;
}

}  // namespace keyword
