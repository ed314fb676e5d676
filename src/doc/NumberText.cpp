#include "doc/NumberText.h"

#include "model/ClassicLocale.h"
#include "model/DecimalDigits.h"
#include "model/DecimalInteger.h"
#include "model/WideSpace.h"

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

// Adds the digits at pos to the integer n, advancing pos and counting them.
void ReadDigits(const std::wstring& text, size_t& pos, std::uint64_t& n, int& count) {
    for (; pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9'; ++pos, ++count)
        n = n * 10 + static_cast<std::uint64_t>(text[pos] - L'0');
}

// A decimal of at most 19 digits and at most 22 decimals, without an exponent, whose digits
// make an integer up to 2^53, is that integer and a power of ten that a double both hold
// exactly: one division, correctly rounded, gives the double the text names (as the C library
// reads it). Reads such a number at start (an optional sign, digits with an optional point);
// false for any other text, which is left to the full conversion.
bool ReadShortDecimal(const std::wstring& text, size_t start, double& value) {
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMostDigits = 19; // no overflow of 64 bits
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    size_t pos = start;
    bool negative = false;
    if (IsSign(text, pos))
        negative = text[pos++] == L'-';
    std::uint64_t digits = 0;
    int count = 0;
    ReadDigits(text, pos, digits, count);
    int decimals = 0;
    if (pos < text.size() && text[pos] == L'.') {
        const int whole = count;
        ReadDigits(text, ++pos, digits, count);
        decimals = count - whole;
    }
    const bool exponent = pos < text.size() && (text[pos] == L'e' || text[pos] == L'E');
    if (count == 0 || count > kMostDigits || digits > kExact || exponent ||
        decimals >= static_cast<int>(std::size(kPowers)))
        return false;
    const double magnitude = static_cast<double>(digits) / kPowers[decimals];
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
    // Character by character: the text is short, and the room of out is kept.
    out.clear();
    for (const char* c = buffer; c != end; ++c)
        out.push_back(static_cast<wchar_t>(*c));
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

void FormatGeneralInto(std::wstring& out, double value, int precision) {
    WidenInto(out, WriteGeneralDigits, value, std::chars_format::general, precision);
}

std::wstring FormatGeneral(double value, int precision) {
    std::wstring text;
    FormatGeneralInto(text, value, precision);
    return text;
}

std::wstring FormatInteger(int value) {
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    return std::wstring(digits, r.ptr);
}
