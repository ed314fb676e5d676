// tarvo-cli resave: reads a case file and writes it again.
#include "cli/CaseInput.h"
#include "cli/Command.h"
#include "cli/Console.h"
#include "cli/SaveReport.h"
#include "model/FileBytes.h"
#include "model/TextCodec.h"

namespace {

// The command's counts guarantee two operands: the first is read and the second is written.
int RunResave(const CCommandLine& line) {
    CaseDocument document;
    if (!LoadCaseDocument(line.Operands()[0], document))
        return kExitError;
    const std::string& out = line.Operands()[1];
    std::string reason;
    // The settings and all the cases are written back as they were loaded, and OUT is replaced
    // only once the new bytes are complete.
    const SaveResult result =
        WriteFileAtomically(out, WriteCaseFile(document.settings, document.cases), reason);
    // Success needs SaveResult::Saved; a file that was saved but whose folder was not flushed
    // still ends with kExitError.
    return ReportSave(out, result, reason, EncodeUtf8(kCaseFileSaveFailedMessage)) ? kExitOk
                                                                                   : kExitError;
}

} // namespace

// The counts 2 and 2 require exactly IN and OUT, and the command takes no options.
const CliCommand kResaveCommand = {
    "resave",
    "IN.tarvo OUT.tarvo",
    "IN を読み込んで OUT に保存します。このシステムで書いたファイルはバイト単位で同じに\n"
    "なります。OUT は一時ファイルに書いてから置き換えるので、途中で失敗しても壊れません。\n",
    "Loads IN and saves it as OUT; a file written by this system comes back byte for byte.\n"
    "OUT is written to a temporary file and then renamed, so a failure never leaves it\n"
    "half-written.\n",
    {},
    2,
    2,
    RunResave,
};
