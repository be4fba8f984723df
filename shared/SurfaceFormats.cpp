#include "shared/SurfaceFormats.h"

long long edgeCount(int triangles) { return 3LL * triangles; }

void OffWriter::keywordLine() { put("OFF\n"); }

void OffWriter::countsLine(int vertices, int triangles, long long edges) {
  begin().d(vertices).c(' ').d(triangles).c(' ').d(edges).c('\n');
  end();
}

void OffWriter::vertex(double x, double y, double z) {
  begin().f(x, 6).c(' ').f(y, 6).c(' ').f(z, 6).c('\n');
  end();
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
  begin().s("3 ").d(a - 1LL).c(' ').d(b - 1LL).c(' ').d(c - 1LL).c('\n');
  end();
}

void ByuWriter::headerLine(int vertices, int triangles, long long entries) {
  begin().s("1  ").d(vertices).s("  ").d(triangles).s("  ").d(entries).c('\n');
  end();
}

void ByuWriter::partLine(int triangles) {
  begin().s("1  ").d(triangles).c('\n');
  end();
}

void ByuWriter::vertexSingle(float x, float y, float z) {
  begin()
      .c(' ')
      .e(static_cast<double>(x), 6, 10)
      .c(' ')
      .e(static_cast<double>(y), 6, 10)
      .c(' ')
      .e(static_cast<double>(z), 6, 10)
      .s(" \n");
  end();
}

void ByuWriter::vertex(double x, double y, double z) {
  begin().c(' ').e(x, 6).c(' ').e(y, 6).c(' ').e(z, 6).c('\n');
  end();
}

void ByuWriter::polygonFromOneBased(int a, int b, int c) {
  begin().d(a).c(' ').d(b).c(' ').d(-static_cast<long long>(c)).c('\n');
  end();
}

void ByuWriter::polygonFromZeroBased(int a, int b, int c) {
  begin().d(a + 1LL).c(' ').d(b + 1LL).c(' ').d(-(c + 1LL)).c('\n');
  end();
}
