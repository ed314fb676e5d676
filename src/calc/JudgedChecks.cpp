#include "calc/JudgedChecks.h"

#include "calc/DesignResult.h"
#include "model/RTData.h"

#include <limits>

namespace {

constexpr CCheckName kNames[kCheckCount] = {
    {"overturning", L"転倒"},
    {"sliding", L"滑動"},
    {"toeBearing", L"左端接地圧"},
    {"heelBearing", L"右端接地圧"},
    {"bearing", L"接地圧"},
    {"wall_steel", L"壁体 鉄筋量"},
    {"wall_balanced", L"壁体 釣合鉄筋比"},
    {"wall_shear", L"壁体 せん断"},
    {"wall_ratio", L"壁体 応力度比"},
    {"toe_steel", L"つまさき板 鉄筋量"},
    {"toe_balanced", L"つまさき板 釣合鉄筋比"},
    {"toe_shear", L"つまさき板 せん断"},
    {"toe_ratio", L"つまさき板 応力度比"},
    {"heel_steel", L"かかと板 鉄筋量"},
    {"heel_balanced", L"かかと板 釣合鉄筋比"},
    {"heel_shear", L"かかと板 せん断"},
    {"heel_ratio", L"かかと板 応力度比"},
    {"moderate_wall_steel", L"中地震時 壁体 鉄筋量"},
    {"moderate_wall_balanced", L"中地震時 壁体 釣合鉄筋比"},
    {"moderate_wall_shear", L"中地震時 壁体 せん断"},
    {"moderate_wall_ratio", L"中地震時 壁体 応力度比"},
    {"moderate_toe_steel", L"中地震時 つまさき板 鉄筋量"},
    {"moderate_toe_balanced", L"中地震時 つまさき板 釣合鉄筋比"},
    {"moderate_toe_shear", L"中地震時 つまさき板 せん断"},
    {"moderate_toe_ratio", L"中地震時 つまさき板 応力度比"},
    {"moderate_heel_steel", L"中地震時 かかと板 鉄筋量"},
    {"moderate_heel_balanced", L"中地震時 かかと板 釣合鉄筋比"},
    {"moderate_heel_shear", L"中地震時 かかと板 せん断"},
    {"moderate_heel_ratio", L"中地震時 かかと板 応力度比"},
    {"large_overturning", L"大地震時 転倒"},
    {"large_sliding", L"大地震時 滑動"},
    {"large_bearing", L"大地震時 接地圧"},
    {"large_wall_steel", L"大地震時 壁体 鉄筋量"},
    {"large_wall_balanced", L"大地震時 壁体 釣合鉄筋比"},
    {"large_wall_shear", L"大地震時 壁体 せん断"},
    {"large_wall_ratio", L"大地震時 壁体 応力度比"},
    {"large_toe_steel", L"大地震時 つまさき板 鉄筋量"},
    {"large_toe_balanced", L"大地震時 つまさき板 釣合鉄筋比"},
    {"large_toe_shear", L"大地震時 つまさき板 せん断"},
    {"large_toe_ratio", L"大地震時 つまさき板 応力度比"},
    {"large_heel_steel", L"大地震時 かかと板 鉄筋量"},
    {"large_heel_balanced", L"大地震時 かかと板 釣合鉄筋比"},
    {"large_heel_shear", L"大地震時 かかと板 せん断"},
    {"large_heel_ratio", L"大地震時 かかと板 応力度比"},
};

// Demand over capacity. A check that fails exactly at its limit (a strict one: qL < fe) keeps
// its ratio of 1; a failed check whose ratio says it passes (its judgement cannot stand, or a
// number is not a number) counts as infinitely overused.
double Utilisation(double demand, double capacity, bool ok) {
    const double u = demand / capacity;
    return ok || u >= 1 ? u : std::numeric_limits<double>::infinity();
}

class CCheckWriter {
public:
    explicit CCheckWriter(CJudgedChecks& checks) : m_checks(checks) {}

    // A check whose value must reach its limit (a safety factor).
    void AtLeast(CheckId id, double value, double limit, bool ok, bool printed) {
        Set(id, value, limit, Utilisation(limit, value, ok), ok, printed);
    }
    // A check whose value must stay within its limit (a pressure, a stress, a quantity).
    void AtMost(CheckId id, double value, double limit, bool ok, bool printed) {
        Set(id, value, limit, Utilisation(value, limit, ok), ok, printed);
    }

private:
    void Set(CheckId id, double value, double limit, double utilisation, bool ok, bool printed) {
        m_checks[static_cast<int>(id)] = {value, limit, utilisation, ok, printed};
    }

    CJudgedChecks& m_checks;
};

// The four checks of a member, from its first check id on: reinforcement, balanced steel
// ratio, shear, stress ratio. The first three stand when the member is designed, the stress
// ratio when the member has a summary row.
template <class Member>
void MemberChecks(CCheckWriter& w, CheckId first, const Member& m, const CMemberResult& v,
                  double fs, bool designed, bool inSummary) {
    const int i = static_cast<int>(first);
    w.AtMost(static_cast<CheckId>(i), v.at, v.at_p, m.SteelOK(), designed);
    w.AtMost(static_cast<CheckId>(i + 1), v.pt, v.Ptb, m.BalancedOK(), designed);
    w.AtMost(static_cast<CheckId>(i + 2), v.tau, fs, m.ShearOK(fs), designed);
    w.AtMost(static_cast<CheckId>(i + 3), v.rho, 1.0, m.RatioOK(), inSummary);
}

struct CMemberSlots {
    CheckId first;
    const CMemberResult CDesignResult::*longTerm;
    const CSeismicMember CSeismicResult::*seismic;
    double CRTData::*length; // null for the stem, which is always designed
};

constexpr CMemberSlots kMemberSlots[] = {
    {CheckId::WallSteel, &CDesignResult::wall, &CSeismicResult::wall, nullptr},
    {CheckId::ToeSteel, &CDesignResult::toe, &CSeismicResult::toe, &CRTData::m_L1},
    {CheckId::HeelSteel, &CDesignResult::heel, &CSeismicResult::heel, &CRTData::m_L2},
};

// Offset of a member's checks within a level: after the stability checks of the level.
int MemberOffset(const CMemberSlots& m) {
    return static_cast<int>(m.first) - static_cast<int>(CheckId::WallSteel);
}

void LevelChecks(const CRTData& c, const CSeismicResult& s, CheckId firstMember, CCheckWriter& w) {
    for (const CMemberSlots& m : kMemberSlots) {
        const bool designed = !m.length || SlabDesigned(c.*m.length);
        const bool inSummary = !m.length || SlabInSummary(c.*m.length);
        const CSeismicMember& member = s.*m.seismic;
        MemberChecks(w, static_cast<CheckId>(static_cast<int>(firstMember) + MemberOffset(m)),
                     member, member.m, s.fs, s.checked && designed, s.checked && inSummary);
    }
}

} // namespace

const CCheckName& CheckName(CheckId id) {
    return kNames[static_cast<int>(id)];
}

void JudgeChecks(const CRTData& c, CDesignResult& r) {
    CCheckWriter w(r.checks);
    // Section 5) is not printed after an overturning stop, and the heel end's row only while
    // the heel end stays in contact.
    const bool bearingPrinted = !r.overturnFailure;
    const CBearingPressure& p = r.bearing;
    w.AtLeast(CheckId::Overturning, r.Fo, c.m_FsOverturnLimit, r.overturnOK, true);
    w.AtLeast(CheckId::Sliding, r.Fs, c.m_FsSlidingLimit, r.slidingOK, true);
    w.AtMost(CheckId::ToeBearing, p.qL, c.m_fe, r.toeBearingOK, bearingPrinted);
    w.AtMost(CheckId::HeelBearing, p.qR, c.m_fe, r.heelBearingOK,
             bearingPrinted && p.HeelEndInContact());
    w.AtMost(CheckId::Bearing, p.qmax, c.m_fe, r.bearingOK, true);
    for (const CMemberSlots& m : kMemberSlots) {
        const bool designed = !m.length || SlabDesigned(c.*m.length);
        const bool inSummary = !m.length || SlabInSummary(c.*m.length);
        const CMemberResult& member = r.*m.longTerm;
        MemberChecks(w, m.first, member, member, r.fs, designed, inSummary);
    }

    const CSeismicResult& moderate = r.moderate;
    LevelChecks(c, moderate, CheckId::ModerateWallSteel, w);

    const CSeismicResult& large = r.large;
    w.AtLeast(CheckId::LargeOverturning, large.FoE, c.m_FoL, large.overturnOK, large.checked);
    w.AtLeast(CheckId::LargeSliding, large.FsE, c.m_FsL, large.slidingOK, large.checked);
    w.AtMost(CheckId::LargeBearing, large.bearing.qmax, large.qu, large.bearingOK, large.checked);
    LevelChecks(c, large, CheckId::LargeWallSteel, w);
}

namespace {

// A level asked for whose checks cannot stand: it is not OK, whatever else passes.
bool LevelNotChecked(const CSeismicResult& s) {
    return s.asked && !(s.checked && s.bounded);
}

} // namespace

COverallVerdict OverallVerdict(const CDesignResult& r) {
    if (LevelNotChecked(r.moderate) || LevelNotChecked(r.large))
        return {false, kSeismicNotChecked};
    if (r.overturnFailure)
        return {};
    for (const CJudgedCheck& check : r.checks)
        if (check.printed && !check.ok)
            return {};
    return {true, L""};
}

bool AllChecksOK(const CDesignResult& r) {
    return OverallVerdict(r).ok;
}
