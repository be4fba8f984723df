// The suite's own conversions, run the way the tables record them.
#include <string>
#include <vector>

#include "shared/numbers/CPrint.h"
#include "shared/numbers/CScan.h"
#include "tests/support/ConversionTables.h"

namespace tables {
namespace {

// Both forms of a conversion must give the text: appended to a string that
// already holds text, and written into a buffer of exactly room() characters
// (a write past it is caught by the guard bytes, and by AddressSanitizer in
// that build). Anything else comes back as a text that shows what went wrong.
template <typename Append, typename Place>
std::string bothForms(std::size_t room, Append append, Place place) {
  std::string appended = "<";
  append(appended);
  std::vector<char> buffer(room + 8, '#');
  const std::string placed(buffer.data(), place(buffer.data()));
  const bool guardsIntact = std::string(buffer.data() + room, 8) == "########";
  if (appended == "<" + placed && guardsIntact) return placed;
  return "appended [" + appended + "] placed [" + placed + "]" +
         (guardsIntact ? "" : " past its room");
}

std::string ourReal(const RealConversion& conversion, double value) {
  const int precision = conversion.precision;
  const int width = conversion.width;
  const std::size_t room = cprint::room(precision, width);
  if (conversion.exponent) {
    return bothForms(
        room, [&](std::string& out) { cprint::e(out, value, precision, width, conversion.upper); },
        [&](char* at) { return cprint::e(at, value, precision, width, conversion.upper); });
  }
  return bothForms(
      room, [&](std::string& out) { cprint::f(out, value, precision, width); },
      [&](char* at) { return cprint::f(at, value, precision, width); });
}

std::string ourInteger(const IntegerConversion& conversion, long long value) {
  return bothForms(
      cprint::room(0, conversion.width),
      [&](std::string& out) { cprint::d(out, value, conversion.width); },
      [&](char* at) { return cprint::d(at, value, conversion.width); });
}

}  // namespace

Conversions ours() {
  return {[](std::string_view format, const std::string& text) {
            return scansteps::ourRun(format, text);
          },
          [](const std::string& text) { return CScan(text).onlySpaceLeft(); }, ourReal, ourInteger};
}

}  // namespace tables
