// The document's commands, enable rules, page plan and its saving and loading, run against a
// fake panel and a fake message sink.
#include "ChangedCase.h"
#include "DocFakes.h"
#include "FileContents.h"
#include "ScratchFolder.h"

#include "doc/Commands.h"
#include "doc/PanelControls.h"
#include "doc/PanelExchange.h"
#include "model/CaseFile.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sys/stat.h>

namespace {

// The messages and title the document shows. Each is compared exactly with what the recording sink
// received.
const wchar_t kBarTableFailed[] = L"鉄筋データ[reinf.txt]の読み込みに失敗しました";
const wchar_t kBarTableLeftOut[] =
    L"鉄筋データ[reinf.txt]の有効な行のうち、先頭の20行だけを読み込みました";
const wchar_t kDeleteQuestion[] = L"現在表示されているデータを削除します";
const wchar_t kUnexpectedFormat[] = L"予期しないファイル形式です。";
const wchar_t kOpenFailed[] = L"ドキュメントを開くことに失敗しました。";
const wchar_t kSaveFailed[] = L"ドキュメントの保存に失敗しました。";
const wchar_t kFreshTitle[] = L"新規擁壁設計";

// Copies the four values into rcMargin, which must hold at least four ints.
void SetMargins(CDocSettings& s, const std::array<int, 4>& margins) {
    std::copy(margins.begin(), margins.end(), s.rcMargin);
}

// ---------------------------------------------------------------- construction

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // Names each instantiated test after the case's name field. These names must be unique and
    // valid as gtest identifiers.
    return info.param.name;
}

// What the folder holds as "reinf.txt".
enum class BarTableFile { Shipped, Missing, Folder, Fifo, TwentyOneRows };

// One start-up folder: what stands as reinf.txt, whether manual.svg exists, and the warnings
// expected in order.
struct FolderCase {
    const char* name;
    BarTableFile barTable;
    bool picture;
    std::vector<std::wstring> messages;
};

// Puts one kind of bar-table entry at path. Shipped copies the table from the build's bin folder,
// and Missing leaves nothing. Folder creates a directory, and Fifo creates a named pipe that has
// no writer. A plain blocking open of that pipe would wait, which the constructor must not do.
// TwentyOneRows writes a heading line and 21 rows, one more than the 20 the document keeps.
void MakeBarTable(BarTableFile kind, const std::filesystem::path& path) {
    switch (kind) {
    case BarTableFile::Shipped:
        std::filesystem::copy_file(TARVO_BIN_DIR "/reinf.txt", path);
        break;
    case BarTableFile::Missing:
        break;
    case BarTableFile::Folder:
        std::filesystem::create_directory(path);
        break;
    case BarTableFile::Fifo:
        // ASSERT_EQ inside a void helper returns from MakeBarTable only. The caller's test goes on
        // and then fails on the message count.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        break;
    case BarTableFile::TwentyOneRows: {
        std::ofstream out(path);
        out << "heading\n";
        for (int i = 1; i <= 21; ++i)
            out << "D" << 10 + i << " SD295 " << i << ",0,100,0,0,0,0\n";
        break;
    }
    }
}

class DocConstruction : public ::testing::TestWithParam<FolderCase> {};

// Whatever stands in the folder as the bar table, construction neither waits nor fails, and
// says once what went wrong.
TEST_P(DocConstruction, ReportsTheBarTableOnceAndFindsThePicture) {
    // The scratch folder serves as the program folder for this document. Every warning must carry
    // the TARVO caption, the warning icon and only an OK button. ManualPath is empty exactly when
    // manual.svg is missing.
    CScratchFolder folder;
    MakeBarTable(GetParam().barTable, folder.Path() / "reinf.txt");
    if (GetParam().picture)
        std::ofstream(folder.Path() / "manual.svg") << "<svg/>";
    CRecordingMessages messages;
    CFakeViews views;
    CRecordingShell shell;
    CFakeOptionDialog option;
    CFakeEditDialog edit;
    CTARVODoc doc({messages, views, shell, option, edit}, folder.Path());

    ASSERT_EQ(messages.shown.size(), GetParam().messages.size());
    for (std::size_t i = 0; i < messages.shown.size(); ++i) {
        EXPECT_EQ(messages.shown[i].caption, L"TARVO");
        EXPECT_EQ(messages.shown[i].text, GetParam().messages[i]);
        EXPECT_EQ(messages.shown[i].icon, MessageIcon::Warning);
        EXPECT_EQ(messages.shown[i].buttons, MessageButtons::Ok);
    }
    EXPECT_EQ(doc.ManualPath().empty(), !GetParam().picture);
    EXPECT_TRUE(doc.Cases().empty());
    EXPECT_EQ(doc.CurrentIndex(), -1);

    // No readme.txt is created here. OnHelpReadme still hands the shell the path of readme.txt
    // inside the program folder.
    doc.OnHelpReadme();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], folder.Path() / "readme.txt");
}

// The shipped table gives no message. A missing table, a directory, and a pipe each give the one
// read-failure warning. Twenty-one valid rows give the left-out warning instead.
INSTANTIATE_TEST_SUITE_P(
    Folders, DocConstruction,
    ::testing::Values(FolderCase{"Shipped", BarTableFile::Shipped, true, {}},
                      FolderCase{"Missing", BarTableFile::Missing, false, {kBarTableFailed}},
                      FolderCase{"Folder", BarTableFile::Folder, false, {kBarTableFailed}},
                      FolderCase{"Fifo", BarTableFile::Fifo, false, {kBarTableFailed}},
                      FolderCase{
                          "TwentyOneRows", BarTableFile::TwentyOneRows, false, {kBarTableLeftOut}}),
    CaseName<FolderCase>);

// ---------------------------------------------------------------- enable rules

struct EnableCase {
    // One list state: the number of cases, the current index, and the exact set of commands that
    // must be enabled.
    const char* name;
    int cases;
    int current;
    std::vector<int> enabled;
};

class DocEnableRules : public DocTest, public ::testing::WithParamInterface<EnableCase> {};

// Each command in `all` is checked both ways. It must be enabled when it is listed in c.enabled,
// and disabled otherwise.
TEST_P(DocEnableRules, FollowTheListAndTheCurrentCase) {
    const EnableCase& c = GetParam();
    if (c.cases > 0) {
        AddCases(std::vector<std::wstring>(c.cases, L"x"));
        doc.SetCurrentIndex(c.current);
    }
    const int all[] = {ID_FILE_SAVE,   ID_FILE_SAVE_AS, ID_DATA_PREV,   ID_DATA_NEXT,
                       ID_DATA_DELETE, ID_DATA_EDIT,    ID_DATA_RECALC, ID_DATA_DETAIL,
                       ID_DATA_ADD,    ID_HELP_MANUAL,  ID_HELP_README, ID_CHECK_PHI};
    for (int id : all) {
        bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
        EXPECT_EQ(doc.IsCommandEnabled(id), expected) << c.name << " command " << id;
    }
}

// kAlways holds the commands enabled even with an empty list. With appends them to any set.
const std::vector<int> kAlways = {ID_DATA_ADD, ID_HELP_MANUAL, ID_HELP_README, ID_CHECK_PHI};
std::vector<int> With(std::vector<int> ids) {
    ids.insert(ids.end(), kAlways.begin(), kAlways.end());
    return ids;
}
// kHasCases holds the commands that need at least one case. HasCasesWith adds them and kAlways to
// the step commands a state allows.
const std::vector<int> kHasCases = {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_DATA_DELETE,
                                    ID_DATA_EDIT, ID_DATA_RECALC,  ID_DATA_DETAIL};
std::vector<int> HasCasesWith(std::vector<int> ids) {
    ids.insert(ids.end(), kHasCases.begin(), kHasCases.end());
    return With(ids);
}

// Prev needs a case before the current one, and Next needs one after it. The only case of a
// one-case list enables neither.
INSTANTIATE_TEST_SUITE_P(
    States, DocEnableRules,
    ::testing::Values(EnableCase{"Empty", 0, -1, With({})},
                      EnableCase{"OnlyCase", 1, 0, HasCasesWith({})},
                      EnableCase{"FirstOfThree", 3, 0, HasCasesWith({ID_DATA_NEXT})},
                      EnableCase{"MiddleOfThree", 3, 1, HasCasesWith({ID_DATA_PREV, ID_DATA_NEXT})},
                      EnableCase{"LastOfThree", 3, 2, HasCasesWith({ID_DATA_PREV})}),
    CaseName<EnableCase>);

// The label pads each number to five characters: "    0 /     0". A new document starts with font
// size 11 and margins of 1500.
TEST_F(DocTest, NewDocumentShowsNoCaseThePictureAndTheDefaultPanel) {
    EXPECT_EQ(Label(), L"    0 /     0");
    EXPECT_TRUE(doc.ShowsManual());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(panel.GetText(IDC_TITLE), kFreshTitle);
    EXPECT_EQ(doc.FontSize(), 11);
    EXPECT_EQ(doc.GetSettings().rcMargin[0], 1500);
    EXPECT_EQ(doc.GetSettings().rcMargin[3], 1500);
}

// Until the main window exists there is no panel: the commands and a file read at start-up
// run without one, and the current index is still kept within the list.
TEST(DocWithoutWindow, RunsWithoutAPanel) {
    // This test uses no DocTest fixture, so no panel is ever attached. nCurrent = 5 with two cases
    // is clamped to the last index, 1. FillPanel reports false without a panel. Add and delete
    // leave the count at 2. The only message shown is the delete question.
    CRecordingMessages messages;
    CFakeViews views;
    CRecordingShell shell;
    CFakeOptionDialog option;
    CFakeEditDialog edit;
    CTARVODoc doc({messages, views, shell, option, edit}, TARVO_BIN_DIR "/");
    EXPECT_TRUE(doc.OnNewDocument());
    CDocSettings settings;
    settings.nCurrent = 5;
    ASSERT_TRUE(doc.LoadFromBytes(WriteCaseFile(settings, std::vector<CRTData>(2))));
    EXPECT_EQ(doc.CurrentIndex(), 1);
    EXPECT_FALSE(doc.FillPanel(doc.GetCase(0)));
    doc.OnDataAdd();
    doc.OnDataRecalc();
    doc.OnDataPrev();
    doc.OnPhiCheck();
    doc.OnDataDelete();
    EXPECT_EQ(doc.GetCaseCount(), 2);
    EXPECT_EQ(doc.CurrentIndex(), 1);
    EXPECT_TRUE(messages.shown.size() == 1u && messages.shown[0].buttons == MessageButtons::YesNo);
}

// Every setting the last document changed is reset. That includes font, margins, frame flag,
// picture, modified flag and the panel's H1, which shows the default "120".
TEST_F(DocTest, NewDocumentResetsEverythingTheLastOneChanged) {
    AddCases({L"a", L"b"});
    ChangeSettings(doc, [](CDocSettings& s) {
        s.nFontSize = 14;
        SetMargins(s, {1, 2, 3, 4});
        s.bDrawFrame = 0;
    });
    doc.SetShowManual(false);
    doc.SetModifiedFlag();
    panel.SetText(IDC_H1, L"999");

    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.Cases().empty());
    EXPECT_EQ(doc.CurrentIndex(), -1);
    EXPECT_EQ(doc.FontSize(), 11);
    EXPECT_EQ(doc.GetSettings().rcMargin[1], 1500);
    EXPECT_EQ(doc.GetSettings().bDrawFrame, 1);
    EXPECT_TRUE(doc.ShowsManual());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(panel.GetText(IDC_H1), L"120");
    EXPECT_EQ(Label(), L"    0 /     0");
}

// ---------------------------------------------------------------- add and recalculate

TEST_F(DocTest, AddOnAnEmptyDocumentTakesThePanel) {
    // With no case, add takes the panel as it is. H1 is typed as "150" and stored as 1.5, because
    // the panel shows it a hundredfold. Nothing is asked, since there is no stored case whose
    // values could be dropped.
    panel.SetText(IDC_TITLE, L"擁壁A");
    panel.SetText(IDC_H1, L"150");
    doc.OnDataAdd();

    ASSERT_EQ(doc.Cases().size(), 1u);
    EXPECT_EQ(doc.Cases()[0].m_strTitle, L"擁壁A");
    EXPECT_DOUBLE_EQ(doc.Cases()[0].m_H1, 1.5);
    EXPECT_EQ(doc.CurrentIndex(), 0);
    EXPECT_EQ(Label(), L"    1 /     1");
    EXPECT_FALSE(doc.ShowsManual());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(views.repaints, 1);
    EXPECT_TRUE(messages.shown.empty());
}

// Typed values are asked about first; discarded, the new case is the stored one's copy.
TEST_F(DocTest, AddWithACurrentCaseDuplicatesTheStoredCaseNotThePanel) {
    // Answer No discards the typed title and H1 "0". The second case is then a copy of the stored
    // case, with the first title and the default 1.2. The panel is refilled from that copy. The
    // question offers Yes, No and Cancel.
    panel.SetText(IDC_TITLE, L"擁壁A");
    doc.OnDataAdd();
    panel.SetText(IDC_TITLE, L"typed, never applied");
    panel.SetText(IDC_H1, L"0");
    messages.answer = MessageAnswer::No;
    doc.OnDataAdd();

    ASSERT_EQ(doc.Cases().size(), 2u);
    EXPECT_EQ(doc.Cases()[1].m_strTitle, L"擁壁A");
    EXPECT_DOUBLE_EQ(doc.Cases()[1].m_H1, 1.2);
    EXPECT_EQ(doc.CurrentIndex(), 1);
    EXPECT_EQ(Label(), L"    2 /     2");
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"擁壁A");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);
}

// The expected warning is built by reading the same panel into a fresh case and calling Validate.
// This ties the test to the check's own text rather than a hard-coded one. Nothing is added,
// marked, repainted or switched away from the picture.
TEST_F(DocTest, AddWithInvalidPanelValuesAddsNothing) {
    panel.SetText(IDC_H1, L"abc");
    panel.SetText(IDC_MU, L"1.5");
    CRTData expected;
    ReadPanel(panel, expected);

    doc.OnDataAdd();
    EXPECT_TRUE(doc.Cases().empty());
    EXPECT_EQ(doc.CurrentIndex(), -1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, expected.Validate());
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(views.repaints, 0);
    EXPECT_TRUE(doc.ShowsManual());
}

// Values that fail the check leave the case as it was: nothing is drawn, judged or saved from
// them, and the panel keeps the typed text for correction.
TEST_F(DocTest, RecalculateWithInvalidValuesLeavesTheCaseAsItWas) {
    // FillPanel shows the stored case, and OnHelpManual switches to the picture. Zeroing repaints
    // leaves only the recalc's repaint to count. An H1 of "0" fails the check. The warning must
    // equal Validate of the stored case overlaid with the panel.
    AddCases({L"a"});
    doc.FillPanel(doc.GetCase(0));
    doc.OnHelpManual();
    views.repaints = 0;
    panel.SetText(IDC_H1, L"0");
    panel.SetText(IDC_TITLE, L"b");

    const CRTData before = doc.Cases()[0];
    doc.OnDataRecalc();
    ASSERT_EQ(messages.shown.size(), 1u);
    CRTData typed = before;
    doc.ReadPanel(typed);
    EXPECT_EQ(messages.shown[0].text, typed.Validate());
    // The failed recalc stores nothing and records no undo step. The typed texts stay in the
    // panel.
    EXPECT_TRUE(doc.Cases()[0] == before);
    EXPECT_EQ(panel.GetText(IDC_H1), L"0");
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"b");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(views.repaints, 0);
    EXPECT_TRUE(doc.ShowsManual());
    EXPECT_TRUE(views.status.empty());

    // A valid H1 of 140 is stored as 1.4. The document is marked, repainted once, and switched to
    // the sheet.
    panel.SetText(IDC_H1, L"140");
    doc.OnDataRecalc();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(doc.Cases()[0].m_H1, 1.4);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(views.repaints, 1);
    EXPECT_FALSE(doc.ShowsManual());
    // The verdict of the new values is said in the status bar.
    EXPECT_TRUE(views.status == L"計算しました: すべて OK");

    // An L2 of 10 makes some check fail. rfind at position 0 is a starts-with test, so the status
    // must begin with "NG ".
    panel.SetText(IDC_L2, L"10");
    doc.OnDataRecalc();
    EXPECT_EQ(views.status.rfind(L"NG ", 0), 0u);
}

// The panel text has an ASCII space before the designation and an ideographic space (U+3000) after
// it. The stored designation must have both trimmed.
TEST_F(DocTest, RecalculateTrimsTheDesignationsOfTheStoredCase) {
    AddCases({L"a"});
    doc.FillPanel(doc.GetCase(0));
    panel.SetText(IDC_BAR_TOE, L" D16\u3000");
    doc.OnDataRecalc();
    EXPECT_EQ(doc.Cases()[0].m_strBar[SLOT_TOE], L"D16");
}

// ---------------------------------------------------------------- stepping and the picture

TEST_F(DocTest, SteppingRefillsThePanelAndStopsAtTheEnds) {
    // Prev at index 0 does nothing at all: no move, no repaint, and the picture stays. The typed
    // title is discarded by answering No. After that, Next moves and refills the panel with "b".
    // Repaints count only real moves: Next, Next and Prev make 3, and the Next at the last case
    // adds none.
    AddCases({L"a", L"b", L"c"});
    doc.OnHelpManual();
    views.repaints = 0;

    doc.OnDataPrev(); // already at the first case
    EXPECT_EQ(doc.CurrentIndex(), 0);
    EXPECT_EQ(views.repaints, 0);
    EXPECT_TRUE(doc.ShowsManual());

    panel.SetText(IDC_TITLE, L"unapplied");
    messages.answer = MessageAnswer::No;
    doc.OnDataNext();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(doc.CurrentIndex(), 1);
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"b");
    EXPECT_EQ(Label(), L"    2 /     3");
    EXPECT_FALSE(doc.ShowsManual());
    doc.OnDataNext();
    doc.OnDataNext(); // already at the last case
    EXPECT_EQ(doc.CurrentIndex(), 2);
    doc.OnDataPrev();
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"b");
    EXPECT_EQ(views.repaints, 3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Cases()[0].m_strTitle, L"a");
}

// The command always shows the picture rather than toggling it. Each call repaints, which gives 2,
// and neither call marks the document modified.
TEST_F(DocTest, InputExplanationShowsThePictureAndDoesNotToggle) {
    AddCases({L"a", L"b"});
    doc.SetShowManual(false);
    doc.OnHelpManual();
    doc.OnHelpManual();
    EXPECT_TRUE(doc.ShowsManual());
    EXPECT_EQ(views.repaints, 2);
    EXPECT_FALSE(doc.IsModified());
}

// ---------------------------------------------------------------- delete

struct DeleteCase {
    // One delete scenario: the number of cases, the current index, and the user's answer. It also
    // gives the titles left, the new current index, and the label expected.
    const char* name;
    int cases;
    int current;
    MessageAnswer answer;
    std::vector<std::wstring> remaining;
    int newCurrent;
    const wchar_t* label;
};

class DocDelete : public DocTest, public ::testing::WithParamInterface<DeleteCase> {};

// The titles are "1" to "5", cut to c.cases. The panel and label are synced to the current case
// and the picture is shown before deleting. The question is asked whenever there is a case,
// whatever the answer will be.
TEST_P(DocDelete, AsksAndKeepsTheCurrentIndexInTheList) {
    const DeleteCase& c = GetParam();
    const std::vector<std::wstring> all = {L"1", L"2", L"3", L"4", L"5"};
    AddCases(std::vector<std::wstring>(all.begin(), all.begin() + c.cases));
    doc.SetCurrentIndex(c.current);
    doc.FillPanel(doc.GetCase(c.current));
    doc.UpdateIndexLabel();
    doc.OnHelpManual();
    views.repaints = 0;
    messages.answer = c.answer;

    doc.OnDataDelete();
    ASSERT_EQ(messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(messages.shown[0].text, kDeleteQuestion);
    EXPECT_EQ(messages.shown[0].caption, L"TARVO");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Titles(), c.remaining) << c.name;
    EXPECT_EQ(doc.CurrentIndex(), c.newCurrent) << c.name;
    EXPECT_EQ(Label(), c.label) << c.name;
    bool deleted = c.answer == MessageAnswer::Yes;
    EXPECT_EQ(doc.IsModified(), deleted) << c.name;
    EXPECT_EQ(views.repaints, deleted ? 1 : 0) << c.name;
    // The panel shows the new current case; with none left it keeps the deleted values.
    std::wstring shown = c.newCurrent >= 0 && deleted ? c.remaining[c.newCurrent] : all[c.current];
    EXPECT_EQ(panel.GetText(IDC_TITLE), shown) << c.name;
    EXPECT_TRUE(doc.ShowsManual()) << c.name;
}

// Middle: deleting index 2 of 5 keeps index 2, which now names "4". Last: deleting index 4 moves
// to 3. Only: the list empties, the index becomes -1, and the label reads 0 of 0. AnsweredNo:
// nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocDelete,
    ::testing::Values(
        DeleteCase{
            "Middle", 5, 2, MessageAnswer::Yes, {L"1", L"2", L"4", L"5"}, 2, L"    3 /     4"},
        DeleteCase{"Last", 5, 4, MessageAnswer::Yes, {L"1", L"2", L"3", L"4"}, 3, L"    4 /     4"},
        DeleteCase{"Only", 1, 0, MessageAnswer::Yes, {}, -1, L"    0 /     0"},
        DeleteCase{"AnsweredNo", 3, 1, MessageAnswer::No, {L"1", L"2", L"3"}, 1, L"    2 /     3"}),
    CaseName<DeleteCase>);

// With no case, delete asks nothing. RemoveCase(0) on the empty list returns false.
TEST_F(DocTest, DeleteOnAnEmptyDocumentAsksNothing) {
    doc.OnDataDelete();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(doc.RemoveCase(0));
}

// ---------------------------------------------------------------- page plan

TEST_F(DocTest, PagePlanTakesTwoPagesPerMarkedCase) {
    // Case b is not printed, so a and c take two pages each, giving 4. Page numbers start at 1.
    // Pages 5, 0 and -1 are outside the plan and give nullptr.
    AddCases({L"a", L"b", L"c"});
    ChangeCase(doc, 1, [](CRTData& c) { c.m_bPrint = 0; });
    EXPECT_EQ(doc.GetPrintPageCount(), 4);
    const struct {
        int page;
        const wchar_t* title;
    } pages[] = {{1, L"a"},    {2, L"a"},    {3, L"c"},    {4, L"c"},
                 {5, nullptr}, {0, nullptr}, {-1, nullptr}};
    for (const auto& p : pages) {
        const CRTData* rt = doc.GetCaseForPage(p.page);
        if (p.title)
            EXPECT_EQ(rt ? rt->m_strTitle : L"(none)", p.title) << "page " << p.page;
        else
            EXPECT_EQ(rt, nullptr) << "page " << p.page;
    }
    // With every case unmarked the plan is empty, and even page 1 has no case.
    for (int i = 0; i < doc.GetCaseCount(); ++i)
        ChangeCase(doc, i, [](CRTData& c) { c.m_bPrint = 0; });
    EXPECT_EQ(doc.GetPrintPageCount(), 0);
    EXPECT_EQ(doc.GetCaseForPage(1), nullptr);
}

// A case that asks for seismic checks takes a third page with selector 3; the others keep
// their two pages, the first and the second half.
TEST_F(DocTest, PagePlanGivesSeismicCasesAThirdPage) {
    // a has kh2 set, so it takes 3 pages. b has kh1 but is not printed, so it takes none. c takes
    // 2 and d takes 3, giving 8 pages in all. part is checked as an int: 1 and 2 are the two
    // halves and 3 is the seismic page.
    AddCases({L"a", L"b", L"c", L"d"});
    ChangeCase(doc, 0, [](CRTData& c) { c.m_kh2 = 0.25; });
    ChangeCase(doc, 1, [](CRTData& c) {
        c.m_bPrint = 0;
        c.m_kh1 = 0.2;
    });
    ChangeCase(doc, 3, [](CRTData& c) { c.m_kh1 = 0.2; });
    EXPECT_EQ(doc.GetPrintPageCount(), 8);
    const struct {
        int page;
        const wchar_t* title;
        int selector;
    } pages[] = {{1, L"a", 1}, {2, L"a", 2}, {3, L"a", 3}, {4, L"c", 1},    {5, L"c", 2},
                 {6, L"d", 1}, {7, L"d", 2}, {8, L"d", 3}, {9, nullptr, 0}, {0, nullptr, 0}};
    for (const auto& p : pages) {
        const CPlannedPage planned = doc.GetPlannedPage(p.page);
        if (p.title) {
            ASSERT_NE(planned.pageCase, nullptr) << "page " << p.page;
            EXPECT_EQ(planned.pageCase->m_strTitle, p.title) << "page " << p.page;
            EXPECT_EQ(static_cast<int>(planned.part), p.selector) << "page " << p.page;
        } else {
            EXPECT_EQ(planned.pageCase, nullptr) << "page " << p.page;
        }
    }
}

// ---------------------------------------------------------------- saving and loading

// The untouched panel of a new document, added as the first case, gives the example file.
TEST_F(DocTest, FirstCaseFromTheFreshPanelSavesAsTheExampleFile) {
    // Only the byte count, the first 16 bytes, and 16 bytes from offset 51 are compared with the
    // known file.
    doc.OnDataAdd();
    std::vector<std::uint8_t> bytes = doc.SaveToBytes();
    EXPECT_EQ(bytes.size(), 531u);
    const std::vector<std::uint8_t> head = {0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00,
                                            0x00, 0x00, 0x00, 0x00, 0xDC, 0x05, 0x00, 0x00};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    const std::vector<std::uint8_t> title = {0xFF, 0xFE, 0xFF, 0x06, 0xB0, 0x65, 0x8F, 0x89,
                                             0xC1, 0x64, 0xC1, 0x58, 0x2D, 0x8A, 0x08, 0x8A};
    EXPECT_TRUE(std::equal(title.begin(), title.end(), bytes.begin() + 51));
}

// The panel holds unapplied values for case index 1 while the picture is shown.
TEST_F(DocTest, SavingRefillsThePanelFromTheStoredCaseAndShowsTheSheet) {
    AddCases({L"a", L"b"});
    doc.SetCurrentIndex(1);
    doc.OnHelpManual();
    panel.SetText(IDC_TITLE, L"unapplied");
    panel.SetText(IDC_H1, L"500");

    // Building the bytes alone changes nothing; the save command refills.
    const std::vector<std::uint8_t> bytes = doc.SaveToBytes();
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"unapplied");
    EXPECT_TRUE(doc.ShowsManual());
    CScratchFolder folder;
    // The file holds exactly the bytes SaveToBytes built. Afterwards, the panel shows the stored
    // "b" with H1 120 in place of the typed texts, and the sheet replaces the picture.
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path() / "saved.tarvo"));
    EXPECT_EQ(ReadBytes(folder.Path() / "saved.tarvo"), bytes);
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"b");
    EXPECT_EQ(panel.GetText(IDC_H1), L"120");
    EXPECT_EQ(Label(), L"    2 /     2");
    EXPECT_FALSE(doc.ShowsManual());
}

// This is a byte round trip. Cases, current index, font size, all four margins and the page-number
// flag must survive it. Loading clears the modified flag set just before. The panel shows case c,
// whose stored H1 of 2.5 appears as "250".
TEST_F(DocTest, LoadingRestoresCasesSettingsAndPanel) {
    AddCases({L"a", L"b", L"c"});
    ChangeCase(doc, 2, [](CRTData& c) { c.m_H1 = 2.5; });
    doc.SetCurrentIndex(2);
    ChangeSettings(doc, [](CDocSettings& s) {
        s.nFontSize = 9;
        SetMargins(s, {100, 200, 300, 400});
        s.bPageNumber = 0;
    });
    std::vector<std::uint8_t> bytes = doc.SaveToBytes();

    doc.OnNewDocument();
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.LoadFromBytes(bytes));
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(doc.CurrentIndex(), 2);
    EXPECT_EQ(doc.FontSize(), 9);
    EXPECT_EQ(doc.GetSettings().rcMargin[0], 100);
    EXPECT_EQ(doc.GetSettings().rcMargin[3], 400);
    EXPECT_EQ(doc.GetSettings().bPageNumber, 0);
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"c");
    EXPECT_EQ(panel.GetText(IDC_H1), L"250");
    EXPECT_EQ(Label(), L"    3 /     3");
    EXPECT_FALSE(doc.ShowsManual());
    EXPECT_FALSE(doc.IsModified());
}

// A stored current index of 7 with three cases is clamped to the last, index 2. Next is then
// disabled.
TEST_F(DocTest, LoadedCurrentIndexBeyondTheListNamesTheLastCase) {
    CDocSettings settings;
    settings.nCurrent = 7;
    std::vector<CRTData> cases(3);
    cases[2].m_strTitle = L"last";
    ASSERT_TRUE(doc.LoadFromBytes(WriteCaseFile(settings, cases)));
    EXPECT_EQ(doc.CurrentIndex(), 2);
    EXPECT_EQ(Label(), L"    3 /     3");
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"last");
    EXPECT_FALSE(doc.OnUpdateDataNext());
}

// An empty byte vector loads successfully as a document with no cases. The settings in force are
// kept rather than reset. The commands that need cases become disabled, and the next add takes the
// panel.
TEST_F(DocTest, ZeroLengthFileGivesNoCaseAndKeepsTheSettings) {
    AddCases({L"a", L"b"});
    doc.SetCurrentIndex(1);
    ChangeSettings(doc, [](CDocSettings& s) {
        s.nFontSize = 13;
        SetMargins(s, {1, 2, 3, 4});
    });
    ASSERT_TRUE(doc.LoadFromBytes({}));
    EXPECT_TRUE(doc.Cases().empty());
    EXPECT_EQ(doc.CurrentIndex(), -1);
    EXPECT_EQ(doc.FontSize(), 13);
    EXPECT_EQ(doc.GetSettings().rcMargin[2], 3);
    EXPECT_EQ(Label(), L"    0 /     0");
    EXPECT_FALSE(doc.OnUpdateDataHasCases());
    EXPECT_FALSE(doc.OnUpdateDataNext());
    // The next case is made from the panel, as in a new document.
    panel.SetText(IDC_TITLE, L"from the panel");
    doc.OnDataAdd();
    EXPECT_EQ(Titles(), std::vector<std::wstring>{L"from the panel"});
}

// The cut file must be refused with the format warning. Cases, current index, modified flag and
// typed panel text must stay untouched, so nothing may be replaced before the whole file has been
// read.
TEST_F(DocTest, FileThatCannotBeReadLeavesTheOpenDocumentAsItWas) {
    AddCases({L"a", L"b"});
    doc.SetCurrentIndex(1);
    doc.SetModifiedFlag();
    std::vector<std::uint8_t> bytes = doc.SaveToBytes();
    bytes.resize(bytes.size() - 10); // cut inside the last case
    panel.SetText(IDC_TITLE, L"typed");

    EXPECT_FALSE(doc.LoadFromBytes(bytes));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kUnexpectedFormat);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(doc.CurrentIndex(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"typed");
}

// Bytes after the last case that are not a complete seismic block (here a damaged marker):
// every case opens, the user is told once, after the document shows them, and nothing is
// marked modified. An intact block opens without a word.
TEST_F(DocTest, OpeningAFileWithAnUnreadableEndWarnsAndKeepsTheCases) {
    // The second case's kh2 is the value a damaged seismic block loses. The intact file opens
    // without any message and keeps 0.25.
    CScratchFolder folder;
    std::vector<CRTData> cases(2);
    cases[0].m_strTitle = L"a";
    cases[1].m_strTitle = L"b";
    cases[1].m_kh2 = 0.25;
    const std::filesystem::path intact = folder.Path() / "intact.tarvo";
    std::vector<std::uint8_t> bytes = WriteCaseFile(CDocSettings{}, cases);
    WriteBytes(intact, bytes);
    ASSERT_TRUE(doc.OnOpenDocument(intact));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(doc.Cases()[1].m_kh2, 0.25);

    // This offset and the 0x20 flip of the byte three past it produce the damaged marker of the
    // comment above.
    const std::size_t block = bytes.size() - 12 - 2 * 40;
    bytes[block + 3] ^= 0x20;
    const std::filesystem::path damaged = folder.Path() / "damaged.tarvo";
    WriteBytes(damaged, bytes);
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnOpenDocument(damaged));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, L"ファイル末尾に読み取れないデータがあります。地震時の検討値"
                                      L"が失われている可能性があります。");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown[0].caption, L"TARVO");
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"a", L"b"}));
    // Both cases open, but the seismic value falls back to 0. The panel shows the first case. The
    // modified flag set before opening is cleared.
    EXPECT_EQ(doc.Cases()[1].m_kh2, 0.0);
    EXPECT_EQ(panel.GetText(IDC_TITLE), L"a");
    EXPECT_FALSE(doc.IsModified());
}

// A successful save clears the modified flag, and the file opens again after a new document.
TEST_F(DocTest, SavedFileOpensAgainAndFileErrorsAreReported) {
    CScratchFolder folder;
    AddCases({L"a"});
    doc.SetModifiedFlag();
    std::filesystem::path file = folder.Path() / "walls.tarvo";
    ASSERT_TRUE(doc.OnSaveDocument(file));
    EXPECT_FALSE(doc.IsModified());

    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnOpenDocument(file));
    EXPECT_EQ(Titles(), std::vector<std::wstring>{L"a"});

    doc.SetModifiedFlag();
    // Saving into a folder that does not exist fails and keeps the modified flag.
    EXPECT_FALSE(doc.OnSaveDocument(folder.Path() / "no such folder" / "x.tarvo"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.OnOpenDocument(folder.Path() / "missing.tarvo"));
    EXPECT_FALSE(doc.OnOpenDocument(folder.Path()));
    // Neither a FIFO without a writer nor an endless device is read.
    ASSERT_EQ(mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(doc.OnOpenDocument(folder.Path() / "fifo"));
    EXPECT_FALSE(doc.OnOpenDocument("/dev/zero"));
    // The system's reason follows in Japanese, whatever the process locale.
    ASSERT_EQ(messages.shown.size(), 5u);
    const std::wstring notFound = L"ファイルまたはフォルダーが見つかりません。";
    EXPECT_EQ(messages.shown[0].text, std::wstring(kSaveFailed) + L"\n" + notFound);
    EXPECT_EQ(messages.shown[1].text, std::wstring(kOpenFailed) + L"\n" + notFound);
    EXPECT_EQ(messages.shown[2].text,
              std::wstring(kOpenFailed) + L"\n" + L"ファイルではなくフォルダーです。");
    for (std::size_t i : {3, 4})
        EXPECT_EQ(messages.shown[i].text,
                  std::wstring(kOpenFailed) + L"\n" + L"通常のファイルではありません。");
    EXPECT_EQ(Titles(), std::vector<std::wstring>{L"a"});
}

// ---------------------------------------------------------------- the φ check box

TEST_F(DocTest, PhiCheckConvertsTheFieldTwiceAndLeavesTheCase) {
    // FillPanel shows the entered friction angle as "30.00".
    AddCases({L"a"});
    doc.FillPanel(doc.GetCase(0));
    ASSERT_EQ(panel.GetText(IDC_PHI), L"30.00");

    panel.SetCheck(IDC_PHI_CHECK, false); // the click toggles the box first
    doc.OnPhiCheck();
    // With the box cleared, the field is shown in its other form as "0.333" and the document is
    // marked modified. Checking the box again gives "30.0". The stored case keeps m_bPhiInput and
    // m_phi throughout.
    EXPECT_EQ(panel.GetText(IDC_PHI), L"0.333");
    EXPECT_TRUE(doc.IsModified());
    panel.SetCheck(IDC_PHI_CHECK, true);
    doc.OnPhiCheck();
    EXPECT_EQ(panel.GetText(IDC_PHI), L"30.0");
    EXPECT_EQ(doc.Cases()[0].m_bPhiInput, 1);
    EXPECT_EQ(doc.Cases()[0].m_phi, CRTData().m_phi);
}

} // namespace

// ---------------------------------------------------------------- nothing typed is lost

// Every command that would drop values typed in the panel asks first. Yes applies them as
// 再計算 does and goes on; No discards them and goes on; Cancel stops with the text kept.
TEST_F(DocTest, CommandsThatDropTypedValuesAskFirst) {
    // Each command starts from index 1 of three cases, and currentAfter is where it ends when it
    // goes on. Add appends, so it ends at 3. Each answer runs on a fresh document, with the sink
    // cleared after GoTo(1) so only the question counts. Yes stores the typed title in case index
    // 1. No keeps "b". Cancel keeps index 1 and the typed text.
    const struct {
        const char* name;
        std::function<void(CTARVODoc&)> command;
        int currentAfter; // when the command goes on
    } commands[] = {
        {"prev", [](CTARVODoc& d) { d.OnDataPrev(); }, 0},
        {"next", [](CTARVODoc& d) { d.OnDataNext(); }, 2},
        {"go to", [](CTARVODoc& d) { d.OnDataGoTo(2); }, 2},
        {"add", [](CTARVODoc& d) { d.OnDataAdd(); }, 3},
    };
    for (const auto& k : commands) {
        for (MessageAnswer answer :
             {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}) {
            SCOPED_TRACE(std::string(k.name) + " answer " + std::to_string(int(answer)));
            doc.OnNewDocument();
            AddCases({L"a", L"b", L"c"});
            doc.OnDataGoTo(1);
            messages.shown.clear();
            panel.SetText(IDC_TITLE, L"typed");
            messages.answer = answer;
            k.command(doc);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, L"入力値が反映されていません。再計算しますか？");
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
            EXPECT_EQ(doc.Cases()[1].m_strTitle, answer == MessageAnswer::Yes ? L"typed" : L"b");
            EXPECT_EQ(doc.CurrentIndex(), answer == MessageAnswer::Cancel ? 1 : k.currentAfter);
            if (answer == MessageAnswer::Cancel) {
                EXPECT_EQ(panel.GetText(IDC_TITLE), L"typed");
            }
        }
    }
}

// A panel that shows the stored case asks nothing; applying invalid values stops the command.
TEST_F(DocTest, QuestionOnlyForTypedValuesAndInvalidOnesStopTheCommand) {
    // GoTo(0) fills the panel from the stored case, so Next finds nothing typed and asks nothing.
    AddCases({L"a", L"b"});
    doc.OnDataGoTo(0);
    messages.shown.clear();
    doc.OnDataNext();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(doc.CurrentIndex(), 1);

    // With H1 typed as "0", answering Yes runs the check, which fails. The command stops at index
    // 1. The panel keeps "0", and the stored H1 stays 1.2.
    panel.SetText(IDC_H1, L"0");
    messages.answer = MessageAnswer::Yes;
    doc.OnDataPrev();
    ASSERT_EQ(messages.shown.size(), 2u); // the question, then the check's message
    EXPECT_EQ(doc.CurrentIndex(), 1);
    EXPECT_EQ(panel.GetText(IDC_H1), L"0");
    EXPECT_DOUBLE_EQ(doc.Cases()[1].m_H1, 1.2);
}

// ---------------------------------------------------------------- undo and redo

// Each change of the document is undone back to the very bytes of the file before it, and
// redone to the bytes after it; the modified flag follows the state last saved.
TEST_F(DocTest, UndoAndRedoOfEveryChangeReturnToTheSameBytes) {
    // Each entry makes one undoable change to a two-case document. Yes answers whatever question
    // the change asks, such as the delete question. The edit entry selects the first case and
    // moves it down.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"recalc",
         [this] {
             panel.SetText(IDC_H1, L"150");
             doc.OnDataRecalc();
         }},
        {"add", [this] { doc.OnDataAdd(); }},
        {"delete", [this] { doc.OnDataDelete(); }},
        {"detail",
         [this] {
             optionDialog.user = [](CFakeControls& c) {
                 c.SetText(IDC_GAMMA_C, L"23.5");
                 return true;
             };
             doc.OnDataDetail();
         }},
        {"edit",
         [this] {
             editDialog.user = [](CEditList& list) {
                 list.Select(0);
                 list.MoveDown();
                 return true;
             };
             doc.OnDataEdit();
         }},
    };
    for (const auto& k : changes) {
        SCOPED_TRACE(k.name);
        doc.OnNewDocument();
        AddCases({L"a", L"b"});
        doc.SetCurrentIndex(1);
        const auto saved = doc.SaveToBytes();
        // Loading the saved bytes sets the baseline: no history, not modified, and `saved` as the
        // state on disk.
        ASSERT_TRUE(doc.LoadFromBytes(saved)); // opened: the state on disk
        messages.answer = MessageAnswer::Yes;
        k.change();
        const auto changed = doc.SaveToBytes();
        ASSERT_NE(changed, saved);
        ASSERT_TRUE(doc.CanUndo());

        // Undo must restore the saved bytes and clear the modified flag. It must leave a redo, and
        // refill the panel with the current case's title.
        doc.OnEditUndo();
        EXPECT_EQ(doc.SaveToBytes(), saved);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(doc.CanRedo());
        EXPECT_EQ(panel.GetText(IDC_TITLE), doc.GetCase(doc.CurrentIndex())->m_strTitle);

        doc.OnEditRedo();
        EXPECT_EQ(doc.SaveToBytes(), changed);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_FALSE(doc.CanRedo());
    }
}

// A new change ends what could be redone; a new or opened document has no history.
TEST_F(DocTest, ANewChangeEndsTheRedoAndOpeningEndsTheHistory) {
    // Undoing an add and then adding again drops the redo but keeps an undo. Loading bytes and
    // starting a new document each clear the whole history.
    AddCases({L"a"});
    doc.OnDataAdd();
    doc.OnEditUndo();
    ASSERT_TRUE(doc.CanRedo());
    doc.OnDataAdd();
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_TRUE(doc.CanUndo());
    ASSERT_TRUE(doc.LoadFromBytes(doc.SaveToBytes()));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    doc.OnNewDocument();
    EXPECT_FALSE(doc.CanUndo());
}
