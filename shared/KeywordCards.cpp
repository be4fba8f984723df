#include "shared/KeywordCards.h"

#include "shared/CPrint.h"
#include "shared/CScan.h"
#include "shared/RecordText.h"

namespace keyword {

namespace {

// "%d" into each of the `count` fields in turn, from `at` on; with
// `separated`, one character of any kind is read (and counted) between two
// fields. Returns the number of conversions that succeeded.
int scanIntegers(std::string_view line, const char* at, int* const* fields, int count,
                 bool separated = false) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  int read = 0;
  for (int field = 0; field < count; ++field) {
    if (separated && field > 0) {
      if (at == end) break;
      ++at;
      ++read;
    }
    at = cscan::integer(at, begin, end, *fields[field]);
    if (at == nullptr) break;
    ++read;
  }
  return read;
}

}  // namespace

int scanShellCard(std::string_view line, ShellCard& card) {
  int* const fields[6] = {&card.number,   &card.part,     &card.nodes[0],
                          &card.nodes[1], &card.nodes[2], &card.nodes[3]};
  return scanIntegers(line, line.data(), fields, 6);
}

bool scanShellCardOf(std::string_view line, int number, ShellCard& card) {
  int first = 0;
  const char* const at = cscan::integer(line.data(), line.data(), line.data() + line.size(), first);
  if (at == nullptr || first != number) return false;
  card.number = first;
  int* const rest[5] = {&card.part, &card.nodes[0], &card.nodes[1], &card.nodes[2], &card.nodes[3]};
  return scanIntegers(line, at, rest, 5) == 5;
}

int scanShellNodes(std::string_view line, int& number, int nodes[4]) {
  CScan scan(line);
  if (!scan.d(number)) return 0;
  if (!scan.skipD()) return 1;
  int* const fields[4] = {&nodes[0], &nodes[1], &nodes[2], &nodes[3]};
  return 1 + scanIntegers(line, line.data() + scan.position(), fields, 4);
}

int scanSolidCard(std::string_view line, SolidCard& card) {
  int* const fields[10] = {&card.number,   &card.part,     &card.nodes[0], &card.nodes[1],
                           &card.nodes[2], &card.nodes[3], &card.nodes[4], &card.nodes[5],
                           &card.nodes[6], &card.nodes[7]};
  return scanIntegers(line, line.data(), fields, 10, true);
}

int scanNodeCoordinates(std::string_view line, double xyz[3]) {
  CScan scan(line);
  if (!scan.skipD()) return 0;
  int count = 0;
  while (count < 3 && scan.skipSeparatorKeepingSign() && scan.lf(xyz[count])) ++count;
  return count;
}

int scanSixFieldNode(std::string_view line, SixFieldNode& node) {
  CScan scan(line);
  auto separator = [&scan]() { return scan.skipSeparatorKeepingSign(); };
  int count = 0;
  if (!scan.d(node.number)) return count;
  ++count;
  double* reals[3] = {&node.x, &node.y, &node.z};
  for (double* real : reals) {
    if (!separator()) return count;
    ++count;
    if (!scan.lf(*real)) return count;
    ++count;
  }
  int* codes[2] = {&node.translation, &node.rotation};
  for (int* code : codes) {
    if (!separator()) return count;
    ++count;
    if (!scan.d(*code)) return count;
    ++count;
  }
  return count;
}

int scanSpaceFormNode(std::string_view line, SixFieldNode& node) {
  CScan scan(line);
  if (!scan.d(node.number)) return 0;
  if (!scan.lf(node.x)) return 1;
  if (!scan.lf(node.y)) return 2;
  if (!scan.lf(node.z)) return 3;
  return 4;
}

void writeNodeCard(TextWriter& out, int number, double x, double y, double z) {
  RecordText text(out.reserve(cprint::room(0, 0) + 3 * cprint::room(6, 0) + 4));
  out.commit(text.d(number).c(',').f(x, 6).c(',').f(y, 6).c(',').f(z, 6).c('\n').end());
}

void writeShellCard(TextWriter& out, const ShellCard& card) {
  RecordText text(out.reserve(6 * cprint::room(0, 8) + 1));
  text.d(card.number, 8).d(card.part, 8);
  for (int node : card.nodes) text.d(node, 8);
  out.commit(text.c('\n').end());
}

std::string thicknessLine(double thickness) {
  std::string line;
  for (int node = 0; node < 4; ++node) cprint::f(line, thickness, 8, 16);
  line += '\n';
  return line;
}

void writeSolidCard(TextWriter& out, const SolidCard& card) {
  RecordText text(out.reserve(10 * cprint::room(0, 0) + 10));
  text.d(card.number).c(',').d(card.part);
  for (int node : card.nodes) text.c(',').d(node);
  out.commit(text.c('\n').end());
}

void copyUpToEnd(LineReader& in, TextWriter& out) {
  std::string_view line;
  while (in.next(line) && !contains(line, kEnd)) out.s(line);
  in.rewind();
}

}  // namespace keyword
