// tarvo-cli check: the input check of every case of one file or several.
#include "cli/CaseInput.h"
#include "cli/Command.h"
#include "cli/Console.h"

namespace {

// One block per case: "[number] title", then the message lines of the check or "OK", then a
// blank line. Several files: the blocks of each after a heading that names it.
int RunCheck(const CCommandLine& line) {
    const bool several = line.Operands().size() > 1;
    return ForEachDocument(line, [&](const std::string& file, CaseDocument& document) -> int {
        if (document.cases.empty()) {
            PrintError((several ? file + ": " : std::string()) + kNoCaseMessage);
            return kExitError;
        }
        if (several)
            PrintOut(FileHeading(file, "\n"));
        int status = kExitOk;
        for (std::size_t i = 0; i < document.cases.size(); ++i) {
            CRTData& record = document.cases[i];
            std::wstring messages = record.Validate();
            if (!messages.empty())
                status = kExitCheckFailed;
            PrintOut(L"[" + std::to_wstring(i + 1) + L"] " + record.m_strTitle + L"\n" +
                     (messages.empty() ? std::wstring(L"OK\n") : messages) + L"\n");
        }
        return status;
    });
}

} // namespace

const CliCommand kCheckCommand = {
    "check",
    "FILE.tarvo ...",
    "ファイルの全ケースの入力チェックを行い、ケースごとに番号と表題、続けて\n"
    "エラーメッセージ（なければ OK）を書きます。ケースのないファイルはエラーです。\n"
    "FILE を複数指定すると、ファイルごとに「==> FILE <==」の行に続けて書きます。\n"
    "読めないファイルはメッセージを出して飛ばし、残りのファイルを処理します。\n",
    "Checks the input of every case of the file and writes, per case, its number and title\n"
    "followed by the error messages (OK when there are none). A file without cases is an\n"
    "error. With several files, the cases of each follow a line \"==> FILE <==\"; a file that\n"
    "cannot be read is reported and the others are still checked.\n",
    {},
    1,
    kAnyNumber,
    RunCheck,
};
