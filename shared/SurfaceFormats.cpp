#include "shared/SurfaceFormats.h"

#include <cstdint>
#include <cstring>

#include "shared/ByteMasks.h"
#include "shared/DigitWords.h"
#include "shared/TriangleRun.h"

long long edgeCount(int triangles) { return 3LL * triangles; }

void OffWriter::keywordLine() { put("OFF\n"); }

void OffWriter::countsLine(int vertices, int triangles, long long edges) {
  end(begin().d(vertices).c(' ').d(triangles).c(' ').d(edges).c('\n'));
}

void OffWriter::vertex(double x, double y, double z) {
  end(begin().f(x, 6).c(' ').f(y, 6).c(' ').f(z, 6).c('\n'));
}

void ByuWriter::headerLine(int vertices, int triangles, long long entries) {
  end(begin().s("1  ").d(vertices).s("  ").d(triangles).s("  ").d(entries).c('\n'));
}

void ByuWriter::partLine(int triangles) {
  end(begin().s("1  ").d(triangles).c('\n'));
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

void OffWriter::verticesFromSurfaceLines(std::string_view lines) {
  namespace bm = bytemasks;
  const char* line = lines.data();
  const char* const after = line + lines.size();
  // The lines that end in the 64 characters at `block`, of kMoved characters
  // at most after their first, go over in moves of 16 characters: three, and
  // a fourth for a line longer than 48. So they read up to 48 characters past
  // the 64, and write as many past each line.
  constexpr std::size_t kMoved = 64;
  constexpr std::size_t kRoom = 2 * kMoved + 48;  // the lines that end in one block, and 48
  for (const char* block = line; after - block >= 64 + 48; block += 64) {
    std::uint64_t ends = bm::bitsOf(block, [](__m128i chars) { return bm::equal(chars, '\n'); });
    if (ends == 0) continue;
    char* at = reserve(kRoom);
    for (; ends != 0; ends &= ends - 1) {
      const char* const stop = block + __builtin_ctzll(ends) + 1;
      // A line that is only its line end stays.
      const char* const from = stop - line > 1 ? line + 1 : line;
      const auto size = static_cast<std::size_t>(stop - from);
      if (size > kMoved) {
        end(at);
        put(std::string_view(from, size));
        at = reserve(kRoom);
      } else {
        for (std::size_t moved = 0; moved < 48; moved += 16) {
          bm::store(at + moved, bm::load(from + moved));
        }
        if (size > 48) bm::store(at + 48, bm::load(from + 48));
        at += size;
      }
      line = stop;
    }
    end(at);
  }
  while (line != after) {
    const void* const found = std::memchr(line, '\n', static_cast<std::size_t>(after - line));
    const char* const stop = found != nullptr ? static_cast<const char*>(found) + 1 : after;
    vertexFromSurfaceLine(std::string_view(line, static_cast<std::size_t>(stop - line)));
    line = stop;
  }
}

// The converted lines of many runs share one room in the output, each run
// 64 + 32 characters at most with what the writers of runs write past it.
template <class WriteRun>
std::size_t PolygonLineWriter::runs(std::string_view text, std::size_t most, std::size_t& lines,
                                    WriteRun writeRun) {
  constexpr std::size_t kRoom = 4096;
  char* at = reserve(kRoom);
  char* last = at + (kRoom - (64 + 32));
  const std::size_t taken = trianglerun::forEachRun(text, most, lines, [&](const TriangleRun& run) {
    if (at > last) {
      end(at);
      at = reserve(kRoom);
      last = at + (kRoom - (64 + 32));
    }
    at = writeRun(at, run);
  });
  end(at);
  return taken;
}

std::size_t OffWriter::facesFromOneBased(std::string_view text, std::size_t most,
                                         std::size_t& lines) {
  // Each line less its two white-space characters, after "3 ", with each
  // number's last digit lowered, is as long as the line: the 64 characters
  // go over at once.
  return runs(text, most, lines, [](char* at, const TriangleRun& run) {
    for (int block = 0; block < 4; ++block) {
      // A digit before a blank or a line end is a number's last: 0xFF lowers it.
      const __m128i next = bytemasks::load(run.text + 16 * block + 1);
      const __m128i lower = _mm_and_si128(run.digits[block], _mm_cmpgt_epi8(_mm_set1_epi8('0'), next));
      bytemasks::store(at + 16 * block, _mm_add_epi8(run.chars[block], lower));
    }
    for (std::uint64_t starts = run.starts; starts != 0; starts &= starts - 1) {
      std::memcpy(at + static_cast<unsigned>(__builtin_ctzll(starts)), "3 ", 2);
    }
    // A last digit 0 borrows: the trailing zeros become 9s, the digit before
    // them is lowered.
    for (std::uint64_t zeros = run.lastZeros; zeros != 0; zeros &= zeros - 1) {
      at[static_cast<unsigned>(__builtin_ctzll(zeros))] = '9';
    }
    for (std::uint64_t borrows = run.beforeZeros; borrows != 0; borrows &= borrows - 1) {
      --at[static_cast<unsigned>(__builtin_ctzll(borrows))];
    }
    return at + run.length;
  });
}

std::size_t ByuWriter::polygonsFromOneBased(std::string_view text, std::size_t most,
                                            std::size_t& lines) {
  // Each line less its two white-space characters, with "-" before the
  // third number: the first two numbers and the blank after them are 16
  // characters at most, the third number and its line end 8.
  return runs(text, most, lines, [](char* at, const TriangleRun& run) {
    for (std::uint64_t starts = run.starts, thirds = run.thirds, ends = run.ends; starts != 0;
         starts &= starts - 1, thirds &= thirds - 1, ends &= ends - 1) {
      const char* const line = run.text + __builtin_ctzll(starts);
      const char* const third = run.text + __builtin_ctzll(thirds);
      bytemasks::store(at, bytemasks::load(line + 2));
      char* const minus = at + (third - line - 1);
      *minus = '-';
      digitwords::store(minus + 1, digitwords::load(third + 1));
      at += run.text + __builtin_ctzll(ends) - line;
    }
    return at;
  });
}
