// The judged checks of one case: every verdict the calculation sheet prints, long-term and
// seismic, with the value it judges, its limit and its utilisation. The sheet's verdicts and
// summary, the case table, the overall verdict, the colouring of NG and the automatic design
// all read this one list.
#pragma once

#include <array>

class CRTData;
struct CDesignResult;

// The checks in the order of the case table's judgement columns: the stability of the
// long-term state, the members stem, toe and heel (reinforcement, balanced steel ratio,
// shear, stress ratio), then the moderate and the large earthquake.
enum class CheckId {
    Overturning,
    Sliding,
    ToeBearing,
    HeelBearing,
    Bearing,
    WallSteel,
    WallBalanced,
    WallShear,
    WallRatio,
    ToeSteel,
    ToeBalanced,
    ToeShear,
    ToeRatio,
    HeelSteel,
    HeelBalanced,
    HeelShear,
    HeelRatio,
    ModerateWallSteel,
    ModerateWallBalanced,
    ModerateWallShear,
    ModerateWallRatio,
    ModerateToeSteel,
    ModerateToeBalanced,
    ModerateToeShear,
    ModerateToeRatio,
    ModerateHeelSteel,
    ModerateHeelBalanced,
    ModerateHeelShear,
    ModerateHeelRatio,
    LargeOverturning,
    LargeSliding,
    LargeBearing,
    LargeWallSteel,
    LargeWallBalanced,
    LargeWallShear,
    LargeWallRatio,
    LargeToeSteel,
    LargeToeBalanced,
    LargeToeShear,
    LargeToeRatio,
    LargeHeelSteel,
    LargeHeelBalanced,
    LargeHeelShear,
    LargeHeelRatio,
    Count
};

constexpr int kCheckCount = static_cast<int>(CheckId::Count);

// Name of a check: its key in the case table's exports and its label in Japanese.
struct CCheckName {
    const char* key;
    const wchar_t* label;
};

const CCheckName& CheckName(CheckId id);

struct CJudgedCheck {
    double value = 0;       // the judged quantity as the sheet prints it
    double limit = 0;       // the value it is judged against
    double utilisation = 0; // demand / capacity; +infinity for a check that fails whatever
                            // the numbers (no bounded earth pressure, no usable bar stress,
                            // the resultant off the base)
    bool ok = false;
    bool printed = false; // the case has this check: its slab is designed, its level checked,
                          // its row stands (a check that is not printed is never NG)
};

using CJudgedChecks = std::array<CJudgedCheck, kCheckCount>;

// Fills r.checks from the case and the results of the calculation.
void JudgeChecks(const CRTData& c, CDesignResult& r);

// Fills the checks of the member in slot (stem 0, toe 1, heel 2) at every level; the others
// keep theirs.
void JudgeMemberChecks(const CRTData& c, CDesignResult& r, int slot);

// The overall verdict of a case, with the reason of an NG that no printed check states.
struct COverallVerdict {
    bool ok = false;
    const wchar_t* reason = L""; // empty, or kSeismicNotChecked
};

// A seismic level was asked for (kh > 0) but could not be checked: phi was not entered (KA
// given directly), or phi - alpha - theta0 <= 0 leaves the seismic earth pressure unbounded.
inline constexpr wchar_t kSeismicNotChecked[] = L"地震時の検討未実施";

// OK when the sheet does not stop at overturning, every printed check is OK and every seismic
// level asked for was checked.
COverallVerdict OverallVerdict(const CDesignResult& r);

// The overall verdict's OK.
bool AllChecksOK(const CDesignResult& r);
