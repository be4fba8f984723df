// Inputs on which the scan and print conversions are checked: tables of
// tricky cases and fixed-seed random samples. The same inputs feed the live
// comparison with the C library and the tables recorded from glibc.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace samples {

// One scanf format with the texts it is run on.
struct FormatRows {
  const char* format;
  std::vector<std::string> texts;
};

// Single conversions, then formats of several conversions (fields are taken
// left to right up to the first that fails).
const std::vector<FormatRows>& singleConversions();
const std::vector<FormatRows>& formats();
// Texts on which sscanf answers EOF, or not, for a "%d".
const std::vector<std::string>& endTexts();

// Random short texts over the characters numbers are made of.
class RandomTexts {
public:
  explicit RandomTexts(unsigned seed = 20240611) : rng_(seed) {}
  std::string next();

private:
  std::size_t pick(std::size_t count) { return static_cast<std::size_t>(rng_() % count); }
  std::mt19937 rng_;
};

// Reals chosen for printing: ties, carries, exponents of every width,
// infinities and NaNs.
std::vector<double> trickyReals();
// Three values per round: a bit pattern, a coordinate-like value and a
// short binary fraction; always the same sequence.
std::vector<double> randomReals(int rounds);
// Integers for "%d" and "%8d", and 64-bit ones for "%lld": chosen values,
// then `randomCount` random ones of every magnitude.
std::vector<int> integers(int randomCount);
std::vector<long long> wideIntegers(int randomCount);

// How much of the random sequences the recorded tables hold.
constexpr int kRecordedRandomTexts = 4000;
constexpr int kRecordedRandomRealRounds = 1000;
constexpr int kRecordedRandomIntegers = 3000;

}  // namespace samples
