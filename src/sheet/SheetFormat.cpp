#include "sheet/SheetFormat.h"

#include "model/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <limits>
#include <vector>

namespace {

struct Conversion {
    bool left = false; // "-": the field is padded on the right
    std::size_t width = 0;
    int precision = -1; // none given
    wchar_t letter = 0;
};

// Reads "[-][width][.precision][l]letter" after a '%' (no precision for an integer); p is
// left after the letter. False for anything else, with p where the reading stopped.
bool ReadConversion(const wchar_t*& p, Conversion& c) {
    while (*p == L'-') {
        c.left = true;
        ++p;
    }
    for (; *p >= L'0' && *p <= L'9'; ++p)
        c.width = std::min<std::size_t>(c.width * 10 + static_cast<std::size_t>(*p - L'0'),
                                        std::numeric_limits<int>::max());
    if (*p == L'.') {
        c.precision = 0;
        for (++p; *p >= L'0' && *p <= L'9'; ++p)
            c.precision = std::min(c.precision * 10 + (*p - L'0'), std::numeric_limits<int>::max());
    }
    if (*p == L'l')
        ++p;
    c.letter = *p;
    const bool integer = c.letter == L'i' || c.letter == L'd';
    if (!(c.letter == L'f' || c.letter == L's' || (integer && c.precision < 0)))
        return false;
    ++p;
    return true;
}

// Writes the pieces of a line into it. Room for the format's own characters and a few fields is
// reserved at once (a line reused for line after line has it already), so that the appends
// neither move the line nor call the allocator.
class CLineWriter {
public:
    CLineWriter(std::wstring& out, std::size_t formatLength) : m_out(out) {
        m_out.reserve(m_out.size() + formatLength + kFieldsRoom);
    }

    void Append(const wchar_t* text, std::size_t length) { m_out.append(text, length); }

    // A field of the conversion's width around the characters [begin, end).
    template <typename Char> void Field(const Conversion& c, const Char* begin, const Char* end) {
        const std::size_t length = static_cast<std::size_t>(end - begin);
        const std::size_t padding = c.width > length ? c.width - length : 0;
        if (!c.left && padding > 0)
            m_out.append(padding, L' ');
        for (const Char* q = begin; q != end; ++q)
            m_out.push_back(static_cast<wchar_t>(*q));
        if (c.left && padding > 0)
            m_out.append(padding, L' ');
    }

private:
    static constexpr std::size_t kFieldsRoom = 64;

    std::wstring& m_out;
};

// Fixed notation with the conversion's precision (6 when none is given), as printf writes it:
// the sign of a negative value (also of -0 and of what rounds to zero), the digits, the point
// and the decimals.
void AppendFixed(CLineWriter& out, const Conversion& c, double value) {
    const int precision = c.precision < 0 ? 6 : c.precision;
    char text[kDecimalDigitsRoom];
    if (const char* end = WriteFixedDigits(text, value, precision)) {
        out.Field(c, text, end);
        return;
    }
    // Infinities, NaNs, huge values and long decimals. Up to 309 integer digits, the sign,
    // the point and the decimals.
    char small[400];
    if (precision <= 64) {
        const std::to_chars_result r =
            std::to_chars(small, small + sizeof small, value, std::chars_format::fixed, precision);
        out.Field(c, small, r.ptr);
        return;
    }
    std::vector<char> large(static_cast<std::size_t>(precision) + 336);
    const std::to_chars_result r = std::to_chars(large.data(), large.data() + large.size(), value,
                                                 std::chars_format::fixed, precision);
    out.Field(c, large.data(), r.ptr);
}

void AppendInteger(CLineWriter& out, const Conversion& c, int value) {
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    out.Field(c, digits, r.ptr);
}

// Wide text; a precision gives the most characters printed.
void AppendText(CLineWriter& out, const Conversion& c, const wchar_t* text) {
    std::size_t length = std::char_traits<wchar_t>::length(text);
    if (c.precision >= 0)
        length = std::min(length, static_cast<std::size_t>(c.precision));
    out.Field(c, text, text + length);
}

} // namespace

namespace sheet_format_detail {

void AppendFormatted(std::wstring& line, const wchar_t* format, const Argument* args,
                     std::size_t count) {
    const std::size_t formatLength = std::wcslen(format);
    const wchar_t* const formatEnd = format + formatLength;
    CLineWriter out(line, formatLength);
    std::size_t next = 0;
    const Argument none;
    for (const wchar_t* p = format; p != formatEnd;) {
        // The literal text up to the next conversion, found by the C library's search.
        const wchar_t* percent = std::wcschr(p, L'%');
        const wchar_t* literalEnd = percent != nullptr ? percent : formatEnd;
        out.Append(p, static_cast<std::size_t>(literalEnd - p));
        p = literalEnd;
        if (p == formatEnd)
            break;
        const wchar_t* start = p++;
        if (*p == L'%') {
            out.Append(p++, 1);
            continue;
        }
        Conversion c;
        if (!ReadConversion(p, c)) {
            out.Append(start, static_cast<std::size_t>(p - start));
            continue;
        }
        const Argument& a = next < count ? args[next] : none;
        ++next;
        switch (c.letter) {
        case L'f':
            AppendFixed(out, c, a.number);
            break;
        case L's':
            AppendText(out, c, a.text);
            break;
        default:
            AppendInteger(out, c, a.integer);
            break;
        }
    }
}

} // namespace sheet_format_detail
