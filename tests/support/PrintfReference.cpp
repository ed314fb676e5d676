/*
 * Formats through the C library's vswprintf into a fixed buffer, narrows wide text to ASCII for
 * messages, and builds the list of doubles the formatting tests compare on. The list starts with
 * fixed values and then takes draws from one seeded 64-bit Mersenne Twister in a fixed order, so
 * every run yields the same values in the same order.
 */
#include "PrintfReference.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <limits>
#include <random>

std::wstring Printf(const wchar_t* format, ...) {
    wchar_t buffer[2048];
    va_list args;
    va_start(args, format);
    // The size is counted in wide characters, not bytes; when the text with its terminator would
    // not fit in 2048, vswprintf returns a negative count, so over-long output becomes "<error>"
    // instead of cut-off text.
    const int n = std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
    va_end(args);
    return n < 0 ? L"<error>" : std::wstring(buffer, static_cast<std::size_t>(n));
}

std::string Ascii(const std::wstring& text) {
    std::string out;
    for (wchar_t w : text)
        out += w < 0x80 ? static_cast<char>(w) : '?';
    return out;
}

namespace {

// memcpy takes the 64 bits as a double without breaking aliasing rules, so any pattern, including
// NaN payloads and subnormals, arrives unchanged.
double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

std::vector<double> PrintfBoundaryValues() {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0,
                                  -0.0,
                                  inf,
                                  -inf,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN(),
                                  FromBits(0x7FF0000000000001), // signalling NaN
                                  FromBits(0xFFF8000000000123),
                                  DBL_MAX,
                                  -DBL_MAX,
                                  DBL_MIN,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  1e300,
                                  -1e300,
                                  1e-300,
                                  9007199254740992.0,
                                  9007199254740993.0,
                                  1e22,
                                  1e23,
                                  0.1,
                                  2.0 / 3.0,
                                  -2.0 / 3.0,
                                  21.0,
                                  0.0050800};
    // Every random group below draws from this one engine, so adding or reordering draws shifts
    // all later values.
    std::mt19937_64 engine(20261210);
    for (int i = 0; i < 1500; ++i)
        values.push_back(FromBits(engine()));
    std::uniform_real_distribution<double> engineering(-2000.0, 2000.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 1500; ++i)
        values.push_back(engineering(engine));
    for (int i = 0; i < 500; ++i)
        values.push_back(unit(engine) * std::pow(10.0, static_cast<int>(engine() % 40) - 20));
    // Decimal halves of each precision: their nearest double and its neighbours.
    std::uniform_int_distribution<int> whole(-100000, 100000);
    for (int precision = 0; precision <= 8; ++precision) {
        const double scale = std::pow(10.0, precision);
        for (int i = 0; i < 60; ++i) {
            // With 123 drawn at precision 2: 123.5 / 100 = 1.235, a decimal half that no double
            // holds exactly.
            const double tie = (whole(engine) + 0.5) / scale;
            values.push_back(tie);
            values.push_back(std::nextafter(tie, inf));
            values.push_back(std::nextafter(tie, -inf));
        }
    }
    // Powers of ten and the values just below them that round up to the next power at some
    // number of significant digits (9.5, 99.995, 0.00099999995, ...): where "%g" changes its
    // exponent and its style.
    for (int exponent = -7; exponent <= 20; ++exponent) {
        const double power = std::pow(10.0, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, inf));
        values.push_back(std::nextafter(power, 0.0));
        for (int digits = 1; digits <= 17; ++digits) {
            // For power 100 and digits 2: 100 * (1 - 0.005) = 99.5, halfway between 99 and 100.
            const double below = power * (1 - 0.5 * std::pow(10.0, -digits));
            values.push_back(below);
            values.push_back(std::nextafter(below, inf));
            // Negated, so the rounding of negative values is covered too.
            values.push_back(-std::nextafter(below, 0.0));
        }
    }
    // Exact binary ties (0.5, 0.125, 2.5, ...), which round to the even digit.
    for (int exponent = 1; exponent <= 12; ++exponent)
        for (int odd = 1; odd < 80; odd += 2) {
            // ldexp(odd, -exponent) is odd / 2^exponent, e.g. 3 and 2 give 0.75, exact in binary,
            // so decimal rounding meets a true tie.
            values.push_back(std::ldexp(odd, -exponent));
            values.push_back(-std::ldexp(odd, -exponent));
        }
    return values;
}
