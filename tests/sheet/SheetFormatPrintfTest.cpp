// The sheet's formatter against glibc's swprintf in the C locale: the same characters for
// every conversion the sheet's lines use, over every width and precision the formats can take
// and a large set of values: random bit patterns (huge, tiny, subnormal, NaN payloads), random
// engineering magnitudes, values on and next to the rounding boundaries of each precision,
// signed zeros, infinities and NaNs.
#include "sheet/SheetFormat.h"

#include "PrintfReference.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The conversions of one letter the sheet can write: no flag or '-', no width or 1 to 12, and
// the given precisions (-1: none).
std::vector<std::wstring> Conversions(wchar_t letter, const std::vector<int>& precisions) {
    std::vector<std::wstring> conversions;
    for (const wchar_t* flag : {L"", L"-"})
        for (int width : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 12})
            for (int precision : precisions) {
                std::wstring conversion = L"%";
                conversion += flag;
                if (width >= 0)
                    conversion += std::to_wstring(width);
                if (precision >= 0)
                    conversion += L"." + std::to_wstring(precision);
                conversions.push_back(conversion + letter);
            }
    return conversions;
}

TEST(SheetFormatPrintfTest, FixedConversionsGiveTheDigitsOfPrintf) {
    const std::vector<double> values = PrintfBoundaryValues();
    int mismatches = 0;
    for (const std::wstring& conversion : Conversions(L'f', {-1, 0, 1, 2, 3, 4, 6, 10, 17})) {
        for (double value : values) {
            const std::wstring expected = Printf(conversion.c_str(), value);
            const std::wstring actual = FormatSheetLine(conversion.c_str(), value);
            if (actual != expected && ++mismatches <= 20)
                ADD_FAILURE() << Ascii(conversion) << " of " << std::hexfloat << value << ": \""
                              << Ascii(actual) << "\" instead of \"" << Ascii(expected) << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SheetFormatPrintfTest, IntegerAndTextConversionsGiveThePrintfFields) {
    std::vector<int> integers = {0, 1, -1, 9, 10, -10, 200, 12345, INT_MAX, INT_MIN, INT_MIN + 1};
    std::mt19937 engine(7);
    for (int i = 0; i < 200; ++i)
        integers.push_back(static_cast<int>(engine()));
    for (const std::wstring& conversion : Conversions(L'i', {-1}))
        for (int value : integers)
            EXPECT_EQ(FormatSheetLine(conversion.c_str(), value), Printf(conversion.c_str(), value))
                << Ascii(conversion) << " of " << value;

    const std::wstring texts[] = {L"", L"≧", L"OK", L"D13", L"D10+D13", L"ＭＳ 明朝", L"≦ 1.0 OK"};
    for (const std::wstring& conversion : Conversions(L's', {-1, 0, 1, 3, 10})) {
        // glibc reads a wide string through "%ls".
        const std::wstring wide = conversion.substr(0, conversion.size() - 1) + L"ls";
        for (const std::wstring& text : texts) {
            EXPECT_EQ(FormatSheetLine(conversion.c_str(), text), Printf(wide.c_str(), text.c_str()))
                << Ascii(conversion) << " of \"" << Ascii(text) << "\"";
            EXPECT_EQ(FormatSheetLine(wide.c_str(), text), Printf(wide.c_str(), text.c_str()));
        }
    }
}

// Whole lines in the forms of the sheet: literal text around the conversions, "%%", several
// arguments of each kind in their order.
TEST(SheetFormatPrintfTest, LinesOfSeveralConversionsMatchPrintf) {
    const std::wstring ge = L"≧";
    EXPECT_EQ(
        FormatSheetLine(L"　　転倒安全率　F  ＝%6.2f ／%6.2f　 ＝%6.2f  %s %3.1f(安全率)   %s",
                        312.4567, 98.125, 3.185, ge, 1.5, L"OK"),
        Printf(L"　　転倒安全率　F  ＝%6.2f ／%6.2f　 ＝%6.2f  %ls %3.1f(安全率)   %ls", 312.4567,
               98.125, 3.185, ge.c_str(), 1.5, L"OK"));
    EXPECT_EQ(FormatSheetLine(L"　　配　　筋　　%7s-@%-4i(%5s)  ft ＝%6.1f(kN/cm^2)", L"D10+D13",
                              250, L"SD345", 19.5),
              Printf(L"　　配　　筋　　%7ls-@%-4i(%5ls)  ft ＝%6.1f(kN/cm^2)", L"D10+D13", 250,
                     L"SD345", 19.5));
    EXPECT_EQ(FormatSheetLine(L"100%% ＝%6.2f%%|%.1f|%8.4f|%2.0f", 1.005, -0.05, 0.00635, 14.5),
              Printf(L"100%% ＝%6.2f%%|%.1f|%8.4f|%2.0f", 1.005, -0.05, 0.00635, 14.5));
}

} // namespace
