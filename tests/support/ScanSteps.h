// A scanf format run one conversion at a time, so that each step's success,
// stored value and consumed characters can be compared.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace scansteps {

enum class Kind { d, skipD, lf, skipLf, e, c, skipC, s, space, literal };

struct Conversion {
  Kind kind;
  char literal = 0;
};

// "%d,%*c %lf" -> %d, literal ',', %*c, white space, %lf. A conversion this
// module does not know throws std::invalid_argument.
std::vector<Conversion> parseFormat(std::string_view format);

// What one step did. Its target starts at a sentinel, so a failed step shows
// whether anything was stored.
struct Outcome {
  bool ok = false;
  std::string value;  // the target afterwards, as text; "-" for steps without one
  std::size_t consumed = 0;
  bool operator==(const Outcome& other) const {
    return ok == other.ok && value == other.value && consumed == other.consumed;
  }
};

// "ok 12 2", "failed -77 0". Reals are written as their bits in hexadecimal,
// so signed zeros and NaN payloads count; a "%s" token is written escaped.
std::string textOf(const Outcome& outcome);
inline std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << textOf(outcome);
}

constexpr int kIntSentinel = -77;
constexpr double kDoubleSentinel = -7.25;
constexpr float kFloatSentinel = -7.25f;
constexpr char kCharSentinel = '~';

std::string valueText(int value);
std::string valueText(double value);
std::string valueText(float value);
std::string valueText(char value);

// The scanner run over a whole format as one cursor, step by step up to and
// including the first step that fails.
std::vector<Outcome> ourRun(std::string_view format, std::string_view text);

}  // namespace scansteps
