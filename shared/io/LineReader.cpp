#include "shared/io/LineReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "shared/bits/ByteMasks.h"
#include "shared/io/ReadFailure.h"

LineReader::LineReader(std::FILE* file, const char* name, std::size_t blockSize, Start start)
    : file_(file),
      name_(name),
      blockSize_(blockSize == 0 ? 1 : blockSize),
      marked_(start == Start::maybeMarked),
      atFileStart_(marked_),
      blockAtFileStart_(marked_) {
  forget();
}

// An error indicator already set before the read belongs to an earlier
// operation (a failed write to a stream that is also edited, which the
// output check reports), so only one that this read sets is a read error.
std::size_t LineReader::read(char* at, std::size_t size) {
  const bool errorBefore = std::ferror(file_) != 0;
  const std::size_t got = std::fread(at, 1, size, file_);
  if (got < size && !errorBefore && std::ferror(file_) != 0) failReading(name_);
  return got;
}

// Drops what was read ahead; the stream's position is where reading resumes.
void LineReader::forget() {
  size_ = begin_ = blockBase_ = 0;
  streamChars_ = markChars_ = 0;
  atEnd_ = false;
  std::fgetpos(file_, &blockPos_);
}

namespace {

// Blocks are read to an address on this boundary: the system copies a page
// of a file into memory far slower when the address is not (measured: a
// 64 KiB read/write loop took 1.6 times as long with a buffer 16 bytes off
// the boundary, on a page-cached file).
constexpr std::size_t kAlignment = 64;

// Where in `data` text of `pending` characters starts so that the block read
// after it lands on the boundary.
std::size_t alignedStart(const char* data, std::size_t pending) {
  const auto end = reinterpret_cast<std::uintptr_t>(data) + pending;
  return (kAlignment - end % kAlignment) % kAlignment;
}

constexpr std::size_t kLongestMark = 3;

}  // namespace

// The length of the UTF-8 byte order mark that `start`, the start of the
// file, begins with (0 for none); a UTF-16 one ends the run.
std::size_t LineReader::byteOrderMarkLength(std::string_view start) const {
  if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") failUtf16Text(name_);
  return start.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

// Moves the unread text near the front of the buffer, so that the block
// appended after it is aligned, and appends one block.
bool LineReader::fill() {
  if (atEnd_) return false;
  // The first block holds the whole of a byte order mark and a character
  // after it, whatever the block size: a block of the mark alone would read
  // as the end of the file.
  const std::size_t want =
      atFileStart_ && blockSize_ <= kLongestMark ? kLongestMark + 1 : blockSize_;
  const std::size_t pending = size_ - begin_;
  std::size_t start = begin_;
  if (kAlignment + pending + want > capacity_) {
    const std::size_t grown = 2 * (pending + want) + kAlignment;
    std::unique_ptr<char[], FreeBuffer> larger(static_cast<char*>(std::malloc(grown)));
    if (!larger) failLineTooLong(name_);
    start = alignedStart(larger.get(), pending);
    if (pending > 0) std::memcpy(larger.get() + start, data_.get() + begin_, pending);
    data_ = std::move(larger);
    capacity_ = grown;
  } else if (pending == 0 || begin_ >= kAlignment) {
    // A line that spans many blocks is at the front from its second block
    // on: moving it again for every block would cost time that grows with
    // the square of its length.
    start = alignedStart(data_.get(), pending);
    if (pending > 0) std::memmove(data_.get() + start, data_.get() + begin_, pending);
  }
  begin_ = start;
  size_ = blockBase_ = start + pending;
  std::fgetpos(file_, &blockPos_);
  const std::size_t got = read(data_.get() + size_, want);
  size_ += got;
  streamChars_ += got;
  if (got < want) atEnd_ = true;
  blockAtFileStart_ = atFileStart_;
  std::size_t mark = 0;
  if (atFileStart_) {
    atFileStart_ = false;
    mark = byteOrderMarkLength(std::string_view(data_.get() + begin_, got));
    begin_ += mark;
    markChars_ = mark;
  }
  return got > mark;
}

bool LineReader::nextAcrossBlocks(std::string_view& line) {
  // The unread text holds no line end: the search goes on in the blocks
  // that follow it.
  for (;;) {
    const std::size_t pending = size_ - begin_;
    if (!fill()) {
      if (pending == 0) return false;
      // The last line of the file, without a line end.
      line = std::string_view(data_.get() + begin_, pending);
      begin_ = size_;
      return true;
    }
    const char* const start = data_.get() + begin_;
    if (const void* found = std::memchr(start + pending, '\n', size_ - begin_ - pending)) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - start) + 1;
      line = std::string_view(start, length);
      begin_ += length;
      return true;
    }
  }
}

bool LineReader::nextWith(std::string_view text, std::string_view other, std::string_view& line) {
  const auto holds = [&](std::string_view in) {
    return in.find(text) != std::string_view::npos ||
           (!other.empty() && in.find(other) != std::string_view::npos);
  };
  for (;;) {
    const std::string_view ahead = unread();
    std::size_t found = ahead.find(text);
    if (!other.empty()) found = std::min(found, ahead.find(other));
    if (found != std::string_view::npos) {
      // Its line starts after the line end before it.
      const std::size_t before = ahead.rfind('\n', found);
      skip(before == std::string_view::npos ? 0 : before + 1);
      return next(line);
    }
    // No whole line read ahead holds it; the last one, which the block may
    // hold in part, is read whole and looked at alone.
    const std::size_t last = ahead.rfind('\n');
    if (last != std::string_view::npos) skip(last + 1);
    if (!next(line)) return false;
    if (holds(line)) return true;
  }
}

bool LineReader::nextLines(std::string_view& lines, std::size_t most, std::size_t& count) {
  const std::string_view ahead = unread();
  // The line ends are counted at once: mostly the block holds no more than
  // asked for, and the run is every whole line left in it.
  const std::size_t ends = bytemasks::countOf('\n', ahead.data(), ahead.data() + ahead.size());
  if (ends == 0) {
    if (!nextAcrossBlocks(lines)) return false;
    count = 1;
    return true;
  }
  std::size_t length = 0;
  if (ends <= most) {
    length = ahead.rfind('\n') + 1;
    count = ends;
  } else {
    for (std::size_t found = 0; found < most; ++found) length = ahead.find('\n', length) + 1;
    count = most;
  }
  lines = ahead.substr(0, length);
  begin_ += length;
  return true;
}

bool LineReader::nextRecords(std::size_t size, std::size_t most, std::string_view& records,
                             std::size_t& count) {
  // A record cut by the block's end is completed from the next block: its
  // start is moved to the front and stays before the new block.
  while (size_ - begin_ < size) {
    if (!fill()) return false;
  }
  const std::size_t whole = (size_ - begin_) / size;
  count = whole < most ? whole : most;
  records = std::string_view(data_.get() + begin_, count * size);
  begin_ += count * size;
  return true;
}

// Between calls of next() the next line always starts in the block read last:
// the text carried over from the block before holds no line end.
LineReader::Position LineReader::tell() const {
  return Position{blockPos_, begin_ - blockBase_, blockAtFileStart_};
}

bool LineReader::seek(const Position& position) {
  // fsetpos clears the end-of-file indicator; an error indicator stays, so
  // a failed write is still seen when the output is checked.
  if (std::fsetpos(file_, &position.block) != 0) return false;
  // Text mode allows no arithmetic on positions: read up to the line start.
  char skipped[4096];
  for (std::size_t left = position.offset; left > 0;) {
    const std::size_t chunk = left < sizeof skipped ? left : sizeof skipped;
    if (read(skipped, chunk) != chunk) break;
    left -= chunk;
  }
  forget();
  atFileStart_ = marked_ && position.fileStart && position.offset == 0;
  blockAtFileStart_ = atFileStart_;
  // A stream goes from reading to writing only through a positioning call:
  // end on one, so that a write may follow the reads above.
  return std::fsetpos(file_, &blockPos_) == 0;
}

void LineReader::rewind() {
  std::rewind(file_);
  forget();
  atFileStart_ = blockAtFileStart_ = marked_;
}
