// UTF-8 for standard output and the tables: every Unicode scalar value in its shortest form, and
// U+FFFD for what is none (a surrogate, a value beyond U+10FFFF, a negative wchar_t), so that
// the output is always valid UTF-8.
#include "model/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(EncodeUtf8, EveryLengthAndTheValuesThatAreNoCharacter) {
    const struct {
        std::wstring text;
        std::string utf8;
    } cases[] = {
        {L"", ""},
        {std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
        {L"\x7F\x80", "\x7F\xC2\x80"},
        {L"\x7FF\x800", "\xDF\xBF\xE0\xA0\x80"},
        {L"擁壁　Ｆｏ", "\xE6\x93\x81\xE5\xA3\x81\xE3\x80\x80\xEF\xBC\xA6\xEF\xBD\x8F"},
        {L"\xFFFF\x10000", "\xEF\xBF\xBF\xF0\x90\x80\x80"},
        {L"\x10FFFF", "\xF4\x8F\xBF\xBF"},
        {L"\xD7FF\xD800\xDBFF\xDC00\xDFFF\xE000",
         "\xED\x9F\xBF\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEE\x80\x80"},
        {std::wstring{L'x', static_cast<wchar_t>(0x110000), L'y', static_cast<wchar_t>(-1)},
         "x\xEF\xBF\xBDy\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeUtf8(c.text), c.utf8) << c.utf8;
        // What is a character reads back as it was.
        if (c.utf8.find("\xEF\xBF\xBD") == std::string::npos) {
            EXPECT_EQ(DecodeUtf8(c.utf8), c.text);
        }
    }
}

} // namespace
