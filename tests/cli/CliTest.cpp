// tarvo-cli end to end: the built program run on files made for each test, with its standard
// output, standard error and exit status.
#include "FileContents.h"
#include "GoldenCases.h"
#include "RunTarvoCli.h"
#include "ScratchFolder.h"
#include "model/BarTable.h"
#include "model/CaseFile.h"
#include "model/SystemErrorText.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Whether the build has the drawing program (png, pdf): a build of the core alone has tarvo-cli's
// text commands only.
constexpr bool kDrawingBuilt = TARVO_WITH_DRAWING;

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

std::string Utf8(const std::wstring& text) {
    return EncodeUtf8(text);
}

class Cli : public testing::Test {
protected:
    // Standard output goes to a file of the test, or to `device` (and is then not read back).
    RunResult Run(const std::vector<std::string>& args, const fs::path& device = {}) {
        const fs::path out = device.empty() ? fs::path(Path("stdout")) : device;
        const fs::path err = Path("stderr");
        const int status =
            RunTarvoCli(args, {out.string(), err.string(), m_memoryKiB, m_fileSizeKiB});
        return {status, device.empty() ? ReadText(out) : "", ReadText(err)};
    }

    std::string Path(const std::string& name) const { return m_scratch.File(name); }

    // Two cases "A" (valid) and "B"; B fails the check when its wall height is zero.
    std::string TwoCaseFile(const std::string& name, int current, double heightOfB) {
        std::vector<CRTData> cases(2);
        cases[0].m_strTitle = L"A";
        cases[1].m_strTitle = L"B";
        cases[1].m_H1 = heightOfB;
        CDocSettings settings;
        settings.nCurrent = current;
        WriteBytes(Path(name), WriteCaseFile(settings, cases));
        return Path(name);
    }

    // A file of `count` default cases.
    std::string ManyCaseFile(const std::string& name, std::size_t count) {
        WriteBytes(Path(name), WriteCaseFile(CDocSettings(), std::vector<CRTData>(count)));
        return Path(name);
    }

    CScratchFolder m_scratch;
    rlim_t m_memoryKiB = 0;   // a limit of the program's address space; 0 for none
    rlim_t m_fileSizeKiB = 0; // a limit of the size of the files it writes; 0 for none
};

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n"));
}

// The sheet is the clipboard text: every line ends with CR LF and no bare line feed occurs.
void ExpectClipboardLines(const std::string& sheet) {
    ASSERT_GE(sheet.size(), 2u);
    EXPECT_EQ(sheet.substr(sheet.size() - 2), "\r\n");
    for (std::size_t i = sheet.find('\n'); i != std::string::npos; i = sheet.find('\n', i + 1))
        ASSERT_EQ(sheet[i - 1], '\r') << "bare line feed at byte " << i;
}

// Without a file: the sheet of a new default case, as the golden clipboard text has it, with
// the bar table found beside the executable (the test runs in another folder).
TEST_F(Cli, SheetOfANewDefaultCaseIsTheGoldenSheet) {
    RunResult r = Run({"sheet"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, ReadText(fs::path(TARVO_TEST_DATA) / "golden" / "default.txt"));
}

TEST_F(Cli, SheetOfTheCurrentOrTheChosenCase) {
    std::string file = TwoCaseFile("two.tarvo", 1, 1.2);
    RunResult current = Run({"sheet", file});
    EXPECT_EQ(current.status, 0);
    EXPECT_EQ(FirstLine(current.out), "B");

    RunResult first = Run({"sheet", "--case", "1", file});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(FirstLine(first.out), "A");
    ExpectClipboardLines(first.out);

    for (const char* number : {"0", "3", "x", "-1", "+1", "1x", "4294967297", "99999999999"}) {
        RunResult none = Run({"sheet", file, std::string("--case=") + number});
        EXPECT_EQ(none.status, 2) << number;
        EXPECT_EQ(none.out, "") << number;
        EXPECT_NE(none.err, "") << number;
    }
}

// A bar table that cannot be loaded is reported with the path tried and the reason, the output
// is written all the same, and the exit status 3 tells a batch.
TEST_F(Cli, OutputWithoutBarTableIsWrittenAndEndsWithStatus3) {
    fs::create_directory(Path("folder"));
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    WriteBytes(Path("heading-only.txt"), {'h', '\n'});
    const struct {
        std::string path;
        std::wstring reason;
    } tables[] = {
        {Path("missing.txt"), L"ファイルまたはフォルダーが見つかりません。"},
        {Path("folder"), L"ファイルではなくフォルダーです。"},
        {Path("fifo"), L"通常のファイルではありません。"},
        {"/dev/zero", L"通常のファイルではありません。"},
        {Path("heading-only.txt"), L"有効な行がありません。"},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.path);
        const std::string said = "tarvo-cli: " + table.path + ": " +
                                 Utf8(kBarTableLoadFailedMessage) + " (" + Utf8(table.reason) +
                                 ")\n";
        RunResult sheet = Run({"sheet", "--reinf", table.path});
        EXPECT_EQ(sheet.status, 3);
        EXPECT_EQ(sheet.err, said);
        EXPECT_EQ(FirstLine(sheet.out), Utf8(CRTData().m_strTitle));

        if (kDrawingBuilt) {
            RunResult pdf = Run({"pdf", "-o", Path("out.pdf"), "--reinf", table.path});
            EXPECT_EQ(pdf.status, 3);
            EXPECT_EQ(pdf.err, said);
            EXPECT_EQ(ReadText(Path("out.pdf")).substr(0, 5), "%PDF-");
        }
    }
    // A failure of the command itself keeps its own status.
    RunResult missing = Run({"sheet", Path("missing.tarvo"), "--reinf", Path("missing.txt")});
    EXPECT_EQ(missing.status, 2);
}

// Valid lines beyond the twentieth are said once; the sheet is computed with the first twenty.
TEST_F(Cli, BarTableLinesBeyondTheTwentiethAreSaidOnce) {
    std::string table = "heading\n";
    for (int i = 0; i < 25; ++i)
        table += "D13 SD295 127,127,195,295,40,995,295\n";
    WriteBytes(Path("long.txt"), Bytes(table.begin(), table.end()));
    RunResult r = Run({"sheet", "--reinf", Path("long.txt")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err,
              "tarvo-cli: " + Path("long.txt") + ": " + Utf8(kBarTableLinesLeftOutMessage) + "\n");
    EXPECT_EQ(FirstLine(r.out), Utf8(CRTData().m_strTitle));
}

// Output that does not reach standard output is a failure with its reason, whichever command
// wrote it.
TEST_F(Cli, StandardOutputThatCannotBeWrittenIsStatus2) {
    const std::string file = TwoCaseFile("two.tarvo", 0, 1.2);
    const std::string said =
        "tarvo-cli: 標準出力に書き込めません / cannot write to standard output (" +
        Utf8(L"ディスクの空き領域が不足しています。") + ")\n";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"sheet", file}, {"check", file}, {"table", file}, {"--help"}}) {
        SCOPED_TRACE(args[0]);
        RunResult r = Run(args, "/dev/full");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, said);
    }
}

TEST_F(Cli, CheckOfAFileWithoutCasesSaysSo) {
    WriteBytes(Path("empty.tarvo"), WriteCaseFile(CDocSettings(), {}));
    RunResult r = Run({"check", Path("empty.tarvo")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tarvo-cli: ファイルにケースがありません / the file holds no case\n");
}

TEST_F(Cli, CheckReportsEveryCaseAndFailsWhenOneFails) {
    CRTData flat;
    flat.m_H1 = 0;
    const std::string messages = Utf8(flat.Validate());

    RunResult failing = Run({"check", TwoCaseFile("bad.tarvo", 0, 0.0)});
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(failing.out, "[1] A\nOK\n\n[2] B\n" + messages + "\n");

    RunResult passing = Run({"check", TwoCaseFile("good.tarvo", 0, 1.2)});
    EXPECT_EQ(passing.status, 0);
    EXPECT_EQ(passing.out, "[1] A\nOK\n\n[2] B\nOK\n\n");
}

// A file written by this system comes back byte for byte, also when written over itself; the
// reserved fields, slot 3 and a long title included.
TEST_F(Cli, ResaveGivesBackTheSameBytes) {
    std::vector<CRTData> cases(3);
    cases[0].m_strTitle = std::wstring(300, L'擁');
    cases[1].m_dReserve7 = -7.5;
    cases[2].m_strBar[SLOT_SPARE] = L"D29";
    CDocSettings settings;
    settings.nCurrent = 2;
    settings.nFontSize = 12;
    Bytes original = WriteCaseFile(settings, cases);
    WriteBytes(Path("in.tarvo"), original);

    RunResult r = Run({"resave", Path("in.tarvo"), Path("out.tarvo")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadBytes(Path("out.tarvo")), original);

    EXPECT_EQ(Run({"resave", Path("in.tarvo"), Path("in.tarvo")}).status, 0);
    EXPECT_EQ(ReadBytes(Path("in.tarvo")), original);
}

// Saving replaces the file a link points to, and an existing file keeps its permissions.
TEST_F(Cli, ResaveKeepsLinksAndPermissions) {
    std::string in = TwoCaseFile("in.tarvo", 0, 1.2);
    WriteBytes(Path("old.tarvo"), {0x00});
    fs::permissions(Path("old.tarvo"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("old.tarvo", Path("link.tarvo"));

    EXPECT_EQ(Run({"resave", in, Path("link.tarvo")}).status, 0);
    EXPECT_TRUE(fs::is_symlink(Path("link.tarvo")));
    EXPECT_EQ(ReadBytes(Path("old.tarvo")), ReadBytes(in));
    EXPECT_EQ(fs::status(Path("old.tarvo")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A save that fails leaves the target as it was and no temporary file behind.
TEST_F(Cli, ResaveThatCannotWriteLeavesNothingBehind) {
    std::string in = TwoCaseFile("in.tarvo", 0, 1.2);
    fs::create_directory(Path("target"));
    RunResult r = Run({"resave", in, Path("target")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(Utf8(kCaseFileSaveFailedMessage)), std::string::npos);
    EXPECT_TRUE(fs::is_directory(Path("target")));
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_scratch.Path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"in.tarvo", "stderr", "stdout", "target"}));
}

// A file that cannot be read: the system's message on standard error, exit status 2 and
// nothing on standard output, whichever command reads it.
TEST_F(Cli, UnreadableFileGivesTheMessageAndStatus2) {
    Bytes whole = ReadBytes(TwoCaseFile("two.tarvo", 0, 1.2));
    WriteBytes(Path("cut.tarvo"), Bytes(whole.begin(), whole.begin() + whole.size() / 2));
    const std::string format = Utf8(CaseFileStatusMessage(CaseFileStatus::UnexpectedFormat));
    const std::string failed = Utf8(CaseFileStatusMessage(CaseFileStatus::ReadFailure));
    // Not a case file: read without waiting or running out of memory, and refused.
    const std::string notRegular = failed + " (" + Utf8(L"通常のファイルではありません。") + ")";
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    WriteBytes(Path("huge.tarvo"), {});
    fs::resize_file(Path("huge.tarvo"), 257u * 1024 * 1024); // sparse
    const std::string tooLarge = failed + " (" + Utf8(L"ファイルが大きすぎます。") + ")";
    struct Unreadable {
        std::vector<std::string> args;
        std::string message;
    };
    const Unreadable runs[] = {
        {{"sheet", Path("cut.tarvo")}, format},
        {{"check", Path("cut.tarvo")}, format},
        {{"resave", Path("cut.tarvo"), Path("out.tarvo")}, format},
        {{"sheet", Path("missing.tarvo")}, failed},
        {{"check", m_scratch.Path().string()}, failed},
        {{"sheet", "/dev/zero"}, notRegular},
        {{"check", Path("fifo")}, notRegular},
        {{"resave", "/dev/zero", Path("out.tarvo")}, notRegular},
        {{"table", Path("fifo")}, notRegular},
        {{"sheet", Path("huge.tarvo")}, tooLarge},
    };
    for (const Unreadable& run : runs) {
        SCOPED_TRACE(run.args[0] + " " + run.args[1]);
        RunResult r = Run(run.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(run.message), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(Path("out.tarvo")));
}

// Memory that runs out (here: a file within the size limit and a process allowed less) ends
// the command with a message and status 2, not with an abort.
TEST_F(Cli, RunningOutOfMemoryIsAMessageAndStatus2) {
    WriteBytes(Path("large.tarvo"), {});
    fs::resize_file(Path("large.tarvo"), 250u * 1024 * 1024); // sparse
    m_memoryKiB = 200000;
    ASSERT_EQ(Run({"sheet"}).status, 0); // room enough for the program itself
    RunResult r = Run({"sheet", Path("large.tarvo")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tarvo-cli: メモリが不足しています / out of memory\n");
}

TEST_F(Cli, BadCommandLinesGiveTheUsageAndStatus2) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"print"},
        {"sheet", "--font", "12"},
        {"sheet", "--case"},
        {"check"},
        {"resave", "a.tarvo", "b.tarvo", "c.tarvo"},
        {"resave", "a.tarvo"},
        {"check", "--case", "1", "a.tarvo"},
    };
    for (const std::vector<std::string>& args : bad) {
        RunResult r = Run(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("tarvo-cli check FILE.tarvo"), std::string::npos);
    }
}

TEST_F(Cli, HelpExplainsEveryCommand) {
    for (const char* flag : {"--help", "-h"}) {
        RunResult r = Run({"check", flag});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        for (const char* text : {"tarvo-cli sheet", "tarvo-cli check", "tarvo-cli resave", "--case",
                                 "--reinf", "使い方", "usage", "\n  3  "})
            EXPECT_NE(r.out.find(text), std::string::npos) << text;
    }
}

// The version is the one of the about box.
TEST_F(Cli, VersionIsTheProgramsVersion) {
    RunResult r = Run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "tarvo-cli 1.03\n");
    EXPECT_EQ(r.err, "");
}

// The forms of the command line: "--name=VALUE" and "--name VALUE" before or after the operands,
// "-o" for --output, a value that starts with '-', "--" before an operand that starts with '-',
// a lone "-" as an operand, help before "--" winning (also as "-help", a dash before a word
// naming one option), and file names that are no UTF-8 reaching the files byte for byte. A
// command-line error says what is wrong, then the usage.
TEST_F(Cli, CommandLineForms) {
    std::vector<CRTData> cases(2);
    cases[0].m_strTitle = L"first";
    cases[1].m_strTitle = L"second";
    const std::string file = Path("two.tarvo");
    const std::string notUtf8 = Path("two\xff.tarvo");
    WriteBytes(file, WriteCaseFile(CDocSettings(), cases));
    WriteBytes(notUtf8, WriteCaseFile(CDocSettings(), cases));
    fs::create_directory(Path("folder"));
    const std::string unwritable = Path("folder") + ": 書き込めません / cannot be written";
    const std::string unreadable = ": " + Utf8(CaseFileStatusMessage(CaseFileStatus::ReadFailure));
    const std::string usage = "\n使い方 / usage:\n";
    const std::string help = "\nコマンド / commands:\n";
    struct Form {
        std::vector<std::string> args;
        int status;
        std::string out; // a part of standard output
        std::string err; // a part of standard error
    };
    const Form forms[] = {
        {{"sheet", "--case=2", file}, 0, "second\r\n", ""},
        {{"sheet", file, "--case", "2"}, 0, "second\r\n", ""},
        {{"check", notUtf8}, 0, "[2] second\nOK\n", ""},
        {{"sheet", "--case", "-1", file}, 2, "", "--case -1: ケース番号は 1 から 2 までです"},
        {{"table", file, "-o", Path("folder")}, 2, "", unwritable},
        {{"table", "--output=" + Path("folder"), file}, 2, "", unwritable},
        {{"sheet", "--reinf", Path("bars\xfe.txt")},
         3,
         "",
         "tarvo-cli: " + Path("bars\xfe.txt") + ": "},
        {{"sheet", "--", "-two.tarvo"}, 2, "", "tarvo-cli: -two.tarvo" + unreadable},
        {{"sheet", "-"}, 2, "", "tarvo-cli: -" + unreadable},
        {{"sheet", "--", "--help"}, 2, "", "tarvo-cli: --help" + unreadable},
        {{"sheet", "--case", "--help"}, 0, help, ""},
        {{"print", "--font", "-h"}, 0, help, ""},
        {{"sheet", "-help"}, 0, help, ""},
        {{"sheet", "--reinf"},
         2,
         "",
         "オプションに値がありません / option needs a value: --reinf" + usage},
        {{"table", file, "-o"},
         2,
         "",
         "オプションに値がありません / option needs a value: -o" + usage},
        {{"sheet", "--help=x"},
         2,
         "",
         "値をとらないオプションです / option takes no value: --help=x" + usage},
        {{"sheet", "--case", "1", "--case=2", file},
         2,
         "",
         "オプションが重複しています / option given twice: --case" + usage},
        {{"table", file, "-o", Path("a"), "--output", Path("b")},
         2,
         "",
         "オプションが重複しています / option given twice: --output" + usage},
        {{"sheet", "-xyz"}, 2, "", "不明なオプションです / unknown option: -xyz" + usage},
        {{"sheet", "-ofile"}, 2, "", "不明なオプションです / unknown option: -ofile" + usage},
        {{"sheet", "--font=12"}, 2, "", "不明なオプションです / unknown option: --font=12" + usage},
        {{"resave", file, "-", "x"},
         2,
         "",
         "引数の数が違います / wrong number of arguments for resave" + usage},
        {{}, 2, "", "tarvo-cli: コマンドがありません / no command given" + usage},
        {{"print"}, 2, "", "tarvo-cli: 不明なコマンドです / unknown command: print" + usage},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(testing::PrintToString(form.args));
        RunResult r = Run(form.args);
        EXPECT_EQ(r.status, form.status);
        EXPECT_NE(r.out.find(form.out), std::string::npos);
        EXPECT_NE(r.err.find(form.err), std::string::npos) << r.err;
    }
}

std::vector<std::string> Args(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The lines of a text after its first `skip` lines, each with its line end.
std::vector<std::string> Lines(const std::string& text, std::size_t skip = 0) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at) + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(skip));
    return lines;
}

// Every golden document, once in a call of its own and once in one call for all: the sheet is
// the golden text byte for byte, and the call for all writes each file's output after a heading
// naming it (sheet, check), or each file's rows after its name in a first column (table).
TEST_F(Cli, SeveralFilesWriteWhatOneCallPerFileWrites) {
    std::vector<std::string> files;
    std::string sheets;
    std::string checks;
    int worstCheck = 0;
    std::vector<std::string> csvRows;
    std::vector<std::string> jsonRows;
    for (const GoldenCase& g : kGoldenCases) {
        SCOPED_TRACE(g.file);
        const std::string file = Path(std::string(g.file) + ".tarvo");
        CDocSettings settings;
        settings.nCurrent = 0;
        WriteBytes(file, WriteCaseFile(settings, {g.wall}));
        files.push_back(file);
        const std::string golden =
            ReadText(fs::path(TARVO_TEST_DATA) / "golden" / (std::string(g.file) + ".txt"));

        const RunResult sheet = Run({"sheet", file});
        EXPECT_EQ(sheet.status, 0);
        EXPECT_EQ(sheet.out, golden);
        sheets += "==> " + file + " [1] <==\r\n" + golden;

        const RunResult check = Run({"check", file});
        checks += "==> " + file + " <==\n" + check.out;
        worstCheck = std::max(worstCheck, check.status);

        const RunResult csv = Run({"table", file, "--format", "csv"});
        ASSERT_EQ(csv.status, 0);
        for (const std::string& row : Lines(csv.out, 1))
            csvRows.push_back(file + "," + row);
        const RunResult json = Run({"table", file, "--format", "json"});
        ASSERT_EQ(json.status, 0);
        ASSERT_EQ(json.out.substr(0, 3), "[\n{");
        ASSERT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");
        jsonRows.push_back("{\"file\":\"" + file + "\"," + json.out.substr(3, json.out.size() - 6));
    }
    const RunResult sheet = Run(Args({"sheet"}, files));
    EXPECT_EQ(sheet.status, 0);
    EXPECT_EQ(sheet.err, "");
    EXPECT_EQ(sheet.out, sheets);

    const RunResult check = Run(Args({"check"}, files));
    EXPECT_EQ(check.status, worstCheck);
    EXPECT_EQ(check.out, checks);

    const RunResult csv = Run(Args({"table", "--format", "csv"}, files));
    EXPECT_EQ(csv.status, 0);
    const std::string heading = "\xEF\xBB\xBF" + Utf8(L"ファイル,No.,");
    EXPECT_EQ(csv.out.substr(0, heading.size()), heading);
    EXPECT_EQ(Lines(csv.out, 1), csvRows);

    const RunResult json = Run(Args({"table", "--format", "json"}, files));
    EXPECT_EQ(json.status, 0);
    std::string joined = "[";
    for (std::size_t i = 0; i < jsonRows.size(); ++i)
        joined += (i == 0 ? "\n" : ",\n") + jsonRows[i];
    EXPECT_EQ(json.out, joined + "\n]\n");
}

// A file that cannot be read, has no case or lacks the chosen one is reported with its name;
// the others are written all the same, and the status is that of the worst file.
TEST_F(Cli, SeveralFilesWithAnUnreadableOneWriteTheOthers) {
    const std::string good = TwoCaseFile("good.tarvo", 0, 1.2);
    const std::string bad = TwoCaseFile("bad.tarvo", 1, 0.0);
    const std::string missing = Path("missing.tarvo");
    const std::string empty = ManyCaseFile("empty.tarvo", 0);
    const std::string one = ManyCaseFile("one.tarvo", 1);
    const std::string unreadable = "tarvo-cli: " + missing + ": " +
                                   Utf8(CaseFileStatusMessage(CaseFileStatus::ReadFailure)) + " (" +
                                   Utf8(SystemErrorText(ENOENT)) + ")\n";
    const std::string sheetA = Run({"sheet", good}).out;
    const std::string sheetB = Run({"sheet", bad}).out;
    ASSERT_EQ(FirstLine(sheetA), "A");
    ASSERT_EQ(FirstLine(sheetB), "B");

    const RunResult sheets = Run({"sheet", good, missing, bad});
    EXPECT_EQ(sheets.status, 2);
    EXPECT_EQ(sheets.out,
              "==> " + good + " [1] <==\r\n" + sheetA + "==> " + bad + " [2] <==\r\n" + sheetB);
    EXPECT_EQ(sheets.err, unreadable);

    const RunResult chosen = Run({"sheet", "--case", "2", one, good, empty});
    EXPECT_EQ(chosen.status, 2);
    EXPECT_EQ(chosen.out, "==> " + good + " [2] <==\r\n" + Run({"sheet", good, "--case=2"}).out);
    EXPECT_EQ(chosen.err, "tarvo-cli: " + one +
                              ": --case 2: ケース番号は 1 から 1 までです / the cases are numbered "
                              "1 to 1\n" +
                              "tarvo-cli: " + empty +
                              ": ファイルにケースがありません / the file holds no case\n");

    const std::string checkGood = Run({"check", good}).out;
    const std::string checkBad = Run({"check", bad}).out;
    const RunResult failing = Run({"check", good, bad});
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(failing.out,
              "==> " + good + " <==\n" + checkGood + "==> " + bad + " <==\n" + checkBad);
    const RunResult checks = Run({"check", empty, good, missing, bad});
    EXPECT_EQ(checks.status, 2);
    EXPECT_EQ(checks.out, failing.out);
    EXPECT_EQ(checks.err, "tarvo-cli: " + empty +
                              ": ファイルにケースがありません / the file holds no case\n" +
                              unreadable);

    const RunResult table = Run({"table", "--format", "csv", good, missing, bad});
    EXPECT_EQ(table.status, 2);
    EXPECT_EQ(table.err, unreadable);
    const std::vector<std::string> rows = Lines(table.out, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].substr(0, good.size() + 5), good + ",2,B,");
    EXPECT_EQ(rows[2].substr(0, bad.size() + 5), bad + ",1,A,");

    // Nothing readable: nothing written.
    const RunResult none = Run({"table", missing, Path("missing2.tarvo"), "-o", Path("none.csv")});
    EXPECT_EQ(none.status, 2);
    EXPECT_FALSE(fs::exists(Path("none.csv")));
}

// A reader that goes away early (a pipe closed after the first bytes) ends the table with the
// message and status 2, not with a signal.
TEST_F(Cli, TableToAPipeClosedEarlyEndsCleanly) {
    const std::string file = ManyCaseFile("many.tarvo", 3000);
    const std::string pipe = Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    RunResult run{};
    std::thread cli([&] { run = Run({"table", file, "--format", "csv"}, pipe); });
    const int reader = open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
    char head[100];
    const ssize_t got = reader >= 0 ? read(reader, head, sizeof head) : -1;
    close(reader);
    cli.join();
    EXPECT_GT(got, 0);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tarvo-cli: 標準出力に書き込めません / cannot write to standard output (" +
                           Utf8(SystemErrorText(EPIPE)) + ")\n");
}

// A table file whose writing fails halfway (here the file size limit) leaves the old file as it
// was and no temporary file behind.
TEST_F(Cli, TableFileThatFailsHalfwayLeavesTheOldFile) {
    const std::string file = ManyCaseFile("many.tarvo", 3000);
    const std::string out = Path("table.csv");
    WriteBytes(out, {'o', 'l', 'd'});
    m_fileSizeKiB = 100;
    const RunResult run = Run({"table", file, "--format", "csv", "-o", out});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tarvo-cli: " + out + ": 書き込めません / cannot be written (" +
                           Utf8(SystemErrorText(EFBIG)) + ")\n");
    EXPECT_EQ(ReadText(out), "old");
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_scratch.Path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"many.tarvo", "stderr", "stdout", "table.csv"}));
}

} // namespace
