#include "tests/shared/glibc/LibcConversions.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/Escaped.h"

namespace libc {
namespace {

using scansteps::Kind;
using scansteps::Outcome;

// True when the number "%d" would read from `text` fits 32 bits.
bool fitsInt(const std::string& text) {
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0 && value >= INT_MIN && value <= INT_MAX;
}

Outcome expectedStep(const scansteps::Conversion& conversion, const std::string& rest) {
  Outcome outcome = sscanfStep(conversion, rest);
  const bool integer = conversion.kind == Kind::d || conversion.kind == Kind::skipD;
  if (integer && outcome.ok && !fitsInt(rest)) {
    outcome = {false,
               conversion.kind == Kind::d ? scansteps::valueText(scansteps::kIntSentinel) : "-", 0};
  }
  return outcome;
}

std::vector<Outcome> run(std::string_view format, const std::string& text) {
  std::vector<Outcome> steps;
  std::size_t at = 0;
  for (const scansteps::Conversion& conversion : scansteps::parseFormat(format)) {
    steps.push_back(expectedStep(conversion, text.substr(at)));
    if (!steps.back().ok) break;
    at += steps.back().consumed;
  }
  return steps;
}

bool endOfInput(const std::string& text) {
  int value = 0;
  return std::sscanf(text.c_str(), "%d", &value) == EOF;
}

// snprintf with one conversion. Where it writes a two-digit exponent the
// expected text has three, in a field of the same width.
std::string real(const tables::RealConversion& conversion, double value) {
  char text[512];
  std::snprintf(text, sizeof text, conversion.format, value);
  std::string body = text;
  body.erase(0, body.find_first_not_of(' '));
  const std::size_t letter = body.find_first_of("eE");
  if (letter != std::string::npos && body.size() - letter == 4) body.insert(letter + 2, "0");
  const auto width = static_cast<std::size_t>(conversion.width);
  if (body.size() < width) body.insert(0, width - body.size(), ' ');
  return body;
}

std::string integer(const tables::IntegerConversion& conversion, long long value) {
  char text[64];
  if (std::string(conversion.format) == "%lld") {
    std::snprintf(text, sizeof text, "%lld", value);
  } else {
    std::snprintf(text, sizeof text, conversion.format, static_cast<int>(value));
  }
  return text;
}

}  // namespace

Outcome sscanfStep(const scansteps::Conversion& conversion, const std::string& rest) {
  Outcome outcome;
  outcome.value = "-";
  const char* text = rest.c_str();
  int consumed = -1;
  switch (conversion.kind) {
    case Kind::d: {
      int value = scansteps::kIntSentinel;
      std::sscanf(text, "%d%n", &value, &consumed);
      outcome.value = scansteps::valueText(value);
      break;
    }
    case Kind::skipD:
      std::sscanf(text, "%*d%n", &consumed);
      break;
    case Kind::lf: {
      double value = scansteps::kDoubleSentinel;
      std::sscanf(text, "%lf%n", &value, &consumed);
      outcome.value = scansteps::valueText(value);
      break;
    }
    case Kind::skipLf:
      // "%*lf" as "%*f": a skipped real reads the same characters whatever
      // its size, and the compiler's format check refuses the "l" there.
      std::sscanf(text, "%*f%n", &consumed);
      break;
    case Kind::e: {
      float value = scansteps::kFloatSentinel;
      std::sscanf(text, "%e%n", &value, &consumed);
      outcome.value = scansteps::valueText(value);
      break;
    }
    case Kind::c: {
      char value = scansteps::kCharSentinel;
      std::sscanf(text, "%c%n", &value, &consumed);
      outcome.value = scansteps::valueText(value);
      break;
    }
    case Kind::skipC:
      std::sscanf(text, "%*c%n", &consumed);
      break;
    case Kind::s: {
      std::vector<char> token(rest.size() + 2, '\0');
      token[0] = scansteps::kCharSentinel;
      std::sscanf(text, "%s%n", token.data(), &consumed);
      outcome.value = escaping::escaped(token.data());
      break;
    }
    case Kind::space:
      std::sscanf(text, " %n", &consumed);
      break;
    case Kind::literal: {
      const char format[] = {conversion.literal, '%', 'n', '\0'};
      std::sscanf(text, format, &consumed);
      break;
    }
  }
  outcome.ok = consumed >= 0;
  outcome.consumed = outcome.ok ? static_cast<std::size_t>(consumed) : 0;
  return outcome;
}

tables::Conversions conversions() { return {run, endOfInput, real, integer}; }

}  // namespace libc
