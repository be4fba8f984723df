// Exit statuses as a parent process sees them, for EXPECT_EXIT.
#pragma once

#include <gtest/gtest.h>

namespace testfiles {

// The program ended with `code`: the whole number on Windows, its low 8 bits
// where only those reach the parent.
inline auto exitedWith(int code) {
  return [code](int status) {
    return testing::ExitedWithCode(code)(status) || testing::ExitedWithCode(code & 0xff)(status);
  };
}

}  // namespace testfiles
