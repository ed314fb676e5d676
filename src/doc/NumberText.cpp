#include "doc/NumberText.h"

#include "model/ClassicLocale.h"
#include "model/DecimalDigits.h"
#include "model/DecimalInteger.h"
#include "model/WideSpace.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

bool IsDigit(const std::wstring& text, size_t pos) {
    return pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9';
}

bool IsSign(const std::wstring& text, size_t pos) {
    return pos < text.size() && (text[pos] == L'+' || text[pos] == L'-');
}

size_t SkipBlanks(const std::wstring& text) {
    size_t pos = 0;
    while (pos < text.size() && IsWideSpace(text[pos]))
        ++pos;
    return pos;
}

size_t SkipDigits(const std::wstring& text, size_t pos) {
    while (IsDigit(text, pos))
        ++pos;
    return pos;
}

// A decimal of at most 15 significant digits and at most 22 decimals, without an exponent, is
// an integer below 2^53 divided by a power of ten that a double holds exactly: one division,
// correctly rounded, gives the double the text names (as the C library reads it). Reads such a
// number at start (an optional sign, digits with an optional point); false for any other text,
// which is left to the full conversion.
bool ReadShortDecimal(const std::wstring& text, size_t start, double& value) {
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMostDigits = 15;
    size_t pos = start;
    const bool negative = IsSign(text, pos) && text[pos] == L'-';
    if (IsSign(text, pos))
        ++pos;
    std::uint64_t mantissa = 0;
    int read = 0;      // every digit
    int digits = 0;    // the significant ones: from the first non-zero digit
    int decimals = -1; // digits after the point; -1 before the point
    for (; pos < text.size(); ++pos) {
        const wchar_t ch = text[pos];
        if (ch == L'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (ch < L'0' || ch > L'9')
            break;
        ++read;
        if (decimals >= 0)
            ++decimals;
        if (mantissa != 0 || ch != L'0')
            ++digits;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - L'0');
        if (digits > kMostDigits)
            return false;
    }
    const bool exponent = pos < text.size() && (text[pos] == L'e' || text[pos] == L'E');
    if (read == 0 || exponent || decimals >= static_cast<int>(std::size(kPowers)))
        return false;
    const double magnitude = static_cast<double>(mantissa) / kPowers[decimals < 0 ? 0 : decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Replaces out with the text of a fast writer of DecimalDigits, or of the standard library's
// conversion for the values it leaves (the same characters).
template <typename Fast>
void WidenInto(std::wstring& out, Fast fast, double value, std::chars_format format,
               int precision) {
    char buffer[400]; // "%.*f" of the largest double with a few decimals fits
    char* end = fast(buffer, value, precision);
    if (end == nullptr)
        end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
    wchar_t wide[sizeof buffer];
    std::copy(buffer, end, wide);
    out.assign(wide, static_cast<std::size_t>(end - buffer));
}

} // namespace

bool ScanDecimal(const std::wstring& text, double& value) {
    size_t start = SkipBlanks(text);
    if (ReadShortDecimal(text, start, value))
        return true;
    size_t pos = start;
    if (IsSign(text, pos))
        ++pos;
    size_t end = SkipDigits(text, pos);
    size_t digits = end - pos;
    if (end < text.size() && text[end] == L'.') {
        size_t fractionEnd = SkipDigits(text, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    if (digits == 0)
        return false;
    if (end < text.size() && (text[end] == L'e' || text[end] == L'E')) {
        size_t exp = end + 1;
        if (IsSign(text, exp))
            ++exp;
        if (IsDigit(text, exp))
            end = SkipDigits(text, exp);
    }
    // Everything from start to end is ASCII now. The standard library's conversion, correctly
    // rounded as the C library's and several times as fast, takes no '+'; a value beyond the
    // range of a double goes to the C library, so that overflow gives an infinity and underflow
    // zero as with the standard conversions.
    std::string ascii(text.begin() + start, text.begin() + end);
    const char* first = ascii.data() + (ascii[0] == '+' ? 1 : 0);
    if (std::from_chars(first, ascii.data() + ascii.size(), value).ec != std::errc())
        value = strtod_l(ascii.c_str(), nullptr, ClassicLocale());
    return true;
}

double ReadNumber(const std::wstring& text) {
    double value = 0.0;
    ScanDecimal(text, value);
    return value;
}

int ReadInteger(const std::wstring& text) {
    size_t pos = SkipBlanks(text);
    return ScanDecimalInteger(std::wstring_view(text), pos).value;
}

void FormatFixedInto(std::wstring& out, double value, int decimals) {
    WidenInto(out, WriteFixedDigits, value, std::chars_format::fixed, decimals);
}

std::wstring FormatFixed(double value, int decimals) {
    std::wstring text;
    FormatFixedInto(text, value, decimals);
    return text;
}

std::wstring FormatGeneral(double value, int precision) {
    std::wstring text;
    WidenInto(text, WriteGeneralDigits, value, std::chars_format::general, precision);
    return text;
}

std::wstring FormatInteger(int value) {
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    return std::wstring(digits, r.ptr);
}
