// The end of a run whose input cannot be read.
#pragma once

// Both hand what every live TextWriter holds to its stream, print their
// message with the input's name on standard output and end the program with
// status -15; the C library then flushes and closes every stream, so what
// was written before the failure stays in the output files.

// A read from the input failed (the stream's error indicator, not its end):
// "Failure reading file %s\n".
[[noreturn]] void failReading(const char* inputName);

// The memory for a line of the input, or for a copy of one, cannot be had:
// "Failure reading file %s: a line is too long to hold in memory\n".
[[noreturn]] void failLineTooLong(const char* inputName);

// The input is UTF-16 text (it starts with a UTF-16 byte order mark):
// "Failure reading file %s: the file is UTF-16 text; save it as UTF-8 or
// ANSI text\n".
[[noreturn]] void failUtf16Text(const char* inputName);
