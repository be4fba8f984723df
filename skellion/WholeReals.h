// The tokens of a text that "%lf" reads whole, found 64 characters at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shared/bits/ByteMasks.h"
#include "shared/numbers/CScan.h"

namespace wholereals {

// White space, digits, points and signs among the 64 characters from a place
// in a text, as bits: bit i for the character i places on. Places past the
// end of the text count as white space.
struct CharBits {
  std::uint64_t space = 0;
  std::uint64_t digits = 0;
  std::uint64_t points = 0;
  std::uint64_t signs = 0;
};

// CharBits of the 16 characters at `at`, read at once.
inline CharBits charBits16(const char* at) {
  namespace bm = bytemasks;
  const bytes16::Block chars = bm::load(at);
  CharBits bits;
  bits.space = bm::bits(bytes16::bitOr(bm::equal(chars, ' '), bm::within(chars, '\t', '\r')));
  bits.digits = bm::bits(bm::digits(chars));
  bits.points = bm::bits(bm::equal(chars, '.'));
  bits.signs = bm::bits(bytes16::bitOr(bm::equal(chars, '-'), bm::equal(chars, '+')));
  return bits;
}

// CharBits of the 64 characters at `at` in the text [begin, end), of which
// only the text is read: when fewer than 64 are left, the 64 that end the
// text (their bits moved down), or, in a shorter text, a copy padded with
// zeros.
inline CharBits charBits64(const char* at, const char* begin, const char* end) {
  const auto left = static_cast<std::size_t>(end - at);
  const char* chars = at;
  unsigned before = 0;  // characters read before `at`
  char copy[64];
  if (left < 64) {
    if (end - begin >= 64) {
      chars = end - 64;
      before = static_cast<unsigned>(64 - left);
    } else {
      std::memset(copy, 0, sizeof copy);
      std::memcpy(copy, at, left);
      chars = copy;
    }
  }
  CharBits bits;
  for (unsigned block = 0; block < 64; block += 16) {
    const CharBits part = charBits16(chars + block);
    bits.space |= part.space << block;
    bits.digits |= part.digits << block;
    bits.points |= part.points << block;
    bits.signs |= part.signs << block;
  }
  if (left < 64) {
    bits.space = bits.space >> before | ~std::uint64_t{0} << left;
    bits.digits >>= before;
    bits.points >>= before;
    bits.signs >>= before;
  }
  return bits;
}

// Whether the token of `length` characters at `token` (less than 64), whose
// digits and points are the low bits of `digits` and `points`, has the shape
// most numbers have: an optional sign, decimal digits (at least one) with at
// most one point among them, an optional exponent (e or E, an optional sign,
// any digits). "%lf" reads such a token whole.
inline bool plainReal(const char* token, unsigned length, std::uint64_t digits,
                      std::uint64_t points) {
  const std::uint64_t inToken = (std::uint64_t{1} << length) - 1;
  const char first = token[0];
  if ((digits & 1U) == 0 && (points & 1U) == 0 && first != '-' && first != '+') return false;
  // After the first character, what is no digit ends the mantissa unless it
  // is its one point.
  const std::uint64_t others = ~digits & inToken & ~std::uint64_t{1};
  const std::uint64_t tokenPoints = points & inToken;
  if ((others & ~points) == 0) {
    return (digits & inToken) != 0 && (tokenPoints & (tokenPoints - 1)) == 0;
  }
  // The exponent: its letter after the mantissa, an optional sign, digits up
  // to the end.
  const auto mantissa = static_cast<unsigned>(bytes16::trailingZeros(others & ~points));
  const std::uint64_t inMantissa = (std::uint64_t{1} << mantissa) - 1;
  const std::uint64_t mantissaPoints = points & inMantissa;
  if ((digits & inMantissa) == 0 || (mantissaPoints & (mantissaPoints - 1)) != 0 ||
      (token[mantissa] | 0x20) != 'e') {
    return false;
  }
  unsigned digitsFrom = mantissa + 1;
  if (digitsFrom < length && (token[digitsFrom] == '-' || token[digitsFrom] == '+')) ++digitsFrom;
  const std::uint64_t inExponent = inToken & ~((std::uint64_t{1} << digitsFrom) - 1);
  return (digits & inExponent) == inExponent;
}

// Whether each of the tokens that start at `starts` and end at `ends` (the
// white space after them) is a sign, digits (at least one) and at most one
// point: plainReal without an exponent, for many tokens at once. `inTokens`
// holds their characters. Subtracting its start from bits that hold a
// token's end clears the first of them in the token and no bit of another
// token: so the first digit of each token is found (or its end, when it has
// none), and the first point, after which no other may follow.
inline bool plainReals(const CharBits& bits, std::uint64_t starts, std::uint64_t ends,
                       std::uint64_t inTokens) {
  const std::uint64_t others = inTokens & ~(bits.digits | bits.points);
  const std::uint64_t digitsOrEnds = bits.digits | ends;
  const std::uint64_t pointsOrEnds = bits.points | ends;
  const std::uint64_t digitless = digitsOrEnds & ~(digitsOrEnds - starts) & ends;
  const std::uint64_t secondPoints = pointsOrEnds & (pointsOrEnds - starts) & bits.points & inTokens;
  return ((others & ~(bits.signs & starts)) | digitless | secondPoints) == 0;
}

// Where the token at `at` ends when "%lf" reads it whole (the number it reads
// ends at white space or at `end`); null when it reads only part of it, or
// nothing. `at` is where white space ends, before `end`. By CScan::skipLf.
const char* anyWholeRealEnd(const char* at, const char* end);

inline const char* skipSpace(const char* at, const char* end) {
  while (at != end && isCSpace(*at)) ++at;
  return at;
}

// Hands the tokens of the text [at, end) that "%lf" reads whole to `sink`,
// in order, up to the first token that it does not: returns where that token
// starts, or `end`. `at` is where white space ends in the text [begin, end),
// of which only the text is read. Each token [token, stop) goes to
// sink.value(token, stop), or, with the tokens that end within the same 64
// characters, to sink.run(at, starts, stops): bit i of `starts` is set where
// one of them starts, at at + i, and the same bit of `stops` where one stops
// (forEachInRun splits a run).
//
// The tokens are found from the bits of their characters (charBits64): those
// of the shape most numbers have are decided from them (plainReals,
// plainReal), any other by anyWholeRealEnd.
template <typename Sink>
const char* wholeReals(const char* at, const char* begin, const char* end, Sink& sink) {
  while (at != end) {
    const CharBits bits = charBits64(at, begin, end);
    if (bits.space == 0) {
      // A token of 64 characters or more.
      const char* const stop = anyWholeRealEnd(at, end);
      if (stop == nullptr) return at;
      sink.value(at, stop);
      at = stop;
    } else {
      // The tokens that end within the 64 characters: each starts at `at`
      // or after white space and ends at white space. A last token that
      // goes on past them begins the next 64.
      const std::uint64_t allStarts = ~bits.space & (bits.space << 1 | 1U);
      const std::uint64_t ends = bits.space & ~(bits.space << 1);
      const std::uint64_t whole = ~std::uint64_t{0} >> bytes16::leadingZeros(ends);
      const std::uint64_t starts = allStarts & whole;
      const bool plain = plainReals(bits, starts, ends, ~bits.space & whole);
      if (plain) {
        sink.run(at, starts, ends);
      } else {
        for (std::uint64_t first = starts, stops = ends; first != 0;
             first &= first - 1, stops &= stops - 1) {
          const auto from = static_cast<unsigned>(bytes16::trailingZeros(first));
          const auto length = static_cast<unsigned>(bytes16::trailingZeros(stops)) - from;
          const char* const token = at + from;
          if (!plain && !plainReal(token, length, bits.digits >> from, bits.points >> from) &&
              anyWholeRealEnd(token, end) == nullptr) {
            return token;
          }
          sink.value(token, token + length);
        }
      }
      const std::uint64_t later = allStarts & ~whole;
      const auto left = static_cast<std::size_t>(end - at);
      at = later != 0 ? at + bytes16::trailingZeros(later) : left > 64 ? at + 64 : end;
    }
    at = skipSpace(at, end);
  }
  return end;
}

// Calls each(token, stop) for each token of a run that sink.run is given.
template <typename Each>
void forEachInRun(const char* run, std::uint64_t starts, std::uint64_t stops, Each&& each) {
  for (; starts != 0; starts &= starts - 1, stops &= stops - 1) {
    each(run + bytes16::trailingZeros(starts), run + bytes16::trailingZeros(stops));
  }
}

}  // namespace wholereals
