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

// The conversions run on each random text, and on each random decimal.
inline constexpr const char* kRandomTextFormats[] = {"%d", "%lf", "%*lf", "%e"};
inline constexpr const char* kRandomDecimalFormats[] = {"%lf", "%*lf", "%e"};

// Random short texts over the characters numbers are made of.
class RandomTexts {
public:
  explicit RandomTexts(unsigned seed = 20240611) : rng_(seed) {}
  std::string next();

private:
  std::size_t pick(std::size_t count) { return static_cast<std::size_t>(rng_() % count); }
  std::mt19937 rng_;
};

// Random plain decimal numbers as files hold them (a sign, up to 20 digits
// around a point, an exponent), among them exact ties between two floats or
// two doubles and numbers a digit above or below such a tie.
class RandomDecimals {
public:
  explicit RandomDecimals(unsigned seed = 20261221) : rng_(seed) {}
  std::string next();

private:
  std::string tie();
  std::size_t pick(std::size_t count) { return static_cast<std::size_t>(rng_() % count); }
  std::mt19937_64 rng_;
};

// Reals chosen for printing: ties, carries, exponents of every width,
// infinities and NaNs.
std::vector<double> trickyReals();
// Three values per round: a bit pattern, a coordinate-like value and a
// short binary fraction; always the same sequence.
std::vector<double> randomReals(int rounds);
// Reals at the edges of the printed roundings, eight per round: a short
// decimal (1.5, 0.125, 2.5e-3: ties at the printed digit or near them) and
// its two neighbours, a power of ten and the double below it, a value that
// rounds up to the next power of ten at six or twelve places, and a random
// float and a random subnormal.
std::vector<double> roundingReals(int rounds);
// Integers for "%d" and "%8d", and 64-bit ones for "%lld": chosen values,
// then `randomCount` random ones of every magnitude.
std::vector<int> integers(int randomCount);
std::vector<long long> wideIntegers(int randomCount);

// How much of the random sequences the recorded tables hold.
constexpr int kRecordedRandomTexts = 4000;
constexpr int kRecordedRandomRealRounds = 1000;
constexpr int kRecordedRoundingRealRounds = 500;
constexpr int kRecordedRandomDecimals = 3000;

// How many of the random samples the live comparisons run: fewer under the
// sanitizers, which make the conversions many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLiveSampleDivisor = 20;
#else
constexpr int kLiveSampleDivisor = 1;
#endif
constexpr int kRecordedRandomIntegers = 3000;

}  // namespace samples
