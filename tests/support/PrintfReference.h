// glibc's swprintf in the C locale as the reference of the program's own number formatting,
// and the values to compare on: signed zeros, infinities, NaNs, random bit patterns (huge,
// tiny, subnormal, NaN payloads), random engineering magnitudes, decimal halves of each
// precision and their neighbours, powers of ten and the values that round up to them, and
// exact binary ties.
#pragma once

#include <string>
#include <vector>

// The text of swprintf (at most 2047 characters), "<error>" when it fails.
std::wstring Printf(const wchar_t* format, ...);

// The text with every character outside ASCII as '?', for failure messages.
std::string Ascii(const std::wstring& text);

std::vector<double> PrintfBoundaryValues();
