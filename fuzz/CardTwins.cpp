#include "fuzz/CardTwins.h"

#include <cstdio>
#include <cstdlib>

#include "shared/formats/FixedColumns.h"
#include "shared/formats/KeywordCards.h"
#include "shared/io/TextWriter.h"
#include "tests/support/Escaped.h"
#include "wendimar/CardRenumbering.h"

namespace cardtwins {

bool CardLines::read(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return false;
  std::uint32_t bits = 0;
  for (int byte = 3; byte >= 0; --byte) bits = bits << 8 | data[byte];
  shift_ = static_cast<int>(bits);
  text_.assign(reinterpret_cast<const char*>(data + 4), size - 4);
  textSize_ = text_.size();
  text_.append(keyword::kShiftedReach, '7');
  start_ = 0;
  return true;
}

bool CardLines::next(std::string_view& line) {
  if (start_ >= textSize_) return false;
  const std::size_t end = text_.find('\n', start_);
  const std::size_t length = (end < textSize_ ? end + 1 : textSize_) - start_;
  line = std::string_view(text_).substr(start_, length);
  start_ += length;
  return true;
}

namespace {

// The text written through a TextWriter, caught in memory: one stream and
// one writer for every line of the run, so a line costs no file and no
// writer's buffer of its own.
class WrittenText {
public:
  WrittenText() : file_(fmemopen(bytes_, sizeof bytes_, "w")), out_(open(file_), "plain") {}

  // What write(writer) writes.
  template <typename Write>
  std::string of(Write write) {
    std::rewind(file_);
    write(out_);
    out_.drain();
    std::fflush(file_);
    return std::string(bytes_, static_cast<std::size_t>(std::ftell(file_)));
  }

private:
  static std::FILE* open(std::FILE* file) {
    if (file == nullptr) {
      std::fputs("fuzz target " FUZZ_TARGET ": cannot open a stream in memory\n", stderr);
      std::abort();
    }
    return file;
  }

  // Room for the text of any line of the longest input and more.
  char bytes_[1 << 18];
  std::FILE* file_;
  TextWriter out_;
};

WrittenText& writtenText() {
  static WrittenText written;
  return written;
}

template <typename Write>
PlainText plainText(int shift, Write write) {
  RenumberingOptions options;
  options.nodeNum = {shift, true};
  CardRenumbering cards(options);
  PlainText plain;
  plain.text = writtenText().of([&](TextWriter& out) { plain.card = write(cards, out); });
  plain.stopped = cards.stopped();
  return plain;
}

// What the plain route did with the line, in words.
const char* outcomeOf(const PlainText& plain) {
  if (!plain.card) return "no card";
  return plain.stopped ? "the run stops" : "written";
}

}  // namespace

bool holdsMark(std::string_view line) {
  return keyword::contains(line, "$") || keyword::contains(line, "*");
}

PlainText plainSolid(std::string_view line, int shift) {
  return plainText(shift, [&](CardRenumbering& cards, TextWriter& out) {
    return cards.solid(line, keyword::kStandardFields, out);
  });
}

PlainText plainNode(std::string_view line, int shift) {
  return plainText(shift, [&](CardRenumbering& cards, TextWriter& out) {
    return cards.node(line, keyword::kStandardFields, out);
  });
}

PlainText plainShell(std::string_view line, int shift) {
  return plainText(shift, [&](CardRenumbering& cards, TextWriter& out) {
    keyword::ShellCard card;
    if (keyword::scanShellCard(line, card, keyword::kStandardFields) != 6) return false;
    cards.shell(card, keyword::kStandardFields, out);
    return true;
  });
}

void expectSame(const char* path, std::string_view line, int shift, const FastText& fast,
                const PlainText& plain) {
  if (fast.length == line.size() && !holdsMark(line) && plain.card && !plain.stopped &&
      fast.text == plain.text) {
    return;
  }
  std::fprintf(stderr,
               "fuzz target %s: %s and the plain route differ on \"%s\" with -nnum %d:\n"
               "  fast: %zu of its %zu characters taken, \"%s\"\n"
               "  plain: %s, \"%s\"\n",
               FUZZ_TARGET, path, escaping::escaped(line).c_str(), shift, fast.length, line.size(),
               escaping::escaped(fast.text).c_str(), outcomeOf(plain),
               escaping::escaped(plain.text).c_str());
  std::abort();
}

}  // namespace cardtwins
