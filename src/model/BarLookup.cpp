// Resolution of a slot's bar designation ("D13" or the alternating pair "D10+D13")
// against the bar table.
#include "model/BarTable.h"

#include <string_view>

namespace {

// True when a part of a designation is the row's name (at most three characters).
bool IsRowName(std::wstring_view part, const wchar_t (&name)[4]) {
    std::size_t length = 0;
    while (length < 3 && name[length] != L'\0')
        ++length;
    if (part.size() != length)
        return false;
    // Three characters at most: compared in place, without a call of the library.
    for (std::size_t i = 0; i < length; ++i)
        if (part[i] != name[i])
            return false;
    return true;
}

// Row visitor: called for every match with the row and whether it matched the first part.
// Returns true when the designation resolved (as many matches as it has parts).
template <typename OnMatch>
bool ScanBarTable(const CBarTable& table, const std::wstring& s, OnMatch onMatch) {
    const size_t n = s.size();
    const int parts = n == 7 ? 2 : 1;
    const std::wstring_view first = std::wstring_view(s).substr(0, 3);
    const bool hasSecond = n >= 6;
    const std::wstring_view second = hasSecond ? std::wstring_view(s).substr(4, 3) : first;
    int matches = 0;
    for (const BARDATA& row : table.rows) {
        if (row.nData[0] == 0)
            break;
        if (IsRowName(first, row.szName)) {
            ++matches;
            onMatch(row, true);
        }
        if (hasSecond && IsRowName(second, row.szName)) {
            ++matches;
            onMatch(row, false);
        }
        if (matches >= parts)
            return true;
    }
    return false;
}

int PartCount(const std::wstring& s) {
    return s.size() == 7 ? 2 : 1;
}

// One scan of the table: the sum of the matched rows' areas and the row whose stress entry
// governs. That is the first part's row, or the second part's row when its entry is lower,
// whichever part the table lists first; on equal entries the first part governs. A second
// part matched without the first (a six-character designation) governs nothing.
struct CBarResolution {
    bool resolved = false;
    double areaSum = 0.0;
    const BARDATA* governing = nullptr;
};

CBarResolution Resolve(const CBarTable& table, const std::wstring& s, int entry) {
    CBarResolution r;
    const BARDATA* first = nullptr;
    const BARDATA* second = nullptr;
    r.resolved = ScanBarTable(table, s, [&](const BARDATA& row, bool isFirst) {
        r.areaSum += row.nData[0] * 0.01;
        // A second part matched twice before the first resolves without the first part and
        // governs nothing, so which of its rows is kept does not matter.
        if (isFirst)
            first = &row;
        else
            second = &row;
    });
    r.governing = first && second && second->nData[entry] < first->nData[entry] ? second : first;
    return r;
}

} // namespace

// The area is the mean of the parts' areas; the stress is the governing part's entry, so a
// pair yields the lower of its two stresses in either written order.
CBarValues CBarTable::Values(const std::wstring& s, int entry) const {
    const CBarResolution r = Resolve(*this, s, entry);
    if (!r.resolved)
        return {};
    if (!r.governing)
        return {r.areaSum / PartCount(s), 0.0, {}};
    return {r.areaSum / PartCount(s), r.governing->nData[entry] * 0.1,
            std::wstring_view(r.governing->szGrade)};
}

double CBarTable::Area(const std::wstring& designation) const {
    return Values(designation, BAR_LONG_TERM).area;
}

double CBarTable::AllowableStress(const std::wstring& designation) const {
    return Stress(designation, BAR_LONG_TERM);
}

double CBarTable::Stress(const std::wstring& designation, int entry) const {
    return Values(designation, entry).stress;
}

// The grade belongs to the bar whose stress entry governs; on equal entries it is the first
// part's grade.
std::wstring_view CBarTable::Grade(const std::wstring& designation, int entry) const {
    return Values(designation, entry).grade;
}
