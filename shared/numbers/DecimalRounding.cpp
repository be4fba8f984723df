#include "shared/numbers/DecimalRounding.h"

#include <array>
#include <cstring>

#include "shared/bits/Bytes16.h"

namespace decimalrounding {
namespace {

__extension__ typedef unsigned __int128 Uint128;

// 5^0 to 5^55, the powers of five below 2^128.
constexpr int kMaxPowerOfFive = 55;
constexpr std::array<Uint128, kMaxPowerOfFive + 1> powersOfFive() {
  std::array<Uint128, kMaxPowerOfFive + 1> powers{};
  Uint128 power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 5;
  }
  return powers;
}
constexpr std::array<Uint128, kMaxPowerOfFive + 1> kPowersOfFive = powersOfFive();

constexpr int bitWidth(Uint128 value) {
  int width = 0;
  for (; value != 0; value >>= 1) ++width;
  return width;
}

constexpr std::array<int, kMaxPowerOfFive + 1> bitWidthsOfPowersOfFive() {
  std::array<int, kMaxPowerOfFive + 1> widths{};
  for (std::size_t power = 0; power < widths.size(); ++power) {
    widths[power] = bitWidth(kPowersOfFive[power]);
  }
  return widths;
}
constexpr std::array<int, kMaxPowerOfFive + 1> kBitWidthsOfPowersOfFive =
    bitWidthsOfPowersOfFive();

constexpr std::array<std::uint64_t, 20> powersOfTen() {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}
constexpr std::array<std::uint64_t, 20> kPowersOfTen = powersOfTen();

// Where the dropped part of a rounded value lies, measured in units of the
// last kept digit.
enum class Rest { zero, belowHalf, half, aboveHalf };

Rest restOf(Uint128 remainder, Uint128 unit) {
  // remainder < unit <= 2^127, so the doubled remainder does not overflow.
  const Uint128 twice = remainder << 1;
  if (remainder == 0) return Rest::zero;
  return twice < unit ? Rest::belowHalf : twice == unit ? Rest::half : Rest::aboveHalf;
}

// m * 2^binary * 10^decimal (m > 0) split into its integer part `whole` and
// the rest, exactly: m * 5^decimal * 2^(binary + decimal) as a fraction of
// 128-bit integers. False when a term does not fit or `whole` needs more
// than 64 bits.
bool scaled(std::uint64_t m, int binary, int decimal, std::uint64_t& whole, Rest& rest) {
  if (decimal > kMaxPowerOfFive || decimal < -kMaxPowerOfFive) return false;
  const int twos = binary + decimal;
  const auto power = static_cast<std::size_t>(decimal < 0 ? -decimal : decimal);
  const Uint128 five = kPowersOfFive[power];
  const int fiveBits = kBitWidthsOfPowersOfFive[power];
  // Bit widths bound the products: an a-bit times a b-bit number is below
  // 2^(a+b).
  int numeratorBits = 64 - static_cast<int>(bytes16::leadingZeros(m));
  Uint128 numerator = m;
  Uint128 denominator = 1;
  int denominatorBits = 1;
  if (decimal >= 0) {
    numeratorBits += fiveBits;
    if (numeratorBits > 128) return false;
    numerator *= five;
  } else {
    denominator = five;
    denominatorBits = fiveBits;
  }
  if (twos > 0) {
    if (numeratorBits + twos > 128) return false;
    numerator <<= twos;
  }
  if (denominator == 1) {
    // A power-of-two denominator: the quotient is a shift. Past 127 bits
    // the value is below one.
    const int shift = twos < 0 ? -twos : 0;
    if (shift >= 128) {
      const Uint128 half = Uint128{1} << 127;
      whole = 0;
      rest = shift > 128 || numerator < half ? Rest::belowHalf
             : numerator == half            ? Rest::half
                                            : Rest::aboveHalf;
      return true;
    }
    const Uint128 quotient = numerator >> shift;
    if ((quotient >> 64) != 0) return false;
    whole = static_cast<std::uint64_t>(quotient);
    rest = restOf(numerator - (quotient << shift), Uint128{1} << shift);
    return true;
  }
  if (twos < 0) {
    if (denominatorBits - twos > 127) return false;
    denominator <<= -twos;
  }
  const Uint128 quotient = numerator / denominator;
  if ((quotient >> 64) != 0) return false;
  whole = static_cast<std::uint64_t>(quotient);
  rest = restOf(numerator - quotient * denominator, denominator);
  return true;
}

// Drops the last digit of `whole` into the rest.
void dropDigit(std::uint64_t& whole, Rest& rest) {
  const auto digit = static_cast<int>(whole % 10);
  whole /= 10;
  if (digit > 5 || (digit == 5 && rest != Rest::zero)) {
    rest = Rest::aboveHalf;
  } else if (digit == 5) {
    rest = Rest::half;
  } else if (digit > 0 || rest != Rest::zero) {
    rest = Rest::belowHalf;
  }
}

std::uint64_t rounded(std::uint64_t whole, Rest rest) {
  const bool up = rest == Rest::aboveHalf || (rest == Rest::half && (whole & 1) != 0);
  return up ? whole + 1 : whole;
}

// The significand and the binary exponent of a finite double above zero:
// value = m * 2^binary, m > 0.
void decompose(double value, std::uint64_t& m, int& binary) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const auto biased = static_cast<int>(bits >> 52);
  m = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) {
    binary = -1074;
  } else {
    m |= std::uint64_t{1} << 52;
    binary = biased - 1075;
  }
}

// floor(power * log10(2)), exact for |power| <= 2620: 315653 / 2^20 is
// log10(2) to enough places, rounded so the floor never moves.
int floorLog10OfPowerOfTwo(int power) {
  return power >= 0 ? (power * 315653) >> 20 : -((-power * 315653 + (1 << 20) - 1) >> 20);
}

}  // namespace

std::uint64_t powerOfTen(int exponent) { return kPowersOfTen[static_cast<std::size_t>(exponent)]; }

bool scientific(double value, int precision, std::uint64_t& digits, int& exponent) {
  if (precision < 0 || precision > 17) return false;
  if (value == 0) {
    digits = 0;
    exponent = 0;
    return true;
  }
  std::uint64_t m = 0;
  int binary = 0;
  decompose(value, m, binary);
  // value lies in [2^top, 2^(top+1)), so it is at least 10^estimate and
  // below 2 * 10^(estimate+1): scaled by 10^(precision - estimate) its
  // integer part has precision + 1 or precision + 2 digits.
  const int top = binary + 63 - static_cast<int>(bytes16::leadingZeros(m));
  const int estimate = floorLog10OfPowerOfTwo(top);
  std::uint64_t whole = 0;
  Rest rest = Rest::zero;
  if (!scaled(m, binary, precision - estimate, whole, rest)) return false;
  const std::uint64_t limit = powerOfTen(precision + 1);
  exponent = estimate;
  if (whole >= limit) {
    dropDigit(whole, rest);
    ++exponent;
  }
  digits = rounded(whole, rest);
  if (digits == limit) {  // 9.99...95 rounds up to the next power of ten
    digits /= 10;
    ++exponent;
  }
  return true;
}

bool fixed(double value, int precision, std::uint64_t& result) {
  if (precision < 0 || precision > 19) return false;
  if (value == 0) {
    result = 0;
    return true;
  }
  std::uint64_t m = 0;
  int binary = 0;
  decompose(value, m, binary);
  std::uint64_t whole = 0;
  Rest rest = Rest::zero;
  if (!scaled(m, binary, precision, whole, rest) || whole == UINT64_MAX) return false;
  result = rounded(whole, rest);
  return true;
}

}  // namespace decimalrounding
