// The verdict in words: the failing checks by their labels, in the order of the sheet, for the
// status bar and the case overview.
#include "doc/VerdictSummary.h"
#include "calc/DesignResult.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A result whose every check is printed and OK, but for the given ones.
CDesignResult Failing(std::initializer_list<CheckId> failing) {
    CDesignResult r;
    for (CJudgedCheck& check : r.checks) {
        check.printed = true;
        check.ok = true;
    }
    for (CheckId id : failing)
        r.checks[static_cast<int>(id)].ok = false;
    return r;
}

TEST(VerdictSummary, NamesTheFailingChecksInSheetOrder) {
    const struct {
        const char* name;
        CDesignResult r;
        const wchar_t* failing;
        const wchar_t* status;
    } cases[] = {
        {"all OK", Failing({}), L"", L"計算しました: すべて OK"},
        {"one", Failing({CheckId::Sliding}), L"滑動", L"NG 1 件: 滑動"},
        {"sheet order", Failing({CheckId::HeelShear, CheckId::Overturning}),
         L"転倒、かかと板 せん断", L"NG 2 件: 転倒、かかと板 せん断"},
        {"more than three",
         Failing(
             {CheckId::Overturning, CheckId::Sliding, CheckId::Bearing, CheckId::LargeWallShear}),
         L"転倒、滑動、接地圧、大地震時 壁体 せん断", L"NG 4 件: 転倒、滑動、接地圧 ほか"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_TRUE(FailingChecksText(k.r) == k.failing);
        EXPECT_TRUE(RecalcStatusText(k.r) == k.status);
    }
}

// A check the case does not have (a slab of no length, a level not asked for) never counts.
TEST(VerdictSummary, ChecksNotPrintedDoNotCount) {
    CDesignResult r = Failing({CheckId::ToeSteel});
    r.checks[static_cast<int>(CheckId::ToeSteel)].printed = false;
    EXPECT_TRUE(RecalcStatusText(r) == L"計算しました: すべて OK");
}

// The overturning stop ends the sheet whatever the required factor: with every printed check
// OK (a required factor below 1.0) the stop itself is the reason.
TEST(VerdictSummary, OverturningStopIsAReasonOfItsOwn) {
    CDesignResult r = Failing({});
    r.overturnFailure = true;
    EXPECT_TRUE(RecalcStatusText(r) == L"NG 1 件: 転倒安全率が 1.0 未満である");
}

} // namespace
