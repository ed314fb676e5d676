// tarvo-cli sheet: the calculation sheet of a case as the text the clipboard receives, for one
// file or several.
#include "calc/Calculate.h"
#include "cli/CaseInput.h"
#include "cli/Command.h"
#include "cli/Console.h"
#include "sheet/Sheet.h"

namespace {

void WriteSheet(const CRTData& record, const CBarTable& bars) {
    PrintOut(SheetText(record, Calculate(record, bars)));
}

int RunSheet(const CCommandLine& line) {
    if (line.Operands().empty()) {
        CaseDocument document;
        CRTData* record = LoadChosenCase(line, document);
        if (record == nullptr)
            return kExitError;
        WriteSheet(*record, document.bars);
        return kExitOk;
    }
    // Several files: each sheet after a heading that names its file and case, and each message
    // names its file. The bar table is loaded once, for the first sheet.
    const bool several = line.Operands().size() > 1;
    bool barTableLoaded = false;
    CBarTable bars;
    return ForEachDocument(line, [&](const std::string& file, CaseDocument& document) -> int {
        CRTData* record = SelectCase(line, document, several ? file : std::string());
        if (record == nullptr)
            return kExitError;
        if (!barTableLoaded)
            bars = LoadBarTableFor(line);
        barTableLoaded = true;
        if (several)
            PrintOut(FileHeading(
                file + " [" + std::to_string(record - document.cases.data() + 1) + "]", "\r\n"));
        WriteSheet(*record, bars);
        return kExitOk;
    });
}

} // namespace

const CliCommand kSheetCommand = {
    "sheet",
    "[FILE.tarvo ...] [--case N] [--reinf PATH]",
    "ケースの計算書をクリップボードにコピーされるテキストと同じ形で標準出力に書きます\n"
    "（UTF-8、行末は CR LF）。FILE を省略すると新規の既定ケースの計算書です。\n"
    "FILE を複数指定すると、ファイルごとに「==> FILE [N] <==」の行に続けてその計算書を\n"
    "書きます。--case N は各ファイルの N 番目のケースです。読めないファイルはメッセージを\n"
    "出して飛ばし、残りのファイルを処理します。\n"
    "鉄筋データを読み込めないときはメッセージを標準エラーに出し、計算書はそのまま書きます。\n",
    "Writes the calculation sheet of a case to standard output as the text the clipboard\n"
    "receives (UTF-8, lines ending in CR LF). Without FILE: the sheet of a new default case.\n"
    "With several files, each sheet follows a line \"==> FILE [N] <==\" naming its file and\n"
    "case; --case N is the N-th case of each file. A file that cannot be read is reported and\n"
    "the others are still written.\n"
    "A bar table that cannot be loaded is reported on standard error; the sheet is written.\n",
    {kCaseOption, kReinfOption},
    0,
    kAnyNumber,
    RunSheet,
};
