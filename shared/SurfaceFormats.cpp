#include "shared/SurfaceFormats.h"


#include "shared/CPrint.h"

namespace {

// Appends "x y z" with each value as `append` writes it, single blanks between.
template <class Real, class Append>
void threeValues(std::string& text, Real x, Real y, Real z, Append append) {
  append(text, x);
  text.push_back(' ');
  append(text, y);
  text.push_back(' ');
  append(text, z);
}

// Appends "a b c": three integers with single blanks between.
void threeNumbers(std::string& text, long long a, long long b, long long c) {
  threeValues(text, a, b, c, [](std::string& out, long long value) { cprint::d(out, value); });
}

}  // namespace

long long edgeCount(int triangles) { return 3LL * triangles; }

void PolygonLineWriter::putText() {
  line_ = text_;
  out_.s(text_);
}

void OffWriter::keywordLine() { put("OFF\n"); }

void OffWriter::countsLine(int vertices, int triangles, long long edges) {
  text_.clear();
  threeNumbers(text_, vertices, triangles, edges);
  text_ += '\n';
  putText();
}

void OffWriter::vertex(double x, double y, double z) {
  text_.clear();
  threeValues(text_, x, y, z, [](std::string& out, double value) { cprint::f(out, value, 6); });
  text_ += '\n';
  putText();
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
  text_ = "3 ";
  threeNumbers(text_, a - 1LL, b - 1LL, c - 1LL);
  text_ += '\n';
  putText();
}

void ByuWriter::headerLine(int vertices, int triangles, long long entries) {
  text_ = "1  ";
  cprint::d(text_, vertices);
  text_ += "  ";
  cprint::d(text_, triangles);
  text_ += "  ";
  cprint::d(text_, entries);
  text_ += '\n';
  putText();
}

void ByuWriter::partLine(int triangles) {
  text_ = "1  ";
  cprint::d(text_, triangles);
  text_ += '\n';
  putText();
}

void ByuWriter::vertexSingle(float x, float y, float z) {
  text_ = " ";
  threeValues(text_, x, y, z, [](std::string& out, float value) {
    cprint::e(out, static_cast<double>(value), 6, 10);
  });
  text_ += " \n";
  putText();
}

void ByuWriter::vertex(double x, double y, double z) {
  text_ = " ";
  threeValues(text_, x, y, z, [](std::string& out, double value) { cprint::e(out, value, 6); });
  text_ += '\n';
  putText();
}

void ByuWriter::polygonFromOneBased(int a, int b, int c) {
  text_.clear();
  threeNumbers(text_, a, b, -static_cast<long long>(c));
  text_ += '\n';
  putText();
}

void ByuWriter::polygonFromZeroBased(int a, int b, int c) {
  text_.clear();
  threeNumbers(text_, a + 1LL, b + 1LL, -(c + 1LL));
  text_ += '\n';
  putText();
}
