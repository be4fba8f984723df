#include "shared/SurfaceFormats.h"

#include <charconv>
#include <climits>
#include <cstring>

#include "shared/CPrint.h"

namespace {

// Builds a line of integers in a fixed buffer: every such line holds at most
// four numbers of at most 20 characters each.
class IntLine {
public:
  explicit IntLine(char* buffer) : begin_(buffer), at_(buffer) {}
  // "%d" of any 64-bit value: its exact decimal text.
  IntLine& d(long long value) {
    // The 32-bit conversion is markedly faster, and almost every value fits.
    if (value >= INT_MIN && value <= INT_MAX) {
      at_ = std::to_chars(at_, at_ + 20, static_cast<int>(value)).ptr;
    } else {
      at_ = std::to_chars(at_, at_ + 20, value).ptr;
    }
    return *this;
  }
  IntLine& s(const char* text) {
    const std::size_t size = std::strlen(text);
    std::memcpy(at_, text, size);
    at_ += size;
    return *this;
  }
  std::string_view text() const { return {begin_, static_cast<std::size_t>(at_ - begin_)}; }

private:
  char* begin_;
  char* at_;
};

// A vertex line: `lead`, x, a blank, y, a blank, z, `tail`, each value as
// `append` writes it.
template <class Real, class Append>
std::string_view realLine(std::string& text, const char* lead, Real x, Real y, Real z,
                          const char* tail, Append append) {
  text.assign(lead);
  append(text, x);
  text.push_back(' ');
  append(text, y);
  text.push_back(' ');
  append(text, z);
  text.append(tail);
  return text;
}

}  // namespace

long long edgeCount(int triangles) { return 3LL * triangles; }

void OffWriter::keywordLine() { put("OFF\n"); }

void OffWriter::countsLine(int vertices, int triangles, long long edges) {
  put(IntLine(numbers_).d(vertices).s(" ").d(triangles).s(" ").d(edges).s("\n").text());
}

void OffWriter::vertex(double x, double y, double z) {
  put(realLine(text_, "", x, y, z, "\n", [](std::string& out, double value) {
    cprint::f(out, value, 6);
  }));
}

void OffWriter::vertexFromSurfaceLine(std::string_view sourceLine) {
  if (sourceLine == "\n") {
    put("\n");
  } else if (sourceLine.empty()) {
    put({});
  } else {
    put(sourceLine.substr(1));
  }
}

void OffWriter::faceFromOneBased(int a, int b, int c) {
  put(IntLine(numbers_).s("3 ").d(a - 1LL).s(" ").d(b - 1LL).s(" ").d(c - 1LL).s("\n").text());
}

void ByuWriter::headerLine(int vertices, int triangles, long long entries) {
  put(IntLine(numbers_).s("1  ").d(vertices).s("  ").d(triangles).s("  ").d(entries).s("\n").text());
}

void ByuWriter::partLine(int triangles) {
  put(IntLine(numbers_).s("1  ").d(triangles).s("\n").text());
}

void ByuWriter::vertexSingle(float x, float y, float z) {
  put(realLine(text_, " ", x, y, z, " \n", [](std::string& out, float value) {
    cprint::e(out, value, 6, 10);
  }));
}

void ByuWriter::vertex(double x, double y, double z) {
  put(realLine(text_, " ", x, y, z, "\n", [](std::string& out, double value) {
    cprint::e(out, value, 6);
  }));
}

void ByuWriter::polygonFromOneBased(int a, int b, int c) {
  put(IntLine(numbers_).d(a).s(" ").d(b).s(" ").d(-static_cast<long long>(c)).s("\n").text());
}

void ByuWriter::polygonFromZeroBased(int a, int b, int c) {
  put(IntLine(numbers_).d(a + 1LL).s(" ").d(b + 1LL).s(" ").d(-(c + 1LL)).s("\n").text());
}
