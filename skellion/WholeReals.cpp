#include "skellion/WholeReals.h"

#include <string_view>

const char* wholereals::anyWholeRealEnd(const char* at, const char* end) {
  CScan number(std::string_view(at, static_cast<std::size_t>(end - at)));
  if (!number.skipLf()) return nullptr;
  const char* const stop = at + number.position();
  return stop == end || isCSpace(*stop) ? stop : nullptr;
}
