// Doubles written as decimal text exactly as the C library's printf writes them in the C locale
// ("%.*f" and "%.*g"), computed with integer arithmetic on the binary value: correctly rounded,
// halves to even, a negative zero with its sign. These cover the values a sheet, a panel and a
// table show (a fixed number of decimals, up to 19 significant digits) in a few dozen
// instructions; the callers hand every other value (infinities, NaNs, huge and tiny values) to
// std::to_chars, which writes the same characters more slowly.
#pragma once

#include <cstdint>

// |value| x 10^precision rounded to an integer, halves to even, computed exactly on the binary
// value: the digits printf prints. False when the value is not finite, the precision is not
// within 0 to 19 or the result does not fit in 64 bits.
bool ScaledMagnitude(double value, int precision, std::uint64_t& scaled);

// Room for the longest text of the two writers below: a sign, 20 integer digits, the point and
// 19 decimals.
constexpr int kDecimalDigitsRoom = 48;

// "%.*f": writes the text at out and returns its end; nullptr (nothing written that counts)
// when ScaledMagnitude cannot take the value at this precision.
char* WriteFixedDigits(char* out, double value, int precision);

// "%.*g" (a precision of 0 counts as 1): writes the text at out and returns its end; nullptr
// when printf would write the value with an exponent (a magnitude below 10^-4 or, rounded, at
// least 10^precision), when the value is not finite or the precision is above 17.
char* WriteGeneralDigits(char* out, double value, int precision);
