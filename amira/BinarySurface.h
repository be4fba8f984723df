// The binary form of an Amira surface file: text header lines as in the text
// form, each binary block right after the line end of its count line (the V
// vertices after "Vertices V", the T triangles after each "Triangles T") and
// a line end after it. A vertex is three IEEE 32-bit floats (x, y, z), a
// triangle three 32-bit integers (vertex numbers counted from 1), all in the
// byte order the first line names. The bytes are put together by shifts, so
// the host's own byte order plays no part.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace binarysurface {

enum class ByteOrder { bigEndian, littleEndian };

// Bytes of one vertex or one triangle: three numbers of four bytes.
inline constexpr std::size_t kRecordSize = 12;
// Room for a vertex line: a tab, three shortest float texts of 15
// characters at most ("-1.17549435e-38"), two blanks and the line end.
inline constexpr std::size_t kVertexLineRoom = 64;

// Whether `firstLine`, the first line of a surface file, marks the binary
// form: it begins with "# HyperSurface" and holds "BINARY". Sets `order` to
// little-endian for "BINARY-LITTLE-ENDIAN", else to big-endian.
inline bool isBinary(std::string_view firstLine, ByteOrder& order) {
  if (firstLine.substr(0, 14) != "# HyperSurface") return false;
  if (firstLine.find("BINARY") == std::string_view::npos) return false;
  const bool little = firstLine.find("BINARY-LITTLE-ENDIAN") != std::string_view::npos;
  order = little ? ByteOrder::littleEndian : ByteOrder::bigEndian;
  return true;
}

// The 32-bit word of the four bytes at `bytes`.
inline std::uint32_t word(const char* bytes, ByteOrder order) {
  std::uint32_t value = 0;
  for (int k = 0; k < 4; ++k) {
    const int place = order == ByteOrder::bigEndian ? k : 3 - k;
    value = value << 8 | static_cast<unsigned char>(bytes[place]);
  }
  return value;
}

// The 32-bit two's complement integer of the four bytes at `bytes`.
inline int integer(const char* bytes, ByteOrder order) {
  const std::uint32_t value = word(bytes, order);
  if (value < 0x80000000u) return static_cast<int>(value);
  return static_cast<int>(value - 0x80000000u) - 0x7FFFFFFF - 1;
}

// The IEEE 32-bit float of the four bytes at `bytes`.
inline float real(const char* bytes, ByteOrder order) {
  const std::uint32_t bits = word(bytes, order);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The vertex line that the text form would hold for the vertex `record`: a
// tab, then x, y and z each as the shortest text that reads back to the same
// float, single blanks between them, and a line end. Writes it at `at`
// (kVertexLineRoom characters at most) and returns its end.
inline char* writeVertexLine(char* at, const char* record, ByteOrder order) {
  constexpr std::size_t kRealRoom = 16;
  *at++ = '\t';
  for (std::size_t k = 0; k < 3; ++k) {
    if (k > 0) *at++ = ' ';
    at = std::to_chars(at, at + kRealRoom, real(record + 4 * k, order)).ptr;
  }
  *at++ = '\n';
  return at;
}

}  // namespace binarysurface
