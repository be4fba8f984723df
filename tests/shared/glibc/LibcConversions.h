// The C library's sscanf and snprintf run the way the conversion tables
// record them. Built only where the C library is glibc, the platform whose
// results the tables hold.
#pragma once

#include <string>

#include "tests/support/ConversionTables.h"

namespace libc {

// One conversion by sscanf on `rest` (the text that the conversions before
// it left; it holds no NUL byte), with "%n" appended to learn how much it
// took. This is the C library's result, unchanged.
scansteps::Outcome sscanfStep(const scansteps::Conversion& conversion, const std::string& rest);

// The C library's conversions, except where the scanner differs on purpose:
// a "%d" of a number outside 32 bits fails (sscanf wraps it), and the
// exponents of "%e" and "%E" have at least three digits.
tables::Conversions conversions();

}  // namespace libc
