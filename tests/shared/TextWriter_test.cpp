// Fields of any width through the writer's fixed buffer, whole records in
// reserved room, and the hand-over of every live writer's text when a run
// ends without returning.
#include "shared/io/TextWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shared/io/RecordText.h"
#include "tests/support/TestFiles.h"

using testfiles::contentsOf;
using testfiles::written;

namespace {

// The text right-aligned in `width` columns.
std::string field(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Widths up to and past the buffer: the blanks go through it in pieces.
TEST(TextWriter, FieldsWiderThanTheBufferAreRightAligned) {
  const int capacity = static_cast<int>(TextWriter::kCapacity);
  for (int width : {capacity - 1, capacity, capacity + 1, 3 * capacity}) {
    SCOPED_TRACE(width);
    EXPECT_EQ(written([&](TextWriter& out) { out.s("a").d(-42, width).s("b"); }),
              "a" + field("-42", width) + "b");
    EXPECT_EQ(written([&](TextWriter& out) { out.f(2.5, 3, width); }), field("2.500", width));
    EXPECT_EQ(written([&](TextWriter& out) { out.e(1.5, 6, width, true); }),
              field("1.500000E+000", width));
  }
}

// A record formatted into reserved room lands whole after the text before
// it, however full the buffer is: when the room is not left, the buffer is
// handed over first.
TEST(TextWriter, ReservedRecordsFollowTheTextBefore) {
  const std::size_t room = 2 * cprint::room(0, 0) + 2;
  constexpr std::size_t full = TextWriter::kCapacity;
  for (std::size_t before : {std::size_t{0}, std::size_t{1}, full - room - 1, full - room,
                             full - room + 1, full - 1, full, full + 1}) {
    SCOPED_TRACE(before);
    const std::string filler(before, 'x');
    EXPECT_EQ(written([&](TextWriter& out) {
                out.s(filler);
                for (int i = 1; i <= 3; ++i) {
                  RecordText text(out.reserve(room));
                  out.commit(text.d(i).c(',').d(-i * 1000).c('\n').end());
                }
                out.s("end");
              }),
              filler + "1,-1000\n2,-2000\n3,-3000\nend");
  }
}

TEST(TextWriter, DrainLiveWritersHandsOverEveryWritersText) {
  FileGuard first(std::tmpfile());
  FileGuard second(std::tmpfile());
  ASSERT_NE(first.get(), nullptr);
  ASSERT_NE(second.get(), nullptr);
  TextWriter one(first.get(), "one");
  {
    TextWriter gone(second.get(), "gone");
    gone.s("written before its end\n");
  }
  TextWriter two(second.get(), "two");
  one.s("first\n");
  two.s("second\n");
  drainLiveWriters();
  EXPECT_EQ(contentsOf(first.get()), "first\n");
  EXPECT_EQ(contentsOf(second.get()), "written before its end\nsecond\n");
}

}  // namespace
