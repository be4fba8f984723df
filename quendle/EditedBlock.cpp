/*
 * Gathers edits to one block in memory; taking another block or releasing writes them back in one
 * piece.
 */
#include "quendle/EditedBlock.h"

#include <cstring>

bool EditedBlock::hold(std::uint32_t block, const LineReader::Position& start, std::size_t size) {
  if (!release() || !lines_.seek(start)) return false;
  lines_.read(text_, size);
  held_ = true;
  block_ = block;
  start_ = start;
  return true;
}

void EditedBlock::put(std::size_t at, std::string_view text) {
  std::memcpy(text_ + at, text.data(), text.size());
  // Edits may come in any order: 8 characters put at 8, then 8 at 4, leave 16, not 12.
  if (at + text.size() > changedEnd_) changedEnd_ = at + text.size();
}

bool EditedBlock::release() {
  const std::size_t changedEnd = held_ ? changedEnd_ : 0;
  held_ = false;
  changedEnd_ = 0;
  if (changedEnd == 0) return true;
  if (!lines_.seek(start_)) return false;
  out_.s(std::string_view(text_, changedEnd)).drain();
  return true;
}
