#include "model/TextCodec.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// Runs iconv over the whole input. An input sequence it cannot convert, or an incomplete one
// at the end, is skipped by `step` bytes and replace(skipped, output) writes what stands in
// its place, in the target encoding. False when the converter does not exist.
template <class Replace>
bool Convert(const char* to, const char* from, const char* input, std::size_t size,
             std::size_t step, Replace replace, std::string& output) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    output.clear();
    char buffer[4096];
    char* in = const_cast<char*>(input);
    std::size_t inLeft = size;
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        int error = errno;
        output.append(buffer, out);
        if (rc != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        // EILSEQ or EINVAL: replace one unit and go on after it.
        std::size_t skip = step < inLeft ? step : inLeft;
        replace(std::string_view(in, skip), output);
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return true;
}

// Bytes in the encoding `from` to wide characters; a byte that starts no valid sequence
// becomes standIn(byte). False when the system has no converter from that encoding.
bool DecodeToWide(const char* from, std::string_view bytes, wchar_t (*standIn)(unsigned char),
                  std::wstring& text) {
    std::string wide;
    const auto replace = [standIn](std::string_view skipped, std::string& output) {
        const wchar_t ch = standIn(static_cast<unsigned char>(skipped[0]));
        output.append(reinterpret_cast<const char*>(&ch), sizeof ch);
    };
    if (!Convert("WCHAR_T", from, bytes.data(), bytes.size(), 1, replace, wide))
        return false;
    text.resize(wide.size() / sizeof(wchar_t));
    std::memcpy(text.data(), wide.data(), text.size() * sizeof(wchar_t));
    return true;
}

wchar_t Replacement(unsigned char) {
    return kReplacement;
}

// Single bytes that the Windows Japanese code page maps to characters of their own and the
// system's CP932 converter does not accept: 0x80 to U+0080, 0xA0 and 0xFD to 0xFF to the
// private-use characters U+F8F0 to U+F8F3. Mapped the same way, a title of an older file
// keeps them through a load, a save and the next load.
wchar_t SystemCodePageSingleByte(unsigned char byte) {
    switch (byte) {
    case 0x80:
        return 0x0080;
    case 0xA0:
        return 0xF8F0;
    case 0xFD:
    case 0xFE:
    case 0xFF:
        return static_cast<wchar_t>(0xF8F1 + (byte - 0xFD));
    default:
        return kReplacement;
    }
}

} // namespace

bool DecodeSystemCodePage(std::string_view bytes, std::wstring& text) {
    return DecodeToWide("CP932", bytes, SystemCodePageSingleByte, text);
}

std::wstring DecodeUtf8(std::string_view bytes) {
    // Like its reverse, the conversion from UTF-8 is built into the C library.
    std::wstring text;
    DecodeToWide("UTF-8", bytes, Replacement, text);
    return text;
}

std::string EncodeUtf8(std::wstring_view text) {
    // Written out here rather than through the C library's converter: every line of standard
    // output passes through, and opening a converter costs more than encoding a whole line.
    std::string utf8(4 * text.size(), '\0');
    char* out = utf8.data();
    for (wchar_t ch : text)
        out = WriteUtf8(out, ch);
    utf8.resize(static_cast<std::size_t>(out - utf8.data()));
    return utf8;
}

char* WriteUtf8Beyond127(char* out, std::uint32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = kReplacement;
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    if (c < 0x800) {
        *bytes++ = static_cast<unsigned char>(0xC0 | (c >> 6));
        *bytes++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *bytes++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        *bytes++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *bytes++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else {
        *bytes++ = static_cast<unsigned char>(0xF0 | (c >> 18));
        *bytes++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        *bytes++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *bytes++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
    return reinterpret_cast<char*>(bytes);
}

std::wstring DecodeUtf16(const std::vector<std::uint16_t>& units) {
    std::wstring text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        text.push_back(static_cast<wchar_t>(u));
    }
    return text;
}

std::vector<std::uint16_t> EncodeUtf16(std::wstring_view text) {
    std::vector<std::uint16_t> units;
    units.reserve(text.size());
    for (wchar_t ch : text) {
        auto u = static_cast<std::uint32_t>(ch);
        if (u > 0x10FFFF) {
            units.push_back(kReplacement);
        } else if (u >= 0x10000) {
            u -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (u >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (u & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(u));
        }
    }
    return units;
}
