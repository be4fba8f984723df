#include "shared/LineReader.h"

#include <cstring>

LineReader::LineReader(std::FILE* file, std::size_t blockSize)
    : file_(file), blockSize_(blockSize == 0 ? 1 : blockSize) {
  std::fgetpos(file_, &head_.block);
  head_.offset = 0;
  blockPos_ = head_.block;
}

// Moves the unread text to the front of the buffer and appends one block.
bool LineReader::fill() {
  if (atEnd_) return false;
  if (begin_ >= blockBase_) {
    head_ = Position{blockPos_, begin_ - blockBase_};
  }
  buffer_.erase(0, begin_);
  begin_ = 0;
  blockBase_ = buffer_.size();
  std::fgetpos(file_, &blockPos_);
  buffer_.resize(blockBase_ + blockSize_);
  const std::size_t got = std::fread(&buffer_[blockBase_], 1, blockSize_, file_);
  buffer_.resize(blockBase_ + got);
  if (got < blockSize_) atEnd_ = true;
  return got > 0;
}

bool LineReader::next(std::string_view& line) {
  std::size_t searched = begin_;
  for (;;) {
    const char* start = buffer_.data() + searched;
    const void* found = std::memchr(start, '\n', buffer_.size() - searched);
    if (found != nullptr) {
      const std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(found) -
                                                        buffer_.data()) + 1;
      line = std::string_view(buffer_.data() + begin_, stop - begin_);
      begin_ = stop;
      return true;
    }
    const std::size_t pending = buffer_.size() - begin_;
    if (!fill()) {
      if (pending == 0) return false;
      // The last line of the file, without a line end.
      line = std::string_view(buffer_.data() + begin_, pending);
      begin_ = buffer_.size();
      return true;
    }
    searched = begin_ + pending;
  }
}

LineReader::Position LineReader::tell() const {
  if (begin_ < blockBase_) return head_;
  return Position{blockPos_, begin_ - blockBase_};
}

void LineReader::seek(const Position& position) {
  std::fsetpos(file_, &position.block);
  std::clearerr(file_);
  buffer_.resize(position.offset);
  if (position.offset > 0) std::fread(&buffer_[0], 1, position.offset, file_);
  buffer_.clear();
  begin_ = 0;
  blockBase_ = 0;
  atEnd_ = false;
  std::fgetpos(file_, &head_.block);
  head_.offset = 0;
  blockPos_ = head_.block;
}

void LineReader::rewind() {
  std::rewind(file_);
  buffer_.clear();
  begin_ = 0;
  blockBase_ = 0;
  atEnd_ = false;
  std::fgetpos(file_, &head_.block);
  head_.offset = 0;
  blockPos_ = head_.block;
}
