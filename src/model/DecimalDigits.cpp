#include "model/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// An unsigned integer of 128 bits (a GCC and Clang extension), for exact products of the
// significand of a double and a power of ten.
__extension__ using Uint128 = unsigned __int128;

constexpr int kMaxScaledPrecision = 19;
constexpr int kMaxGeneralPrecision = 17;

constexpr std::uint64_t kPowersOfTen[kMaxScaledPrecision + 1] = {1,
                                                                 10,
                                                                 100,
                                                                 1000,
                                                                 10000,
                                                                 100000,
                                                                 1000000,
                                                                 10000000,
                                                                 100000000,
                                                                 1000000000,
                                                                 10000000000,
                                                                 100000000000,
                                                                 1000000000000,
                                                                 10000000000000,
                                                                 100000000000000,
                                                                 1000000000000000,
                                                                 10000000000000000,
                                                                 100000000000000000,
                                                                 1000000000000000000,
                                                                 10000000000000000000u};

// The scaled magnitude with `decimals` decimals: integer part, and the point with the decimals
// when there are any.
char* WriteScaled(char* out, std::uint64_t scaled, int decimals) {
    const std::uint64_t unit = kPowersOfTen[decimals];
    constexpr int kMostIntegerDigits = 20; // of a 64-bit integer
    out = std::to_chars(out, out + kMostIntegerDigits, scaled / unit).ptr;
    if (decimals > 0) {
        *out++ = '.';
        std::uint64_t rest = scaled % unit;
        for (char* d = out + decimals; d != out; rest /= 10)
            *--d = static_cast<char>('0' + rest % 10);
        out += decimals;
    }
    return out;
}

} // namespace

bool ScaledMagnitude(double value, int precision, std::uint64_t& scaled) {
    if (precision < 0 || precision > kMaxScaledPrecision)
        return false;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    if (biased == 0x7FF)
        return false;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int e = (biased == 0 ? 1 : biased) - 1075;
    // Below 2^53 x 10^19 < 2^117.
    const Uint128 product = static_cast<Uint128>(m) * kPowersOfTen[precision];
    Uint128 q;
    if (e >= 0) {
        if (e >= 64 || product >> (64 - e) != 0)
            return false;
        q = product << e;
    } else if (-e >= 128) {
        q = 0; // below 2^117 / 2^128: less than half a unit
    } else {
        const int k = -e;
        q = product >> k;
        const Uint128 rest = product - (q << k);
        const Uint128 half = Uint128{1} << (k - 1);
        if (rest > half || (rest == half && (q & 1) != 0))
            ++q;
    }
    if (q >> 64 != 0)
        return false;
    scaled = static_cast<std::uint64_t>(q);
    return true;
}

char* WriteFixedDigits(char* out, double value, int precision) {
    std::uint64_t scaled;
    if (!ScaledMagnitude(value, precision, scaled))
        return nullptr;
    if (std::signbit(value))
        *out++ = '-';
    return WriteScaled(out, scaled, precision);
}

char* WriteGeneralDigits(char* out, double value, int precision) {
    const int p = precision == 0 ? 1 : precision;
    if (p < 0 || p > kMaxGeneralPrecision || !std::isfinite(value))
        return nullptr;
    if (std::signbit(value))
        *out++ = '-';
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    // The decimal exponent x of the value rounded to p significant digits. The binary exponent
    // n = floor(log2 |value|) gives floor(log10 |value|) or one less: 78913 / 2^18 is log10 2
    // rounded down, and n x 78913 >> 18 is floor(n log10 2) for every n from -64 up, where no
    // multiple of log10 2 comes within 10^-4 of an integer (a smaller value is far below 10^-4,
    // written with an exponent whatever the estimate). A value that rounds up to the next power
    // of ten takes one more.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    if (biased == 0)
        return nullptr; // subnormal: far below 10^-4
    int x = ((biased - 1023) * 78913) >> 18;
    std::uint64_t scaled = 0;
    for (;;) {
        if (x >= p || !ScaledMagnitude(value, p - 1 - x, scaled))
            return nullptr;
        if (scaled < kPowersOfTen[p])
            break;
        ++x;
    }
    if (x < -4)
        return nullptr;
    // The p digits with the decimals of the fixed style, trailing zeros of the decimals cut.
    int decimals = p - 1 - x;
    while (decimals >= 4 && scaled % 10000 == 0) {
        scaled /= 10000;
        decimals -= 4;
    }
    while (decimals > 0 && scaled % 10 == 0) {
        scaled /= 10;
        --decimals;
    }
    return WriteScaled(out, scaled, decimals);
}
