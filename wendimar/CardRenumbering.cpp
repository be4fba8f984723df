#include "wendimar/CardRenumbering.h"

#include <algorithm>
#include <climits>

#include "shared/numbers/CScan.h"

CardRenumbering::CardRenumbering(const RenumberingOptions& options)
    : options_(options),
      nextElement_(options.elementNum.value),
      nextShell_(options.shellNum.value) {}

bool CardRenumbering::node(std::string_view line, keyword::FieldWidths widths, TextWriter& out) {
  CScan scan(line);
  int number = 0;
  std::size_t numberEnd = keyword::fixedNodeNumberEnd(line, widths);
  const bool fixedColumns = numberEnd != 0;
  if (fixedColumns) {
    // A card in fixed columns: its number is its first column, whatever
    // touches it, and the new number must fit there.
    CScan(line.substr(0, numberEnd)).d(number);
  } else {
    if (!scan.d(number)) return false;
    numberEnd = scan.position();
    if (scan.onlySpaceLeft()) return false;  // "%s" finds no token after the number
  }
  const int shifted = shiftedNode(number);
  if (stop_.overflow) return true;
  if (fixedColumns && !keyword::fitsColumns(shifted, numberEnd)) {
    noteMisfit(shifted, numberEnd);
    return true;
  }
  // What the number took holds no comma; the comma form has one right after it.
  const std::string_view rest = line.substr(numberEnd);
  const bool freeFormat = rest.front() == ',' || keyword::contains(rest, ",");
  // The width comes from the input and may be of any size; a line past
  // 2^31 characters keeps that many columns at most.
  const std::size_t width = freeFormat ? 0 : numberEnd;
  out.d(shifted, static_cast<int>(std::min<std::size_t>(width, INT_MAX)));
  out.s(rest);
  if (rest.back() != '\n') out.c('\n');
  return true;
}

bool CardRenumbering::solid(std::string_view line, keyword::FieldWidths widths, TextWriter& out) {
  keyword::SolidCard card;
  if (keyword::scanSolidCard(line, card, widths) != 19) return false;
  if (options_.elementNum.given) card.number = fit(nextElement_++);
  if (options_.elementVal.given) card.part = options_.elementVal.value;
  for (int& node : card.nodes) node = shiftedNode(node);
  if (!stop_.overflow) keyword::writeSolidCard(out, card);
  return true;
}

void CardRenumbering::shell(keyword::ShellCard card, keyword::FieldWidths widths, TextWriter& out) {
  if (options_.shellNum.given) card.number = fit(nextShell_++);
  if (options_.shellVal.given) card.part = options_.shellVal.value;
  for (int& node : card.nodes) node = shiftedNode(node);
  if (stop_.overflow) return;
  if (long long value = 0; keyword::shellCardMisfit(card, value, widths)) {
    noteMisfit(value, widths.integer);
    return;
  }
  keyword::writeShellCard(out, card, widths);
}

bool CardRenumbering::keepsSolidNumbers() const {
  return !options_.elementNum.given && !options_.elementVal.given;
}

bool CardRenumbering::keepsShellNumbers() const {
  return !options_.shellNum.given && !options_.shellVal.given;
}

int CardRenumbering::fit(long long value) {
  if (value < INT_MIN || value > INT_MAX) {
    stop_.overflow = true;
    return 0;
  }
  return static_cast<int>(value);
}

int CardRenumbering::shiftedNode(int node) {
  return options_.nodeNum.given ? fit(static_cast<long long>(node) + options_.nodeNum.value) : node;
}

void CardRenumbering::noteMisfit(long long value, std::size_t width) {
  stop_.misfit = true;
  stop_.misfitValue = value;
  stop_.misfitWidth = width;
}
