// tarvo-cli design end to end: the section, checks and counts it writes against the same search
// in this process, the document -o writes, the exit status when nothing passes, and the ranges
// it refuses without writing anything.
#include "FileContents.h"
#include "NamedWalls.h"
#include "RunTarvoCli.h"
#include "ScratchFolder.h"
#include "ShippedBarTable.h"
#include "calc/Calculate.h"
#include "design/AutoDesign.h"
#include "model/CaseFile.h"
#include "model/TextCodec.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The bar table file every run passes with --reinf, found from the test data folder.
const std::string kReinf = TARVO_TEST_DATA "/../res/reinf.txt";

// The exit status, and the full text the command wrote to stdout and stderr, read back from files
// after the run.
struct CDesignRun {
    int status;
    std::string out;
    std::string err;
};

// A small grid of the default wall: T1 15 to 25, T2 from T1, D2 20 to 30, L1 0 to 75 and L2
// 25 to 150 by 25 cm.
const std::vector<std::string> kRanges = {"--range", "T1=15:25:10",       "--range", "D2=20:30:10",
                                          "--range", "L1=0:75:25",        "--range", "L2=25:150:25",
                                          "--range", "pitch_wall=150,300"};

// Builds the in-process version of kRanges, so AutoDesign searches the same grid the command is
// given. For example, L1 0 to 75 by 25 gives 0, 25, 50 and 75 cm. Dimensions that kRanges does not
// name keep their DefaultDesignGrid values.
CDesignGrid SmallGrid(const CRTData& c) {
    CDesignGrid grid = DefaultDesignGrid(c);
    grid[DesignDimension::T1] = {false, 15, 25, 10};
    grid[DesignDimension::D2] = {false, 20, 30, 10};
    grid[DesignDimension::L1] = {false, 0, 75, 25};
    grid[DesignDimension::L2] = {false, 25, 150, 25};
    grid.members[SLOT_WALL].pitches = {150, 300};
    return grid;
}

// Writes a fresh two-case document for each test. The second case is a default CRTData titled 標準,
// and "--case 2" picks it: the tests compare results against m_cases[1].
class DesignCommand : public ::testing::Test {
protected:
    void SetUp() override {
        m_cases = {Wall35(), CRTData()};
        m_cases[1].SetTitle(L"標準");
        CDocSettings settings;
        // The test checks later that appending a designed case leaves this current-case index at
        // 0.
        settings.nCurrent = 0;
        m_file = m_folder.File("walls.tarvo");
        WriteBytes(m_file, WriteCaseFile(settings, m_cases));
    }

    // Takes the arguments by value, so the caller's vector is unchanged. It puts the subcommand,
    // the document and the bar table in front of them. Each call sends stdout and stderr to the
    // same two files, so every run overwrites the one before.
    CDesignRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"design", m_file, "--reinf", kReinf});
        const std::string out = m_folder.File("stdout"), err = m_folder.File("stderr");
        const int status = RunTarvoCli(args, {out, err});
        return {status, ReadText(out), ReadText(err)};
    }

    CScratchFolder m_folder;
    std::string m_file;
    std::vector<CRTData> m_cases;
};

// Invalid JSON, or JSON that is not an object, gives an empty object. The field checks that follow
// then fail instead of crashing.
QJsonObject Json(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

TEST_F(DesignCommand, WritesTheSearchedSectionAndAppendsItAsANewCase) {
    std::vector<std::string> args = kRanges;
    const std::string out = m_folder.File("designed.tarvo");
    args.insert(args.end(), {"--case", "2", "--format", "json", "-o", out});
    const CDesignRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;

    // Runs the same search in this process on the same case, grid and bars. Because of that, every
    // number in the JSON is compared exactly with EXPECT_EQ, not within a tolerance.
    const CDesignOutcome expected =
        AutoDesign(m_cases[1], SmallGrid(m_cases[1]), ShippedBarTable(), 1);
    ASSERT_EQ(expected.status, CDesignOutcome::Status::Designed);
    const CRTData& best = expected.best.front().c;
    const QJsonObject json = Json(run.out);
    EXPECT_EQ(json["status"].toString(), "designed");
    const QJsonObject section = json["best"].toObject();
    EXPECT_EQ(section["T1"].toDouble(), best.m_T1);
    EXPECT_EQ(section["T2"].toDouble(), best.m_T2);
    EXPECT_EQ(section["D2"].toDouble(), best.m_D2);
    EXPECT_EQ(section["L1"].toDouble(), best.m_L1);
    EXPECT_EQ(section["L2"].toDouble(), best.m_L2);
    EXPECT_EQ(section["heel"].toObject()["bar"].toString().toStdWString(),
              best.m_strBar[SLOT_HEEL]);
    EXPECT_EQ(section["wall"].toObject()["pitch"].toInt(), best.m_nPitch[SLOT_WALL]);
    EXPECT_EQ(section["cost"].toDouble(), expected.best.front().cost.cost);
    // Runs the checks again with Calculate on the best section. The governing check and the
    // utilisations then come from this calculation and not from the search.
    const CDesignResult r = Calculate(best, ShippedBarTable());
    EXPECT_EQ(section["governing"].toString().toStdString(), CheckName(*GoverningCheck(r)).key);
    const QJsonArray checks = section["checks"].toArray();
    ASSERT_FALSE(checks.isEmpty());
    EXPECT_EQ(checks[0].toObject()["utilisation"].toDouble(), r.checks[0].utilisation);
    const QJsonObject counts = json["counts"].toObject();
    // The counts are compared as doubles, because JSON stores every number as a double.
    EXPECT_EQ(counts["calculated"].toDouble(), static_cast<double>(expected.calculated));
    EXPECT_EQ(counts["sections"].toDouble(), static_cast<double>(expected.sections));
    EXPECT_EQ(json["front"].toArray().size(), static_cast<qsizetype>(expected.front.size()));

    // The original cases come back as they were, the designed one follows with its title.
    CDocSettings settings;
    std::vector<CRTData> written;
    bool unreadableTail = false;
    ASSERT_EQ(ReadCaseFile(ReadBytes(out), settings, written, unreadableTail), CaseFileStatus::Ok);
    EXPECT_FALSE(unreadableTail);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], m_cases[0]);
    EXPECT_EQ(written[1], m_cases[1]);
    // The appended case should be the best section with its title passed through DesignedTitle,
    // and otherwise identical.
    CRTData designed = best;
    designed.SetTitle(DesignedTitle(L"標準"));
    EXPECT_EQ(written[2], designed);
    EXPECT_EQ(settings.nCurrent, 0);

    // The text names the governing check with a star.
    args = kRanges;
    args.insert(args.end(), {"--case", "2"});
    const CDesignRun text = Run(args);
    EXPECT_EQ(text.status, 0);
    const std::wstring governing = CheckName(*GoverningCheck(r)).label;
    // stdout holds bytes, so the expected line is encoded to UTF-8 first. The line is two spaces,
    // a star and the governing check's label.
    EXPECT_NE(text.out.find(EncodeUtf8(L"  * " + governing)), std::string::npos) << text.out;
}

// Exit status 1 marks a search where nothing passes, which is kept apart from status 2 for
// rejected arguments.
TEST_F(DesignCommand, EndsWithStatusOneAndTheNearestMissWhenNothingPasses) {
    const std::string out = m_folder.File("designed.tarvo");
    // A base of at most 0.75 m under the 3.5 m wall overturns whatever its bars.
    const std::vector<std::string> args = {"--range",  "L1=0:25:25", "--range", "L2=0:50:25",
                                           "--format", "json",       "-o",      out};
    // There is no --case here, so the command designs whichever case it takes by default.
    const CDesignRun run = Run(args);
    EXPECT_EQ(run.status, 1) << run.err;
    const QJsonObject json = Json(run.out);
    EXPECT_EQ(json["status"].toString(), "nothing_feasible");
    const QJsonObject miss = json["nearestMiss"].toObject();
    EXPECT_FALSE(miss["check"].toString().isEmpty());
    EXPECT_GT(miss["utilisation"].toDouble(), 1.0);
    // No document is written when no section passes.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Each bad request must end with status 2, print its message to stderr, print nothing to stdout
// and create no -o file. The messages are matched as substrings, so only the start of the
// bilingual text is given.
TEST_F(DesignCommand, RefusesABadRangeWithAMessageAndWritesNothing) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } bad[] = {
        {{"--range", "T1=30:20:5"}, "T1: 終わりが始めより小さくなっています / T1: the range ends"},
        {{"--range", "L2=0:100:0"}, "L2: 刻みは 0 より大きくしてください / L2: the step"},
        {{"--range", "T9=1:2:1"}, "--range T9=1:2:1: 範囲は NAME=FROM:TO:STEP"},
        {{"--range", "T1=20:30"}, "--range T1=20:30: 範囲は NAME=FROM:TO:STEP"},
        {{"--range", "T1=a:30:5"}, "--range T1=a:30:5: 範囲は"},
        {{"--range", "pitch_toe=100,0"}, "pitch_toe: 間隔は 0 より大きくしてください"},
        {{"--range", "T1=20:30:5", "--range", "T1=20:40:5"}, "--range T1: 二度指定されています"},
        {{"--range", "L1=0:50:5", "--fix", "L1"}, "--fix L1: 範囲と固定が重なっています"},
        {{"--fix", "H1"}, "--fix H1: 設計変数は"},
        {{"--price-steel", "-3"}, "price-steel: 単価は 0 以上の数値にしてください"},
        {{"--price-concrete", "abc"}, "--price-concrete abc: 単価は数値です / a price is a number"},
        {{"--format", "csv"}, "--format csv: json, text のどちらかです"},
    };
    // Every entry uses the same output path. No run should create the file, so a file left by an
    // earlier entry would make the later checks fail.
    for (const auto& b : bad) {
        std::vector<std::string> args = b.args;
        const std::string out = m_folder.File("designed.tarvo");
        args.insert(args.end(), {"-o", out});
        const CDesignRun run = Run(args);
        EXPECT_EQ(run.status, 2) << b.message;
        EXPECT_NE(run.err.find(b.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(std::filesystem::exists(out)) << b.message;
    }
}

} // namespace
