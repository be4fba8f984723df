// The start of one block of the edited file, held in memory while the
// shells found there are edited, and written back in one piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/io/LineReader.h"
#include "shared/io/TextWriter.h"

// Every edit that lies inside the held characters changes them in memory:
// a list that edits many shells of one block costs one read and one write
// of the block instead of a seek for every field. What is written back is
// the block's text from its start up to the end of the last change, the
// characters between the changes as they are in the file, so no byte of
// the file changes outside the fields edited.
class EditedBlock {
public:
  // The most characters held.
  static constexpr std::size_t kSpan = 8192;

  EditedBlock(LineReader& lines, TextWriter& out) : lines_(lines), out_(out) {}

  // Whether `block` is held.
  bool holds(std::uint32_t block) const { return held_ && block_ == block; }
  // Writes back the block held before, then reads the first `size`
  // characters (at most kSpan, all of them lying in lines that the pass
  // over the shell block read) of the block that starts at `start`, known
  // as `block`. False when the stream cannot be positioned.
  bool hold(std::uint32_t block, const LineReader::Position& start, std::size_t size);
  // Overwrites the held characters from `at` on with `text`.
  void put(std::size_t at, std::string_view text);
  // The held characters from `at` on.
  std::string_view text(std::size_t at, std::size_t size) const {
    return std::string_view(text_ + at, size);
  }
  // Writes back what was changed and holds nothing from then on. False
  // when the stream cannot be positioned.
  bool release();

private:
  LineReader& lines_;
  TextWriter& out_;
  bool held_ = false;
  std::uint32_t block_ = 0;
  LineReader::Position start_{};
  std::size_t changedEnd_ = 0;  // 0: nothing changed
  char text_[kSpan];
};
