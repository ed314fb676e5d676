// The numbers of the panel and the dialogs read back to the double the C library reads from the
// same text, bit for bit: correctly rounded, ties to even, an overflow an infinity, an underflow
// zero, a signed zero kept, and only the number at the start of the text taken.
#include "doc/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(ScanDecimal, ReadsWhatTheCLibraryReads) {
    const char* texts[] = {
        "0.1",
        "+2.5",
        "-0",
        "-0.0",
        "5.",
        ".5",
        "007",
        "1e",
        "1e+",
        "2E-3",
        "-1.5e+2x",
        "123456789012345678901234567890",
        "0.30000000000000001665",
        "9007199254740993",
        "9007199254740995",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "1e309",
        "-1e309",
        "4.9e-324",
        "2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "1e-400",
        "-1e-400",
        "0.000000000000000000000000000000000000001e-300",
        // Texts at and beyond the reader's small buffer of 64 characters.
        "1.0000000000000000000000000000000000000000000000000000000000002",
        "1.00000000000000000000000000000000000000000000000000000000000002",
        "1.000000000000000000000000000000000000000000000000000000000000025",
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890.5",
        "-0.0000000000000000000000000000000000000000000000000000000000000000001e70",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        double value = 0;
        ASSERT_TRUE(ScanDecimal(std::wstring(text, text + std::strlen(text)), value));
        const double expected = std::strtod(text, nullptr);
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << value << " " << expected;
    }
}

TEST(ScanDecimal, RefusesWhatIsNoNumber) {
    for (const wchar_t* text : {L"", L"+", L"-.", L".", L"e5", L"x1", L"+-1"}) {
        double value = 7;
        EXPECT_FALSE(ScanDecimal(text, value)) << text;
        EXPECT_EQ(value, 7);
    }
}

} // namespace
