/*
 * Loads case files and bar tables for the commands and picks the case a command works on. Every
 * failure goes to standard error with the path in front. LoadChosenCase chains
 * LoadDocumentOrDefault, SelectCase and LoadBarTableFor. ForEachDocument loads each operand into a
 * fresh document. LoadBarTableFor records in s_tableMissing whether its load failed, and the
 * dispatcher reads that flag through BarTableMissing after the command has run.
 */
#include "cli/CaseInput.h"

#include "cli/Command.h"
#include "cli/Console.h"
#include "cli/CountArgument.h"
#include "model/BarTable.h"
#include "model/FileBytes.h"
#include "model/ModuleFolder.h"
#include "model/TextCodec.h"

#include <algorithm>

const CliOption kCaseOption = {"case", "N",
                               "N 番目のケース（1 から数える）。既定: ファイルの現在のケース",
                               "the N-th case, counted from 1; default: the file's current case"};

const CliOption kReinfOption = {
    "reinf", "PATH", "鉄筋データのファイル。既定: 実行ファイルと同じフォルダの reinf.txt",
    "bar table file; default: reinf.txt beside the executable"};

const char kNoCaseMessage[] = "ファイルにケースがありません / the file holds no case";

namespace {

// Overwritten by every LoadBarTableFor call, so it reflects the latest load only.
bool s_tableMissing = false;

} // namespace

bool LoadCaseDocument(const std::string& path, CaseDocument& document) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // A read failure adds the system's reason after the generic message; a parse failure (below)
    // gives the status message alone.
    if (!ReadFileBytes(path, bytes, reason)) {
        PrintError(path + ": " + EncodeUtf8(CaseFileStatusMessage(CaseFileStatus::ReadFailure)) +
                   " (" + reason + ")");
        return false;
    }
    CaseFileStatus status = ReadCaseFile(bytes, document.settings, document.cases);
    if (status != CaseFileStatus::Ok) {
        PrintError(path + ": " + EncodeUtf8(CaseFileStatusMessage(status)));
        return false;
    }
    return true;
}

bool LoadDocumentOrDefault(const CCommandLine& line, CaseDocument& document) {
    if (!line.Operands().empty())
        return LoadCaseDocument(line.Operands()[0], document);
    // The default case sits at index 0, so nCurrent 0 makes SelectCase pick it when no --case is
    // given.
    document.cases.emplace_back();
    document.settings.nCurrent = 0;
    return true;
}

CRTData* SelectCase(const CCommandLine& line, CaseDocument& document, const std::string& file) {
    const std::string prefix = file.empty() ? std::string() : file + ": ";
    const int count = static_cast<int>(document.cases.size());
    if (count == 0) {
        PrintError(prefix + kNoCaseMessage);
        return nullptr;
    }
    int index = document.settings.nCurrent;
    if (const std::optional<std::string> number = line.Value(kCaseOption.name)) {
        int n = 0;
        // The number must pass ParsePositive and be at most count: with 3 cases, --case 3 gives
        // index 2 and --case 4 is refused.
        if (!ParsePositive(*number, n) || n > count) {
            PrintError(prefix + "--case " + *number + ": ケース番号は 1 から " +
                       std::to_string(count) + " までです / the cases are numbered 1 to " +
                       std::to_string(count));
            return nullptr;
        }
        index = n - 1;
    }
    return &document.cases[static_cast<std::size_t>(index)];
}

int ForEachDocument(
    const CCommandLine& line,
    const std::function<int(const std::string& file, CaseDocument& document)>& each) {
    int worst = kExitOk;
    for (const std::string& file : line.Operands()) {
        CaseDocument document;
        // An unreadable file counts as kExitError and `each` is not called for it; since kExitOk <
        // kExitCheckFailed < kExitError, std::max keeps the worst.
        const int status = LoadCaseDocument(file, document) ? each(file, document) : kExitError;
        worst = std::max(worst, status);
        // Checked after each file, so a closed output stops the loop before the remaining files
        // are loaded.
        if (OutputFailed())
            break;
    }
    return worst;
}

std::string FileHeading(const std::string& what, const char* lineEnd) {
    return "==> " + what + " <==" + lineEnd;
}

CBarTable LoadBarTableFor(const CCommandLine& line) {
    const std::string path =
        line.Value(kReinfOption.name).value_or(GetModuleFolder() + "reinf.txt");
    BarTableLoad table = LoadBarTable(path);
    s_tableMissing = !table;
    if (!table)
        PrintError(path + ": " + EncodeUtf8(kBarTableLoadFailedMessage) + " (" + table.reason +
                   ")");
    // Lines left out are reported even when the load succeeded, and they do not set
    // s_tableMissing.
    if (table.linesLeftOut)
        PrintError(path + ": " + EncodeUtf8(kBarTableLinesLeftOutMessage));
    return table.table;
}

bool BarTableMissing() {
    return s_tableMissing;
}

CRTData* LoadChosenCase(const CCommandLine& line, CaseDocument& document) {
    if (!LoadDocumentOrDefault(line, document))
        return nullptr;
    CRTData* record = SelectCase(line, document);
    // The table is loaded only once a case was found, so a bad file or --case is not followed by a
    // bar-table message.
    if (record != nullptr)
        document.bars = LoadBarTableFor(line);
    return record;
}
