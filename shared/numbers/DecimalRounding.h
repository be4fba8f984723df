// A double's exact value rounded to a number of decimal places, by integer
// arithmetic: the fast path of the printf conversions.
#pragma once

#include <cstdint>

namespace decimalrounding {

// The digits of a finite double, zero or above, in exponent notation: `digits`
// holds precision + 1 decimal digits (no more, no fewer) and the value is
// digits * 10^(exponent - precision), rounded from the exact binary value to
// the nearest, ties to the even last digit, as printf rounds by default
// (zero: digits 0, exponent 0). False when the exact arithmetic does not fit 128 bits (far exponents and
// subnormals, precisions above 17): the caller converts another way then.
bool scientific(double value, int precision, std::uint64_t& digits, int& exponent);

// A finite double, zero or above, times 10^precision, rounded as scientific()
// rounds: the digits of "%.<precision>f" without the point. False when the
// result or the exact arithmetic does not fit (values beyond about
// 10^19 / 10^precision, precisions above 19).
bool fixed(double value, int precision, std::uint64_t& rounded);

// 10^exponent, for exponents 0 to 19.
std::uint64_t powerOfTen(int exponent);

}  // namespace decimalrounding
