// Texts written into one field of a tab-separated table line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace escaping {

// Tab, line ends, backslash and other control bytes become "\t", "\n", "\\",
// "\x01" and the like, so any text fits in one field; unescaped() reverses it.
inline std::string escaped(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    switch (ch) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\v':
        out += "\\v";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (code < 0x20 || code >= 0x7f) {
          out += "\\x";
          out += kHex[code >> 4];
          out += kHex[code & 15];
        } else {
          out += ch;
        }
    }
  }
  return out;
}

inline std::string unescaped(std::string_view field) {
  auto hexValue = [](char ch) { return ch <= '9' ? ch - '0' : ch - 'a' + 10; };
  std::string out;
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] != '\\' || at + 1 == field.size()) {
      out += field[at];
      continue;
    }
    const char code = field[++at];
    switch (code) {
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 'v':
        out += '\v';
        break;
      case 'f':
        out += '\f';
        break;
      case 'x':
        if (at + 2 < field.size()) {
          out += static_cast<char>(hexValue(field[at + 1]) * 16 + hexValue(field[at + 2]));
          at += 2;
        }
        break;
      default:
        out += code;  // "\\"
    }
  }
  return out;
}

}  // namespace escaping
