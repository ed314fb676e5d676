// tarvo-cli design: the cheapest section of a case on a grid of dimensions, bars and pitches
// that passes every check, with its checks, the counts of the search and the front; -o writes
// the document with the section as a new case.
#include "cli/CaseInput.h"
#include "cli/Command.h"
#include "cli/Console.h"
#include "cli/SaveReport.h"
#include "design/AutoDesign.h"
#include "doc/DesignReport.h"
#include "model/FileBytes.h"
#include "model/TextCodec.h"

#include <charconv>
#include <set>
#include <thread>

namespace {

// Values are read with line.Values, so every --range given reaches ApplyGridOptions. A dimension
// takes FROM:TO:STEP only; a pitch takes that or a comma list.
const CliOption kRangeOption = {
    "range",
    "NAME=FROM:TO:STEP",
    "設計変数の範囲（寸法は cm、鉄筋間隔は mm）。NAME は T1 T2 D1 D2 L1 L2 pitch_wall\n"
    "      pitch_toe pitch_heel。間隔はカンマ区切りの一覧 (100,150,200) も可。繰り返し指定できます",
    "the range of a design variable (dimensions in cm, pitches in mm). NAME is T1 T2 D1 D2 L1\n"
    "      L2 pitch_wall pitch_toe pitch_heel; a pitch also takes a list (100,150,200). May be\n"
    "      repeated",
    0,
    true};
// A name given here may not also have a --range, because ApplyGridOptions rejects any name it has
// already seen.
const CliOption kFixOption = {
    "fix",
    "NAME",
    "ケースの値のまま変えない設計変数（上の NAME と bar_wall bar_toe "
    "bar_heel）。繰り返し指定できます",
    "a design variable kept at the case's value (the NAMEs above and bar_wall bar_toe\n"
    "      bar_heel); may be repeated",
    0,
    true};
const CliOption kPriceConcreteOption = {"price-concrete", "YEN_PER_M3",
                                        "コンクリートの単価（円/m3）。既定: 30000",
                                        "price of concrete, yen per m3; default 30000"};
const CliOption kPriceSteelOption = {"price-steel", "YEN_PER_KG", "鉄筋の単価（円/kg）。既定: 200",
                                     "price of steel, yen per kg; default 200"};
const CliOption kDesignFormatOption = {"format", "text|json", "出力の形式。既定: text",
                                       "output format; default text"};
const CliOption kDesignOutputOption = {
    "output", "OUT.tarvo",
    "設計した断面を「<表題>（自動設計）」の新しいケースとして末尾に加えた文書を書き出すファイル",
    "the file to write the document to, with the designed section appended as a new case\n"
    "      titled after the original",
    'o'};

// A design variable as the command line names it.
struct CGridVariable {
    // Bar variables can only be fixed: FindVariable hides them when a range is asked for.
    enum class Kind { Dimension, Pitch, Bar } kind;
    // Index into grid.dimensions for a Dimension, and into grid.members for a Pitch or a Bar.
    int index; // the dimension or the member
    std::string name;
};

// All dimensions come first, then one pitch per member, then one bar per member, named by
// DimensionName, PitchName and BarName.
std::vector<CGridVariable> GridVariables() {
    std::vector<CGridVariable> variables;
    for (int d = 0; d < kDesignDimensions; ++d)
        variables.push_back(
            {CGridVariable::Kind::Dimension, d, DimensionName(static_cast<DesignDimension>(d))});
    for (int m = 0; m < kDesignMembers; ++m)
        variables.push_back({CGridVariable::Kind::Pitch, m, PitchName(m)});
    for (int m = 0; m < kDesignMembers; ++m)
        variables.push_back({CGridVariable::Kind::Bar, m, BarName(m)});
    return variables;
}

// The list is built once, on first use, and the returned pointer points into it for the rest of
// the run. With rangeable set, a bar name such as bar_wall finds nothing, so --range bar_wall=...
// fails with the syntax message.
const CGridVariable* FindVariable(const std::string& name, bool rangeable) {
    static const std::vector<CGridVariable> variables = GridVariables();
    for (const CGridVariable& v : variables)
        if (v.name == name && (!rangeable || v.kind != CGridVariable::Kind::Bar))
            return &v;
    return nullptr;
}

// The whole text as an integer; false when it is not one.
bool ParseInt(const std::string& text, int& value) {
    // from_chars takes an optional minus but no plus sign or spaces. Checking ptr against end
    // rejects trailing text such as "15cm", and an out-of-range value returns an error code.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "FROM:TO:STEP" as three integers.
bool ParseRange(const std::string& text, int& from, int& to, int& step) {
    // Exactly two colons are needed. For "40:80:5", a is 2 and b is 5, giving 40, 80 and 5.
    // "40:80" has no second colon, and "1:2:3:4" leaves "3:4" as the step, so both fail.
    const std::size_t a = text.find(':');
    const std::size_t b = a == std::string::npos ? a : text.find(':', a + 1);
    return b != std::string::npos && ParseInt(text.substr(0, a), from) &&
           ParseInt(text.substr(a + 1, b - a - 1), to) && ParseInt(text.substr(b + 1), step);
}

// A pitch list "P1,P2,..." or a range; the range's faults are left to the grid's check.
bool ParsePitches(const std::string& text, std::vector<int>& pitches) {
    // A range is tried first, so text with two colons is never read as a list.
    int from = 0, to = 0, step = 0;
    if (ParseRange(text, from, to, step)) {
        pitches.clear();
        // For "100:200:50" the pitches are 100, 150 and 200. The size check stops the list at 2001
        // values.
        for (int p = from; step > 0 && p <= to && pitches.size() <= 2000; p += step)
            pitches.push_back(p);
        // A non-positive step or a reversed range becomes the single pitch 0, so the fault reaches
        // the grid's check instead of failing here.
        if (step <= 0 || to < from)
            pitches = {0};
        return true;
    }
    pitches.clear();
    std::size_t start = 0;
    // Splits on commas. When no comma is left, comma - start is huge and substr takes the rest. An
    // empty piece, as in "100,,150" or after a trailing comma, fails ParseInt.
    for (;;) {
        const std::size_t comma = text.find(',', start);
        int p = 0;
        if (!ParseInt(text.substr(start, comma - start), p))
            return false;
        pitches.push_back(p);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

const char kRangeSyntax[] =
    ": 範囲は NAME=FROM:TO:STEP の形で、NAME は T1 T2 D1 D2 L1 L2 pitch_wall pitch_toe "
    "pitch_heel のどれかです / a range is NAME=FROM:TO:STEP with NAME one of T1 T2 D1 D2 L1 L2 "
    "pitch_wall pitch_toe pitch_heel";

// Applies the --range and --fix options to the grid; false with the message on standard
// error when one is wrong.
bool ApplyGridOptions(const CCommandLine& line, CDesignGrid& grid) {
    // Every name given to --range or --fix goes in here, so naming a variable twice, or both
    // ranging and fixing it, is an error.
    std::set<std::string> named;
    for (const std::string& arg : line.Values(kRangeOption.name)) {
        // Without '=', or with an unknown or bar name, v stays null and parsed is false, which
        // gives the syntax message.
        const std::size_t eq = arg.find('=');
        const CGridVariable* v =
            eq == std::string::npos ? nullptr : FindVariable(arg.substr(0, eq), true);
        const std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
        bool parsed = v != nullptr;
        if (v && v->kind == CGridVariable::Kind::Dimension) {
            // The range is parsed straight into the grid. On failure the command stops, so partly
            // written values are not used.
            CDimensionRange& r = grid.dimensions[v->index];
            parsed = ParseRange(value, r.from, r.to, r.step);
            const auto d = static_cast<DesignDimension>(v->index);
            // A range on T2 turns off t2AboveT1 and a range on D1 turns off d1EqualsD2. The &&
            // keeps a flag off once any option has turned it off.
            grid.t2AboveT1 = grid.t2AboveT1 && d != DesignDimension::T2;
            grid.d1EqualsD2 = grid.d1EqualsD2 && d != DesignDimension::D1;
        } else if (v) {
            parsed = ParsePitches(value, grid.members[v->index].pitches);
        }
        if (!parsed) {
            PrintError("--range " + arg + kRangeSyntax);
            return false;
        }
        // Because parsed is true here, v is not null.
        if (!named.insert(v->name).second) {
            PrintError("--range " + v->name + ": 二度指定されています / given twice");
            return false;
        }
    }
    // Fixing also accepts bar names, because FindVariable is called with rangeable false.
    for (const std::string& name : line.Values(kFixOption.name)) {
        const CGridVariable* v = FindVariable(name, false);
        if (v == nullptr) {
            PrintError("--fix " + name +
                       ": 設計変数は T1 T2 D1 D2 L1 L2 pitch_wall pitch_toe pitch_heel bar_wall "
                       "bar_toe bar_heel のどれかです / must be one of T1 T2 D1 D2 L1 L2 "
                       "pitch_wall pitch_toe pitch_heel bar_wall bar_toe bar_heel");
            return false;
        }
        if (!named.insert(v->name).second) {
            PrintError("--fix " + name +
                       ": 範囲と固定が重なっています / given a range or fixed twice");
            return false;
        }
        switch (v->kind) {
        case CGridVariable::Kind::Dimension:
            grid.dimensions[v->index].fixed = true;
            // Fixing D1 also turns off d1EqualsD2; fixing T2 leaves t2AboveT1 as it is.
            grid.d1EqualsD2 = grid.d1EqualsD2 && v->index != static_cast<int>(DesignDimension::D1);
            break;
        case CGridVariable::Kind::Pitch:
            grid.members[v->index].pitchFixed = true;
            break;
        case CGridVariable::Kind::Bar:
            grid.members[v->index].barFixed = true;
            break;
        }
    }
    return true;
}

// A price option: a whole decimal number; false with the message when it is not one.
bool ApplyPrice(const CCommandLine& line, const CliOption& option, double& price) {
    // Without the option, the price keeps the value DefaultDesignGrid gave it.
    const std::optional<std::string> text = line.Value(option.name);
    if (!text)
        return true;
    const char* end = text->data() + text->size();
    // Parses the whole text as a double: "30000" and "2.5e4" pass, while "30000yen" or an empty
    // value fail.
    auto [ptr, ec] = std::from_chars(text->data(), end, price);
    if (ec != std::errc() || ptr != end || text->empty()) {
        PrintError(std::string("--") + option.name + " " + *text +
                   ": 単価は数値です / a price is a number");
        return false;
    }
    return true;
}

int RunDesign(const CCommandLine& line) {
    // The format is checked before the file is loaded, so a bad --format fails without reading
    // anything.
    const std::string format = line.Value(kDesignFormatOption.name).value_or("text");
    if (format != "text" && format != "json") {
        PrintError("--format " + format + ": json, text のどちらかです / must be json or text");
        return kExitError;
    }
    CaseDocument document;
    CRTData* record = LoadChosenCase(line, document);
    // The search also stops when BarTableMissing reports true, not only when the case cannot be
    // loaded.
    if (record == nullptr || BarTableMissing())
        return kExitError;
    // The defaults come from the chosen case and the options are applied over them, so this step
    // must come before ApplyGridOptions and ApplyPrice.
    CDesignGrid grid = DefaultDesignGrid(*record);
    if (!ApplyGridOptions(line, grid) ||
        !ApplyPrice(line, kPriceConcreteOption, grid.priceConcrete) ||
        !ApplyPrice(line, kPriceSteelOption, grid.priceSteel))
        return kExitError;

    // hardware_concurrency returns 0 when the count cannot be told; that value is passed to
    // AutoDesign as it is.
    const int threads = static_cast<int>(std::thread::hardware_concurrency());
    const CDesignOutcome outcome = AutoDesign(*record, grid, document.bars, threads);
    // Refused gives no report on standard output: only the fault, in both languages, and the error
    // status.
    if (outcome.status == CDesignOutcome::Status::Refused) {
        PrintError(EncodeUtf8(outcome.fault.ja) + " / " + outcome.fault.en);
        return kExitError;
    }
    const bool designed = outcome.status == CDesignOutcome::Status::Designed;
    // The document is written only when a section passed. With -o and no passing section, nothing
    // is written, the report is still printed and the exit status is kExitCheckFailed.
    if (const std::optional<std::string> out = line.Value(kDesignOutputOption.name);
        out && designed) {
        // The new case goes after all the loaded cases, in a copy of the vector. Its title is made
        // from the chosen case's title by DesignedTitle.
        std::vector<CRTData> cases = document.cases;
        cases.push_back(outcome.best.front().c);
        cases.back().SetTitle(DesignedTitle(record->m_strTitle));
        std::string reason;
        const SaveResult result =
            WriteFileAtomically(*out, WriteCaseFile(document.settings, cases), reason);
        // The save comes before the report, so a failed save ends with kExitError and nothing on
        // standard output.
        if (!ReportSave(*out, result, reason, EncodeUtf8(kCaseFileSaveFailedMessage)))
            return kExitError;
    }
    if (format == "json")
        PrintOut(DesignReportJson(outcome, document.bars, grid));
    else
        PrintOut(DesignReportText(outcome, document.bars, grid));
    return designed ? kExitOk : kExitCheckFailed;
}

} // namespace

// The counts 1 and 1 require exactly one operand, the case file.
const CliCommand kDesignCommand = {
    "design",
    "FILE.tarvo [--case N] [--range NAME=FROM:TO:STEP]... [--fix NAME]... "
    "[--price-concrete YEN_PER_M3] [--price-steel YEN_PER_KG] [--reinf PATH] "
    "[--format text|json] [-o OUT.tarvo]",
    "ケースの要求条件（高さ、土、荷重、材料、地震時の値）のまま、寸法・鉄筋・間隔の範囲の\n"
    "全ての断面から、全ての照査（常時と地震時）を満たす最も安い断面を探します。断面、費用、\n"
    "各照査の利用率と決定照査、計算した断面の数、パレート前線を書きます。満たす断面が\n"
    "なければ最も近い断面と NG の照査を書き、終了ステータスは 1 です。\n",
    "Searches every section of the grid of dimensions, bars and pitches, keeping the case's\n"
    "requirements (heights, soil, loads, materials, seismic values), for the cheapest one that\n"
    "passes every check, long-term and seismic. Writes the section, its cost, each check's\n"
    "utilisation with the governing one, the counts and the front; when none passes, the\n"
    "section that came closest and its failing check, with exit status 1.\n",
    {kCaseOption, kRangeOption, kFixOption, kPriceConcreteOption, kPriceSteelOption, kReinfOption,
     kDesignFormatOption, kDesignOutputOption},
    1,
    1,
    RunDesign,
};
