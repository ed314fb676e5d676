// The reinforcing-bar table read from "reinf.txt": per bar designation the area of one bar,
// its stresses and a grade text. A table is a value: the program loads it once and passes it
// to whatever resolves designations, so that calculations on several threads share it safely.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

constexpr int kBarTableRows = 20;

struct BARDATA {
    wchar_t szName[4];  // designation, e.g. "D13"
    int nData[7];       // [0] area of one bar (mm^2), [2] allowable tensile stress (N/mm^2)
    wchar_t szGrade[8]; // grade text, at most six characters
};

// Stress entries of a bar-table row (N/mm^2): long-term allowable, short-term allowable and
// yield point.
enum BarStressEntry { BAR_LONG_TERM = 2, BAR_SHORT_TERM = 3, BAR_YIELD = 6 };

// The bar-table values of a designation; 0 and an empty grade when it does not resolve.
struct CBarValues {
    double area = 0.0;       // cm^2 of one bar
    double stress = 0.0;     // allowable tensile stress, kN/cm^2
    std::wstring_view grade; // grade of the bar whose stress entry governs; lives as the table
};

// A designation is one bar ("D13") or the alternating pair "D10+D13"; one that names a bar
// missing from the table resolves to zero values and an empty grade.
class CBarTable {
public:
    // Area (cm^2 of one bar, a pair the mean of its parts), a stress entry (BarStressEntry,
    // kN/cm^2) and the grade of the bar that gives it in one lookup; for a pair the stress is
    // the lower of both parts' entries, whichever the designation names first.
    CBarValues Values(const std::wstring& designation, int entry) const;
    double Area(const std::wstring& designation) const;            // cm^2 of one bar
    double AllowableStress(const std::wstring& designation) const; // long-term, kN/cm^2
    double Stress(const std::wstring& designation, int entry) const;
    // Grade of the bar whose stress entry governs (at most six characters; the view lives as
    // long as the table).
    std::wstring_view Grade(const std::wstring& designation, int entry = BAR_LONG_TERM) const;
    std::wstring GradeLabel(const std::wstring& designation) const {
        return std::wstring(Grade(designation));
    }

    // Rows after the last row read are all zero; a row whose area is 0 ends the table.
    std::array<BARDATA, kBarTableRows> rows{};
};

// The designations the input panel offers for the bar of a member: single bars and the
// alternating pairs of neighbouring sizes, smallest first.
inline constexpr const wchar_t* kOfferedBarDesignations[] = {L"D10", L"D10+D13", L"D13", L"D13+D16",
                                                             L"D16", L"D16+D19", L"D19", L"D19+D22",
                                                             L"D22", L"D22+D25", L"D25"};

// How a load of the table went, and the table it gave (empty when nothing was read).
struct BarTableLoad {
    CBarTable table;
    bool loaded = false;       // at least one row was read
    bool linesLeftOut = false; // there were valid lines after the twentieth; they are ignored
    std::string reason;        // when nothing was loaded: why, in Japanese and UTF-8
    explicit operator bool() const { return loaded; }
};

// Reads the table from a regular file (see ReadFileBytes). The heading line is skipped,
// invalid lines leave no trace, and the first twenty valid lines fill the table. A failed load
// gives an empty table.
BarTableLoad LoadBarTable(const std::filesystem::path& path);

// The same from an open stream of the file's bytes.
BarTableLoad LoadBarTable(std::istream& in);

// Reported once when the table beside the program cannot be loaded; the program runs on
// with an empty table.
inline constexpr wchar_t kBarTableLoadFailedMessage[] =
    L"鉄筋データ[reinf.txt]の読み込みに失敗しました";

// Said once when the table holds twenty rows and the file has more valid lines.
inline constexpr wchar_t kBarTableLinesLeftOutMessage[] =
    L"鉄筋データ[reinf.txt]の有効な行のうち、先頭の20行だけを読み込みました";
