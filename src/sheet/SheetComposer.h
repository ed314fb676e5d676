// Writes the rows of the calculation sheet into its model, section by section: the long-term
// sheet, the seismic section of the screen and the seismic page of print. Each row stands a
// given advance below the previous row of its column.
#pragma once

#include "calc/DesignResult.h"
#include "model/RTData.h"
#include "sheet/Sheet.h"
#include "sheet/SheetFormat.h"
#include "sheet/SheetRows.h"

#include <algorithm>
#include <functional>
#include <string>

// How a member's checks are judged: against the concrete's shear stress fs, and only while
// they can stand at all (a seismic level may rule them out whatever the numbers).
// Its verdicts are the judged checks from first on: reinforcement, balanced steel ratio, shear.
struct MemberJudge {
    double fs;
    CheckId first;
    bool valid = true;
    bool barUsable = true; // the bar table gives the level a usable stress
};

inline MemberJudge SeismicJudge(const CSeismicResult& s, const CSeismicMember& m, CheckId first) {
    return {s.fs, first, m.valid, m.barUsable};
}

// The first check of a level's members: the stem's reinforcement.
inline CheckId FirstMemberCheck(bool large) {
    return large ? CheckId::LargeWallSteel : CheckId::ModerateWallSteel;
}

// The first check of the member in slot, counted from the stem's first check: four checks a
// member, in the order stem, toe, heel.
inline CheckId MemberCheck(CheckId stemFirst, int slot) {
    return static_cast<CheckId>(static_cast<int>(stemFirst) + 4 * slot);
}

// The cell of one seismic level in a row of the printed table.
using LevelCell = std::function<std::wstring(const CSeismicResult&)>;

// Writes the rows of the sheet top to bottom: each row stands a given advance below the
// previous printed row of its column.

class SheetComposer {
public:
    SheetComposer(const CRTData& c, const CDesignResult& r, CSheet& out)
        : m_c(c), m_r(r), m_out(out), m_lay(out.layout), m_phiInput(c.PhiEntered()) {}

    // Title, wall figure, input data and sections 1) to 5). Returns false when the
    // overturning safety factor is below 1.0: the sheet ends with that message.
    bool StabilityPart();
    // Section 6), the bearing-pressure figure and the summary, starting at y = top.
    void SectionDesignPart(long long top);
    // Section 7), the seismic checks of every asked level, starting at y = top.
    void SeismicPart(long long top);
    // The same checks on one printed page: a table of both levels side by side.
    void SeismicPage(long long top);
    // Position of the last row, printed or left empty.
    long long Y() const { return m_y; }
    // Lowest position drawn so far: the last row, or the bottom of a figure beside it.
    long long Bottom() const { return std::max(m_y, m_figureBottom); }

private:
    void MoveTo(long long x, long long y) {
        m_x = x;
        m_y = y;
    }
    void Text(long long advance, const std::wstring& text) {
        m_y += advance;
        m_out.items.push_back({SheetItemKind::Row, m_x, m_y, text, 0, 0});
    }
    // A figure in the box from (left, top), as wide and high as the layout's figure box.
    void Figure(SheetItemKind kind, long long left, long long top) {
        m_out.items.push_back({kind, left, top, {}, left + m_lay.Wb, top + m_lay.Hb});
    }
    template <typename... Args>
    void Line(long long advance, const wchar_t* format, const Args&... args) {
        FormatSheetLineInto(m_line, format, args...);
        Text(advance, m_line);
    }

    void InputData();
    void EarthPressure();
    void Weights();
    void Overturning();
    void Sliding();
    void BearingPressure();
    void Stem();
    void MemberSection(int slot, const CMemberResult& m, const MemberJudge& j);
    void MemberChecks(bool stem, const CMemberResult& m, const MemberJudge& j);
    void Slab(const std::wstring& heading, int slot, const CMemberResult& m, const CSlabLoad& load,
              double L, const std::wstring& momentLoads, const std::wstring& shearLoads,
              const MemberJudge& j);
    void Toe(const CMemberResult& m, const CSlabLoad& load, const MemberJudge& j);
    void Heel(const CMemberResult& m, const CSlabLoad& load, double W5, const MemberJudge& j);
    void Summary(long long Yf);
    void SeismicLevel(const wchar_t* name, const CSeismicResult& s, bool large);
    void SeismicEarthPressure(const CSeismicResult& s);
    void SeismicInertia(const CSeismicResult& s);
    void SeismicStability(const CSeismicResult& s, bool large);
    void SeismicBearing(const CSeismicResult& s, bool large);
    void SeismicMembers(const CSeismicResult& s, bool large);
    void SeismicSummary(const wchar_t* name, bool large);
    void StabilitySummary(CheckId overturning, CheckId sliding, CheckId bearing);
    void ResultantRows(long long advance, const CBearingPressure& p, double Mr, double Mo,
                       double SW);
    void RatioSummary(CheckId firstMember);
    void PageHeader();
    void LevelsRow(const PageRow& row, const std::wstring& formula, const LevelCell& cell,
                   bool largeOnly = false, bool heading = false);
    void LevelsRow(const PageRow& row, const LevelCell& cell, bool largeOnly = false);
    void PageMember(const PageRow& head, const CSeismicMember CSeismicResult::*member,
                    const PageRow& moment, const PageRow& shear);

    // The case, its results, the sheet being written and its layout.
    const CRTData& m_c;
    const CDesignResult& m_r;
    CSheet& m_out;
    const SheetLayout& m_lay;
    const bool m_phiInput; // rows of the friction angles only when phi was entered
    long long m_x = 0;
    long long m_y = 0;
    long long m_figureBottom = 0;
    std::wstring m_line; // the line being formatted; its storage serves every line
};
