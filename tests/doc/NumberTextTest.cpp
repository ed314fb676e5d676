// The numbers of the panel and the dialogs read back to the double the C library reads from the
// same text, bit for bit: correctly rounded, ties to even, an overflow an infinity, an underflow
// zero, a signed zero kept, and only the number at the start of the text taken. They are shown
// with the characters of printf in the C locale.
#include "doc/NumberText.h"

#include "PrintfReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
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
        // The most decimals a short decimal is read with directly, and one more.
        "0.0000000000000000000123",
        "-0.00000000000000000000123",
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

void ExpectReadAsTheCLibrary(const std::string& text) {
    double value = 0;
    ASSERT_TRUE(ScanDecimal(std::wstring(text.begin(), text.end()), value)) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
        << text << ": " << value << " instead of " << expected;
}

// The texts the panel shows and the user types: a sign, up to 18 digits around a point, up to
// 24 decimals, leading and trailing zeros; each read as strtod reads it.
TEST(ScanDecimal, ReadsShortAndLongDecimalsAsTheCLibrary) {
    std::mt19937_64 engine(20261213);
    for (int i = 0; i < 20000; ++i) {
        const int whole = static_cast<int>(engine() % 10);
        const int decimals = static_cast<int>(engine() % 25);
        std::string text = engine() % 3 == 0 ? "-" : "";
        for (int d = 0; d < whole; ++d)
            text += static_cast<char>('0' + engine() % 10);
        if (decimals > 0 || engine() % 2 == 0)
            text += '.';
        for (int d = 0; d < decimals; ++d)
            text += static_cast<char>('0' + (engine() % 4 == 0 ? 0 : engine() % 10));
        if (whole + decimals > 0)
            ExpectReadAsTheCLibrary(text);
    }
    for (double value : PrintfBoundaryValues()) {
        if (!std::isfinite(value))
            continue; // shown as "inf" or "nan", which is no number to read
        for (int precision : {6, 15, 17}) {
            const std::wstring shown = FormatGeneral(value, precision);
            ExpectReadAsTheCLibrary(std::string(shown.begin(), shown.end()));
        }
    }
}

// "%.*f" and "%.*g" over the values on printf's rounding boundaries and the precisions the
// panel, the dialogs and the table use, with those next to the ends of the exact digits.
TEST(FormatNumbers, GiveTheTextsOfPrintf) {
    int mismatches = 0;
    auto compare = [&](const std::wstring& actual, const std::wstring& expected, char letter,
                       int precision, double value) {
        if (actual != expected && ++mismatches <= 20)
            ADD_FAILURE() << "%." << precision << letter << " of " << std::hexfloat << value
                          << ": \"" << Ascii(actual) << "\" instead of \"" << Ascii(expected)
                          << "\"";
    };
    for (double value : PrintfBoundaryValues()) {
        for (int precision : {0, 1, 2, 3, 4, 6, 10, 15, 16, 17, 18, 19, 20})
            compare(FormatFixed(value, precision), Printf(L"%.*f", precision, value), 'f',
                    precision, value);
        for (int precision : {0, 1, 2, 5, 6, 7, 12, 15, 16, 17, 18})
            compare(FormatGeneral(value, precision), Printf(L"%.*g", precision, value), 'g',
                    precision, value);
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
