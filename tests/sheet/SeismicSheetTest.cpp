// Section 7) of the calculation sheet, the seismic checks: where it stands in the text and on
// the pages, its rows with their numbers and verdicts, and the rows that stand in for a check
// that cannot be made.
#include "NamedWalls.h"
#include "RecordingSurface.h"
#include "ShippedBarTable.h"
#include "calc/Calculate.h"
#include "model/BarTable.h"
#include "model/RTData.h"
#include "sheet/Sheet.h"
#include "sheet/SheetColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

std::vector<std::wstring> SheetLines(const CRTData& c, const CBarTable& bars = ShippedBarTable()) {
    std::vector<std::wstring> lines;
    const std::wstring text = SheetText(c, Calculate(c, bars));
    size_t start = 0;
    for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

const std::wstring kHead = L"7) 地震時の検討";

// The lines from section 7) on.
std::vector<std::wstring> Section7(const std::vector<std::wstring>& lines) {
    auto at = std::find(lines.begin(), lines.end(), kHead);
    return std::vector<std::wstring>(at, lines.end());
}

// Lines that hold text, in their order, with any others between them.
void ExpectInOrder(const std::vector<std::wstring>& lines,
                   const std::vector<std::wstring>& expected) {
    auto at = lines.begin();
    for (const std::wstring& line : expected) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << line.size() << " chars";
        ++at;
    }
}

int Count(const std::vector<std::wstring>& lines, const std::wstring& word) {
    int n = 0;
    for (const std::wstring& line : lines) {
        for (size_t at = line.find(word); at != std::wstring::npos; at = line.find(word, at + 1))
            ++n;
    }
    return n;
}

class SeismicSheetTest : public ::testing::Test {
protected:
    // The table of the test, the shipped one unless the test loads its own.
    CBarTable table = ShippedBarTable();

    void Draw(ISheetSurface& surface, const CRTData& c, int fh, int x0, int y0, SheetPart part) {
        DrawSheet(surface, c, Calculate(c, table), fh, x0, y0, part);
    }
    void Use(std::istream& in) {
        BarTableLoad load = LoadBarTable(in);
        ASSERT_TRUE(load);
        table = load.table;
    }
};

// Both levels of the 3.5 m wall: the sheet up to section 6) and its summary is the sheet
// without an earthquake, and section 7) follows with both blocks, their numbers, signs and
// verdicts in the sheet's forms.
TEST_F(SeismicSheetTest, BothLevelsFollowTheSummaryOfTheLongTermChecks) {
    CRTData c = Wall35();
    const std::vector<std::wstring> still = SheetLines(c);
    c.m_kh1 = 0.2;
    c.m_kh2 = 0.25;
    const std::vector<std::wstring> lines = SheetLines(c);
    ASSERT_GT(lines.size(), still.size());
    EXPECT_TRUE(std::equal(still.begin(), still.end(), lines.begin()));
    EXPECT_EQ(lines[still.size()], kHead);

    ExpectInOrder(
        Section7(lines),
        {
            kHead,
            L"　 中地震時（設計水平震度 kh＝0.200）",
            L"　　地震合成角　θ0 ＝tan^-1(0.200)　　                         ＝ 11.31°",
            L"　　安定計算用　KEA ＝ 0.473 [φ＝ 30.00°，δ＝  0.00°，α＝  0.00°，θ＝  0.00°]",
            L"　　壁体設計用　KEAw＝ 0.452 [φ＝ 30.00°，δ＝ 15.00°，α＝  0.00°，θ＝  0.00°]",
            L"　　壁体重心高　ys ＝ 0.500＋ 3.000× 1.100／(3× 0.800)　      ＝ 1.875(m)",
            L"　　基礎重心高　y2 ＝ 0.3268／ 1.4200　　　                     ＝ 0.230(m)",
            L"　　背面土重心高 y3＝11.5920／ 5.7900　　　                     ＝ 2.002(m)",
            L"　　左端接地圧　qL ＝  60.6× 1.901　            ＝ 115.2(kN/m^2)",
            L"　　右端接地圧　qR ＝  60.6× 0.099　            ＝   6.0(kN/m^2)",
            L"　　短期許容応力度　fc ＝2×24.0／3＝ 16.00(N/mm^2)　fs ＝1.5× 0.73＝  1.09(N/mm^2)",
            L"　　配　　筋　　    D19-@150 (SD345)  ft ＝  34.5(kN/cm^2)",
            L"　 中地震時の判定",
            L"壁筋の検討　 応力度比：  0.26 ≦ 1.0 OK",
            L"　 大地震時（設計水平震度 kh＝0.250）",
            L"　　水平慣性力　HE ＝0.250×( 28.80＋  0.00＋ 34.08＋104.22)　  ＝ 41.78(kN)",
            // The base carries the surcharge; its weight does not resist the earthquake.
            L"　　抵抗ﾓｰﾒﾝﾄ　 MrE＝ 28.80× 1.004＋ 34.08× 1.526＋124.22× 2.146",
            L"　　載荷重除く MrE'＝ 28.80× 1.004＋ 34.08× 1.526＋104.22× 2.155",
            L"　　　　     　    　     ＋  0.72× 0.267＋  0.00× 3.100      ＝305.67(kN･m)",
            L"　　転倒安全率　F  ＝305.67 ／166.05　                ＝  1.84  ≧ 1.0(安全率)   OK",
            L"　　　　　　　ΣWE'＝ 28.80＋  34.08＋104.22 ＋  0.72＋  0.00   ＝167.82(kN)",
            L"　　摩擦抵抗力　RHE＝167.82 × 0.500　                          ＝ 83.91(kN)",
            L"　　全水平力　 ΣPE＝ 57.15 ＋ 18.14 ＋ 41.78　                 ＝117.07(kN)",
            L"　　滑動安全率　F  ＝ 83.91 ／117.07                  ＝  0.72  ＜ 1.0(安全率)   NG",
            L"　　合力作用位置 d ＝(347.67－166.05)／187.82　　               ＝  0.967(m)",
            L"　　極限支持力　qu ＝ 3.0× 200.0　              ＝ 600.0(kN/m^2)",
            L"　　最大接地圧　qmax                             ＝ 129.5 ≦ qu ＝ 600.0(kN/m^2) OK",
            L"　　材料強度　　　　fc ＝24.0(N/mm^2)　　　　　 fs ＝1.5× 0.73＝  1.09(N/mm^2)",
            L"　 大地震時の判定",
            L"転倒の検討 　安全率　：  1.84 ＞ 1.0 OK",
            L"滑動の検討 　安全率　：  0.72 ＜ 1.0 NG",
            L"接地圧の検討 接地圧　： 129.5 ≦ 600 OK",
        });
    // The moderate earthquake judges no stability, the large one overturning and sliding.
    EXPECT_EQ(Count(Section7(lines), L"(安全率)"), 2);
    // Beyond the middle third in the large earthquake the heel end lifts off: one qR row.
    EXPECT_EQ(Count(Section7(lines), L"右端接地圧"), 1);
}

// Rows that stand for a check that cannot be made: without phi only the note; an unbounded
// wedge its line after the coefficients and NG throughout; a bar without a usable stress its
// note and NG for that member.
TEST_F(SeismicSheetTest, ChecksThatCannotBeMadeSayWhyAndFail) {
    CRTData ka = Wall35();
    ka.m_bPhiInput = 0;
    ka.m_kh1 = 0.2;
    EXPECT_EQ(Section7(SheetLines(ka)),
              (std::vector<std::wstring>{
                  kHead, L"地震時の検討は内部摩擦角(φ)を入力した場合に行います。"}));

    CRTData unbounded = Wall35();
    unbounded.m_kh2 = 1.0;
    const std::vector<std::wstring> lines = Section7(SheetLines(unbounded));
    const std::wstring line = L"　　φ－α－θ0≦0 のため地震時土圧が定まらない：この検討は NG とする";
    auto at = std::find(lines.begin(), lines.end(), line);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ((at - 1)->rfind(L"　　壁体設計用　KEAw＝", 0), 0u);
    EXPECT_EQ(Count(lines, L"OK"), 0);
    EXPECT_GT(Count(lines, L"NG"), 15);

    std::istringstream bars("BarGrade  area,dia,long,short,perimeter,mass,yield\n"
                            "D16 SD295 199,159,195,0,50,1560,295\n"
                            "D19 SD345 287,191,215,345,60,2250,345\n");
    Use(bars);
    CRTData c = Wall35();
    c.m_kh1 = 0.2;
    const std::vector<std::wstring> moderate = Section7(SheetLines(c, table));
    const std::wstring note =
        L"　　　　　　　　鉄筋表の値が 0 か長期許容応力度未満のため、この部材は NG とする";
    EXPECT_EQ(Count(moderate, note), 2); // toe and heel, not the stem
    ExpectInOrder(moderate, {L"　 つまさき板 [ L1＝0.80m] 部分",
                             L"　　配　　筋　　    D16-@200 (SD295)  ft ＝   0.0(kN/cm^2)", note,
                             L"底板の検討　 応力度比：   inf ＞ 1.0 NG"});
}

// On paper the section is the third page, from its top, complete even where the screen and
// the text stop at an overturning wall; the first and the second page do not carry it.
TEST_F(SeismicSheetTest, ThirdPageCarriesTheSectionEvenAfterAnOverturningStop) {
    CRTData c = Wall35();
    c.m_L1 = 0.1;
    c.m_L2 = 0.2;
    c.m_kh2 = 0.25;
    const std::vector<std::wstring> text = SheetLines(c);
    EXPECT_EQ(text.back(), L"転倒安全率が 1.0 未満である");
    EXPECT_TRUE(Section7(text).empty());

    CRecordingSurface page3(600, 600);
    Draw(page3, c, 92, 189, 118, SheetPart::SeismicPage);
    const std::vector<RecordedOp> ops = page3.OpsOfKind(RecordedOp::TEXT);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().text, kHead);
    EXPECT_EQ(ops.front().points.front().x, 189);
    EXPECT_EQ(ops.front().points.front().y, 118);
    EXPECT_EQ(ops.back().text.rfind(L"　　判定", 0), 0u);
    EXPECT_TRUE(page3.Restored());
    for (SheetPart part : {SheetPart::FirstPage, SheetPart::SecondPage}) {
        CRecordingSurface s(600, 600);
        Draw(s, c, 92, 189, 118, part);
        for (const RecordedOp& op : s.OpsOfKind(RecordedOp::TEXT))
            EXPECT_NE(op.text, kHead) << static_cast<int>(part);
    }
}

// The printed page holds both levels of a wall with toe and heel on one sheet of A4 at the
// default font: a table of the levels side by side, each value with the formula it comes from,
// and the verdicts of each level.
TEST_F(SeismicSheetTest, ThirdPageFitsBothLevelsOnOneSheet) {
    CRTData c = Wall35();
    c.m_kh1 = 0.2;
    c.m_kh2 = 0.25;
    CRecordingSurface page(600, 600);
    // A4 at 600 pixels per inch, 15 mm margins: the sheet starts at 352 and the frame ends at
    // 7016 - 120 - 354 = 6542.
    const int fh = 92, top = 352, bottom = 6542;
    Draw(page, c, fh, 423, top, SheetPart::SeismicPage);
    const std::vector<RecordedOp> ops = page.OpsOfKind(RecordedOp::TEXT);
    ASSERT_GT(ops.size(), 40u);
    EXPECT_LE(ops.back().points.front().y + fh, bottom);
    std::vector<std::wstring> lines;
    for (const RecordedOp& op : ops)
        lines.push_back(op.text);
    // The cells of the row that starts with its name and formula: on its own line, or on the
    // line after it where the formula goes on.
    auto row = [&](const std::wstring& start) {
        for (auto at = lines.begin(); at != lines.end(); ++at) {
            if (at->rfind(start, 0) != 0)
                continue;
            for (; at != lines.end(); ++at) {
                if (at->find(L"：") != std::wstring::npos)
                    return at->substr(at->find(L"：") + 1);
            }
        }
        return std::wstring(L"(missing)");
    };
    EXPECT_EQ(row(L"　　水平震度　　kh"), L"    0.200     0.250");
    EXPECT_EQ(row(L"　　転倒安全率　FoE"), L"        -   1.84 OK");
    EXPECT_EQ(row(L"　　滑動安全率　FsE"), L"        -   0.72 NG");
    EXPECT_EQ(row(L"　　載荷重除く　MrE'"), L"        -    305.67");
    EXPECT_EQ(row(L"　　載荷重除く　ΣWE'"), L"        -    167.82");
    EXPECT_EQ(row(L"　　許容応力度　fc"), L"    16.00     24.00");
    EXPECT_EQ(row(L"　　　せん断　　fs"), L"     1.09      1.09");
    EXPECT_EQ(row(L"　　最大接地圧　qmax"), L"        -  129.5 OK");
    EXPECT_EQ(row(L"　　右端接地圧　qR"), L"      6.0         -");
    EXPECT_EQ(row(L"　　判定"), L"       OK        NG");
    // The bodies that move with the wall are the same at both levels; the pressures differ.
    EXPECT_EQ(row(L"　　背面土重心　y3"), L"    2.002     2.002");
    EXPECT_EQ(row(L"　　地震時土圧　PAEh"), L"    52.18     57.15");
    EXPECT_EQ(row(L"　　慣性力ﾓｰﾒﾝﾄ MHE"), L"    54.10     67.62");

    // Without an entered friction angle the page holds the note alone.
    c.m_bPhiInput = 0;
    CRecordingSurface note(600, 600);
    Draw(note, c, fh, 423, top, SheetPart::SeismicPage);
    const std::vector<RecordedOp> noteOps = note.OpsOfKind(RecordedOp::TEXT);
    ASSERT_EQ(noteOps.size(), 2u);
    EXPECT_EQ(noteOps[1].text, L"地震時の検討は内部摩擦角(φ)を入力した場合に行います。");
}

// The printed page is one table in the columns of the sheet's face, for every kind of wall and
// level: below the headings every line is a row, a formula going on from the line above, or
// the note of an unbounded wedge. Every row has a Japanese name, its "：" in one column, its
// unit in one column, and one cell per level right-aligned under that level's heading, none
// wider than its column; the page stays inside the frame of A4 at the default font.
TEST_F(SeismicSheetTest, ThirdPageIsOneTableInsideTheFrame) {
    CRTData both = Wall35();
    both.m_kh1 = 0.2;
    both.m_kh2 = 0.25;
    CRTData moderate = Wall35();
    moderate.m_kh1 = 0.2;
    CRTData large = Wall35();
    large.m_kh2 = 0.25;
    CRTData unbounded = Wall35();
    unbounded.m_kh1 = 0.2;
    unbounded.m_kh2 = 1.0;
    CRTData noToe = Wall35();
    noToe.m_L1 = 0;
    noToe.m_kh1 = 0.15;
    noToe.m_kh2 = 0.3;
    // A4 at 600 pixels per inch, 15 mm margins: the sheet starts at (423, 352), the frame
    // ends at x 4961 - 120 - 354 and y 7016 - 120 - 354; a column is half the font height.
    const int fh = 92, left = 423, top = 352, right = 4487, bottom = 6542;
    const std::wstring colon = L"：";
    for (const CRTData& c : {both, moderate, large, unbounded, noToe}) {
        SCOPED_TRACE(c.m_kh1 * 1000 + c.m_kh2);
        CRecordingSurface page(600, 600);
        Draw(page, c, fh, left, top, SheetPart::SeismicPage);
        const std::vector<RecordedOp> ops = page.OpsOfKind(RecordedOp::TEXT);
        ASSERT_GT(ops.size(), 40u);
        EXPECT_LE(ops.back().points.front().y + fh, bottom);
        for (const RecordedOp& op : ops)
            EXPECT_LE(left + SheetColumns(op.text) * fh / 2, right) << SheetColumns(op.text);

        auto header = std::find_if(ops.begin(), ops.end(), [](const RecordedOp& op) {
            return op.text.find(L"中地震時") != std::wstring::npos;
        });
        ASSERT_NE(header, ops.end());
        // The headings end where the cells of their levels end.
        const std::wstring& heads = header->text;
        const int moderateEnd = SheetColumns(heads.substr(0, heads.find(L"中地震時") + 4));
        const int largeEnd = SheetColumns(heads.substr(0, heads.find(L"大地震時") + 4));
        EXPECT_EQ(largeEnd, SheetColumns(heads));

        int colonColumn = -1, unitColumn = -1, rows = 0;
        bool goesOn = false; // the line above began a row whose formula goes on
        for (auto op = header + 1; op != ops.end(); ++op) {
            const std::wstring& line = op->text;
            SCOPED_TRACE(SheetColumns(line.substr(0, line.find(colon))));
            const size_t at = line.find(colon);
            if (line.find(L"定まらない") != std::wstring::npos) {
                EXPECT_FALSE(goesOn);
                continue;
            }
            const size_t text = line.find_first_not_of(L" \u3000");
            ASSERT_NE(text, std::wstring::npos);
            // A row starts with its name; the rest of a long formula stands beyond the names.
            if (goesOn)
                EXPECT_GE(SheetColumns(line.substr(0, text)), 16);
            else
                EXPECT_GE(line[text], 0x3000) << "row without a Japanese name";
            goesOn = at == std::wstring::npos;
            if (goesOn) {
                EXPECT_NE(line.find(L"＝"), std::wstring::npos);
                continue;
            }
            ++rows;
            const int column = SheetColumns(line.substr(0, at));
            if (colonColumn < 0)
                colonColumn = column;
            EXPECT_EQ(column, colonColumn);
            // The unit: the last parenthesis before the "：" when the label ends with one.
            const std::wstring label =
                line.substr(0, line.find_last_not_of(L" \u3000", at - 1) + 1);
            if (label.back() == L')') {
                const int unit = SheetColumns(label.substr(0, label.rfind(L'(')));
                if (unitColumn < 0)
                    unitColumn = unit;
                EXPECT_EQ(unit, unitColumn);
            }
            // Two cells, each ending at its heading's end; the large cell starts with a blank
            // so that it never runs into the moderate one.
            const std::wstring cells = line.substr(at + 1);
            const int colonEnd = column + SheetColumns(colon);
            ASSERT_EQ(colonEnd + SheetColumns(cells), largeEnd);
            const size_t split = static_cast<size_t>(moderateEnd - colonEnd);
            const std::wstring first = cells.substr(0, split), second = cells.substr(split);
            EXPECT_NE(first.back(), L' ');
            EXPECT_NE(second.back(), L' ');
            EXPECT_EQ(second.front(), L' ');
        }
        EXPECT_FALSE(goesOn);
        EXPECT_GT(rows, 35);
    }
}

// A bar that the table gives no usable seismic stress is NG beside its stress on the printed
// page, and so are its member's checks of that level.
TEST_F(SeismicSheetTest, ThirdPageMarksABarWithoutAUsableStress) {
    std::istringstream bars("BarGrade  area,dia,long,short,perimeter,mass,yield\n"
                            "D16 SD295 199,159,195,0,50,1560,295\n"
                            "D19 SD345 287,191,215,345,60,2250,345\n");
    Use(bars);
    CRTData c = Wall35();
    c.m_kh1 = 0.2;
    c.m_kh2 = 0.25;
    CRecordingSurface page(600, 600);
    Draw(page, c, 92, 423, 352, SheetPart::SeismicPage);
    std::vector<std::wstring> heads;
    for (const RecordedOp& op : page.OpsOfKind(RecordedOp::TEXT)) {
        if (op.text.find(L"ft（短期許容応力度，降伏点）") != std::wstring::npos)
            heads.push_back(op.text.substr(op.text.find(L"：") + 1));
    }
    EXPECT_EQ(heads, (std::vector<std::wstring>{L"     34.5      34.5", L"   0.0 NG      29.5",
                                                L"   0.0 NG      29.5"}));
}

// On screen section 7) starts below the bearing-pressure figure of the summary.
TEST_F(SeismicSheetTest, OnScreenTheSectionFollowsTheFigureOfTheSummary) {
    CRTData c = Wall35();
    c.m_kh1 = 0.2;
    CRecordingSurface s(96, 96);
    Draw(s, c, 15, 30, 0, SheetPart::Whole);
    int figureBottom = 0;
    for (RecordedOp::Kind kind : {RecordedOp::LINE, RecordedOp::POLYGON}) {
        for (const RecordedOp& op : s.OpsOfKind(kind)) {
            for (const SurfacePoint& p : op.points)
                figureBottom = std::max(figureBottom, p.y);
        }
    }
    int head = -1;
    int previous = 0;
    for (const RecordedOp& op : s.OpsOfKind(RecordedOp::TEXT)) {
        if (op.text == kHead)
            head = op.points.front().y;
        else if (head < 0)
            previous = std::max(previous, op.points.front().y);
    }
    const int Hb = 293; // 220 pt at 96 pixels per inch
    ASSERT_GT(head, 0);
    EXPECT_GE(head, figureBottom);
    EXPECT_GE(head, previous + 18 + 15);
    EXPECT_LE(head, previous + Hb + 18 + 15);
}

} // namespace
