// Whole-line reading of a text input through its stdio stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

// Reads a stream one line at a time, whatever the line's length, in large
// blocks through the stream (so its text mode still maps the line ends).
// A line is returned with its "\n" when it has one: the last line of a file
// may have none. The view stays valid until the next call that reads
// a line: a call that finds the end of the file leaves the view and its text
// as they were, so the last line stays readable after the end.
//
// A read that fails (the stream's error indicator, not its end) and a line
// whose memory cannot be had end the run through failReading and
// failLineTooLong with the input's name: no read error passes for the end
// of the file.
//
// At the start of the file, a UTF-8 byte order mark (EF BB BF, which Windows
// editors write) is no part of the first line: it is passed over. A file
// that starts with a UTF-16 byte order mark (FF FE or FE FF) ends the run
// through failUtf16Text at its first read: its text would read as no text
// the programs know. Positions (tell, seek) count the mark's bytes.
class LineReader {
public:
  // Where a line starts, for seek(): the stream position of the block it was
  // read from and the number of characters read from there up to the line.
  // Adding n to `offset` gives the place n characters further on, which
  // seek() reaches by reading, as text mode allows no arithmetic on stream
  // positions.
  struct Position {
    std::fpos_t block;
    std::size_t offset;
    // A place at the very start of the file, where reading passes over a
    // byte order mark; false for a place counted from the block start.
    bool fileStart;
  };

  // blockSize: bytes asked of the stream per read. The default of 64 KiB
  // stays in the processor's cache from the system's copy into it to the
  // scan over it: on a page-cached file, larger blocks measured slower.
  // A program that seeks often (to edit in place) passes a small one;
  // seek() rereads up to one.
  // `name`: the input's name for the failure messages; it must outlive the
  // reader. The stream stands at the start of the file.
  // `start`: what the start of the file may hold. A user's text may begin
  // with a byte order mark; a file that the run wrote itself (a scratch
  // file, a copy) holds only the bytes written to it, a mark's bytes too.
  enum class Start { maybeMarked, plain };
  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;
  LineReader(std::FILE* file, const char* name, std::size_t blockSize = kBlockSize,
             Start start = Start::maybeMarked);

  // The next line, with its line end; false at the end of the file, with
  // `line` unchanged. Inline for the common case of a line that lies whole in the block.
  bool next(std::string_view& line) {
    if (begin_ < size_) {
      const char* const start = data_.get() + begin_;
      if (const void* found = std::memchr(start, '\n', size_ - begin_)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - start) + 1;
        line = std::string_view(start, length);
        begin_ += length;
        return true;
      }
    }
    return nextAcrossBlocks(line);
  }

  // The next lines as one text, each with its "\n": every whole line left in
  // the block read last. A line that lies across blocks comes alone, as
  // next() returns it. For a program that walks the lines itself and
  // searches a run of them in one go. False at the end of the file, with
  // `lines` unchanged; the view stays valid as next()'s does.
  bool nextLines(std::string_view& lines) {
    if (begin_ < size_) {
      const std::string_view ahead(data_.get() + begin_, size_ - begin_);
      const std::size_t last = ahead.rfind('\n');
      if (last != std::string_view::npos) {
        lines = ahead.substr(0, last + 1);
        begin_ += last + 1;
        return true;
      }
    }
    return nextAcrossBlocks(lines);
  }
  // Passes over lines up to the next one that holds `text` (which holds no
  // line end) and returns it like next(); false when the file ends first.
  // The text read ahead is searched at once, not line by line: for a
  // program that looks for the keyword of a section past a long one.
  bool nextWith(std::string_view text, std::string_view& line) { return nextWith(text, {}, line); }
  // The same for the next line that holds `text` or `other` (an empty
  // `other` is none).
  bool nextWith(std::string_view text, std::string_view other, std::string_view& line);
  // The same, but no more than `most` lines (at least 1); `count` is set to
  // how many the text holds. For a copy of a number of lines that looks at
  // none of them.
  bool nextLines(std::string_view& lines, std::size_t most, std::size_t& count);
  // The next bytes as they lie in the file, in whole records of `size`
  // bytes (1 or more): every whole record left in the block read last, up
  // to `most` (at least 1), the next block read first when less than one
  // record is left. For a binary block between text lines, which go on
  // right after it. False when the file ends before a whole record, with
  // `records` unchanged; the view stays valid as next()'s does.
  bool nextRecords(std::size_t size, std::size_t most, std::string_view& records,
                   std::size_t& count);

  // The text read ahead of the lines taken so far: the next line, or its
  // start, and what follows it in the block read last. Empty when the block
  // holds no more. For a caller that reads a line of a common shape in
  // place and takes it with skip(), without a search for its end.
  std::string_view unread() const { return std::string_view(data_.get() + begin_, size_ - begin_); }
  // Takes the first `size` characters of unread() (at most all of it) as
  // read: the next line starts after them.
  void skip(std::size_t size) { begin_ += size; }

  // The characters taken from the file up to the line that the next call
  // to next() returns, counted from the start of the file (a byte order
  // mark there not among them) or from the last seek(). Reading as many
  // again after rewind() comes back to that line, in text mode too, where
  // on Windows a stream position taken after reading ahead is not exact
  // (the C library counts a CR for every LF read ahead, as if each line
  // ended in CR LF).
  std::uint64_t consumed() const { return streamChars_ - markChars_ - (size_ - begin_); }

  // The position of the line that the next call to next() returns.
  Position tell() const;
  // Puts the stream exactly at `position` and forgets what was read ahead:
  // the next line read starts there, and a write to the stream lands there.
  // After a write, seek() again before reading on (the stream needs a
  // positioning call between writing and reading).
  // False when the stream cannot be positioned.
  bool seek(const Position& position);
  // Back to the start of the file.
  void rewind();
  // Reads up to `size` bytes from the stream's position straight to `at`,
  // past the lines (right after seek(), for a program that edits a block
  // in memory; seek() again before reading lines). Fewer bytes only at the
  // end of the file; a read error ends the run.
  std::size_t read(char* at, std::size_t size);

  std::FILE* file() const { return file_; }
  const char* name() const { return name_; }

private:
  struct FreeBuffer {
    void operator()(char* data) const { std::free(data); }
  };

  // next() for a line that the block read last does not hold whole.
  bool nextAcrossBlocks(std::string_view& line);
  bool fill();
  std::size_t byteOrderMarkLength(std::string_view start) const;
  void forget();

  std::FILE* file_;
  const char* name_;
  std::size_t blockSize_;
  // malloc'd, so that memory that cannot be had is a null pointer, with or
  // without a sanitizer's allocator.
  std::unique_ptr<char[], FreeBuffer> data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;       // bytes read into data_
  std::size_t begin_ = 0;      // start of the next line in data_
  std::fpos_t blockPos_{};     // stream position of the last block read
  std::size_t blockBase_ = 0;  // where that block starts in data_
  // The characters read from the stream since forget(), and of them those
  // of a byte order mark passed over.
  std::uint64_t streamChars_ = 0;
  std::size_t markChars_ = 0;
  bool atEnd_ = false;
  bool marked_;                 // the start of the file may hold a byte order mark
  bool atFileStart_;            // the next block read is that start
  // The last block read was that start; before the first read, the next
  // block is.
  bool blockAtFileStart_;
};
