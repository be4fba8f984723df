// Fields of any width through the writer's fixed buffer, and the hand-over of
// every live writer's text when a run ends without returning.
#include "shared/TextWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
