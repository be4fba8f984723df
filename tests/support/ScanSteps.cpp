#include "tests/support/ScanSteps.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "shared/numbers/CScan.h"
#include "tests/support/Escaped.h"

namespace scansteps {
namespace {

// Fills the text from its last digit backwards, four bits at a time, so leading zeros stay: 10 in
// 8 digits gives 0000000a.
std::string hexDigits(std::uint64_t bits, int digits) {
  static const char kHex[] = "0123456789abcdef";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int at = digits - 1; at >= 0; --at, bits >>= 4) {
    text[static_cast<std::size_t>(at)] = kHex[bits & 15];
  }
  return text;
}

// The same conversion through the scanner at its cursor.
Outcome ourStep(const Conversion& conversion, CScan& scan) {
  Outcome outcome;
  outcome.value = "-";
  const std::size_t before = scan.position();
  switch (conversion.kind) {
    case Kind::d: {
      int value = kIntSentinel;
      outcome.ok = scan.d(value);
      outcome.value = valueText(value);
      break;
    }
    case Kind::skipD:
      outcome.ok = scan.skipD();
      break;
    case Kind::lf: {
      double value = kDoubleSentinel;
      outcome.ok = scan.lf(value);
      outcome.value = valueText(value);
      break;
    }
    case Kind::skipLf:
      outcome.ok = scan.skipLf();
      break;
    case Kind::e: {
      float value = kFloatSentinel;
      outcome.ok = scan.e(value);
      outcome.value = valueText(value);
      break;
    }
    case Kind::c: {
      char value = kCharSentinel;
      outcome.ok = scan.c(value);
      outcome.value = valueText(value);
      break;
    }
    case Kind::skipC:
      outcome.ok = scan.skipC();
      break;
    case Kind::s: {
      // The view starts on the one-character sentinel, a constant that outlives it, so a token
      // left unset differs from an empty one.
      std::string_view token(&kCharSentinel, 1);
      outcome.ok = scan.s(token);
      outcome.value = escaping::escaped(token);
      break;
    }
    case Kind::space:
      scan.space();
      // As in scanf, white space in a format also matches none at all, so this step cannot fail
      // and may consume 0.
      outcome.ok = true;
      break;
    case Kind::literal:
      outcome.ok = scan.literal(conversion.literal);
      break;
  }
  // A failed conversion must not move the cursor: this shows as consumed.
  outcome.consumed = scan.position() - before;
  return outcome;
}

}  // namespace

std::vector<Conversion> parseFormat(std::string_view format) {
  struct Name {
    std::string_view text;
    Kind kind;
  };
  // No name is the start of another, so the order does not matter; a longer name added later must
  // come before any name that begins it.
  static const Name kNames[] = {{"%*d", Kind::skipD}, {"%*c", Kind::skipC}, {"%*lf", Kind::skipLf},
                                {"%lf", Kind::lf},    {"%d", Kind::d},      {"%e", Kind::e},
                                {"%c", Kind::c},      {"%s", Kind::s}};
  std::vector<Conversion> conversions;
  std::size_t at = 0;
  while (at < format.size()) {
    if (isCSpace(format[at])) {
      while (at < format.size() && isCSpace(format[at])) ++at;
      conversions.push_back({Kind::space});
      continue;
    }
    bool named = false;
    for (const Name& name : kNames) {
      if (format.substr(at, name.text.size()) == name.text) {
        conversions.push_back({name.kind});
        at += name.text.size();
        named = true;
        break;
      }
    }
    if (named) continue;
    // Reached only when no name matched, so "%%" and a width such as "%5d" throw too instead of
    // passing as literals.
    if (format[at] == '%') {
      throw std::invalid_argument("conversion not in these tests: " + std::string(format));
    }
    conversions.push_back({Kind::literal, format[at]});
    ++at;
  }
  return conversions;
}

std::string textOf(const Outcome& outcome) {
  return (outcome.ok ? "ok " : "failed ") + outcome.value + " " + std::to_string(outcome.consumed);
}

std::string valueText(int value) { return std::to_string(value); }

// The bits are copied out, not converted, so nothing is lost to rounding: 1.0 gives
// 3ff0000000000000.
std::string valueText(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return hexDigits(bits, 16);
}

std::string valueText(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return hexDigits(bits, 8);
}

// Going through unsigned char gives 0 to 255 whether or not plain char is signed: '\xff' becomes
// 255, not -1.
std::string valueText(char value) {
  return std::to_string(static_cast<int>(static_cast<unsigned char>(value)));
}

std::vector<Outcome> ourRun(std::string_view format, std::string_view text) {
  std::vector<Outcome> steps;
  CScan scan(text);
  for (const Conversion& conversion : parseFormat(format)) {
    steps.push_back(ourStep(conversion, scan));
    if (!steps.back().ok) break;
  }
  return steps;
}

}  // namespace scansteps
