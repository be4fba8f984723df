// Copies of short texts of a known largest size.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The texts that varnoth copies into its cards (numbers of up to 11
// characters) are copied kSlotSize characters at a time: one copy of a fixed
// size, cheaper than one of the text's own size, after which the card goes
// on at the text's end and overwrites the rest.
inline constexpr std::size_t kSlotSize = 16;

// Puts `text` at `at`. `text` must be followed by characters that may be
// read up to kSlotSize characters from its start, and `at` must have room for
// kSlotSize characters or the text's size when that is larger.
inline char* putSlot(char* at, std::string_view text) {
  if (text.size() <= kSlotSize) {
    std::memcpy(at, text.data(), kSlotSize);
  } else {
    std::memcpy(at, text.data(), text.size());
  }
  return at + text.size();
}
