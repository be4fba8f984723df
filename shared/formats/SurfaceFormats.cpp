#include "shared/formats/SurfaceFormats.h"

long long edgeCount(int triangles) { return 3LL * triangles; }

void OffWriter::keywordLine() { put("OFF\n"); }

void OffWriter::countsLine(int vertices, int triangles, long long edges) {
  end(begin().d(vertices).c(' ').d(triangles).c(' ').d(edges).c('\n'));
}

void OffWriter::vertex(double x, double y, double z) {
  end(begin().f(x, 6).c(' ').f(y, 6).c(' ').f(z, 6).c('\n'));
}

void ByuWriter::headerLine(int parts, int vertices, int triangles, long long entries) {
  end(begin().d(parts).s("  ").d(vertices).s("  ").d(triangles).s("  ").d(entries).c('\n'));
}

void ByuWriter::partLine(long long first, long long last) {
  end(begin().d(first).s("  ").d(last).c('\n'));
}

void ByuWriter::vertexSingle(float x, float y, float z) {
  end(begin()
      .c(' ')
      .e(static_cast<double>(x), 6, 10)
      .c(' ')
      .e(static_cast<double>(y), 6, 10)
      .c(' ')
      .e(static_cast<double>(z), 6, 10)
      .s(" \n"));
}

void ByuWriter::vertex(double x, double y, double z) {
  end(begin().c(' ').e(x, 6).c(' ').e(y, 6).c(' ').e(z, 6).c('\n'));
}

void ByuWriter::polygonFromOneBased(int a, int b, int c) {
  end(begin().d(a).c(' ').d(b).c(' ').d(-static_cast<long long>(c)).c('\n'));
}

void ByuWriter::polygonFromZeroBased(int a, int b, int c) {
  end(begin().d(a + 1LL).c(' ').d(b + 1LL).c(' ').d(-(c + 1LL)).c('\n'));
}
