#include "shared/formats/IndexListReader.h"

#include "shared/numbers/CScan.h"

namespace {

// Index lists are small beside keyword files; a modest block is plenty.
constexpr std::size_t kListBlockSize = std::size_t{1} << 16;

bool beginsWithNumber(std::string_view line) {
  int number = 0;
  return CScan(line).d(number);
}

}  // namespace

int IndexListReader::open(std::FILE* listFile, const char* listName) {
  file = listFile;
  current = 0;
  rangeEnd = 0;
  unread_ = {};
  lines_.emplace(listFile, listName, kListBlockSize);

  std::string_view line;
  if (!lines_->next(line)) {
    std::fputs("Failed to read first line of fnodes file\n", stdout);
    return -1;
  }
  // The first numeric line is kept as read: its tokens are the first ones
  // next() hands out, exactly as if the stream had been put back there.
  while (!beginsWithNumber(line)) {
    if (!lines_->next(line)) {
      std::fputs("Reached end of fnodes file before finding a node\n", stdout);
      return -2;
    }
  }
  unread_ = line;
  return 0;
}

bool IndexListReader::nextToken(std::string_view& token) {
  for (;;) {
    CScan scan(unread_);
    if (scan.s(token)) {
      unread_ = scan.rest();
      return true;
    }
    if (!lines_ || !lines_->next(unread_)) {
      unread_ = {};
      return false;
    }
  }
}

int IndexListReader::nextRange() {
  std::string_view token;
  while (nextToken(token)) {
    // "%d%c%d": first number, any one character, second number.
    CScan scan(token);
    int first = 0;
    if (!scan.d(first)) continue;
    current = first;
    rangeEnd = first;
    char separator = 0;
    int last = 0;
    if (scan.c(separator) && scan.d(last) && last > first) rangeEnd = last;
    return current;
  }
  current = 0;
  rangeEnd = 0;
  return 0;
}

int IndexListReader::takeRestOfRange() {
  current = (current < 0 && rangeEnd >= 0) ? -1 : rangeEnd;
  return current;
}
