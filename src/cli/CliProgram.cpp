/*
 * Carries one run of tarvo-cli. RunCliProgram prepares standard output, then runs RunGuarded,
 * which catches exceptions around RunCommand. Afterwards it flushes the output and turns a failure
 * to write into status 2. RunCommand answers help and --version first, then finds the command by
 * its first argument, parses the rest against the command's options and checks the operand count.
 * It runs the command itself, or through the draw callback when the command has no run function.
 * The usage and help texts are built from AllCommands, so they follow the command table.
 */
#include "cli/CliProgram.h"

#include "Version.h"
#include "cli/CaseInput.h"
#include "cli/Console.h"
#include "model/SystemErrorText.h"
#include "model/TextCodec.h"

#include <csignal>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

// Prefixes the start of every line, the first included; nothing is added after a final line feed,
// because the loop ends at the terminator: "a\nb\n" with "  " gives "  a\n  b\n".
std::string Indent(const char* lines, const std::string& prefix) {
    std::string out;
    bool lineStart = true;
    for (const char* p = lines; *p != '\0'; ++p) {
        if (lineStart)
            out += prefix;
        out += *p;
        lineStart = *p == '\n';
    }
    return out;
}

std::string UsageText() {
    std::string text = "使い方 / usage:\n";
    for (const CliCommand* command : AllCommands())
        text += std::string("  tarvo-cli ") + command->name + " " + command->synopsis + "\n";
    text += "  tarvo-cli --help\n";
    return text;
}

std::string HelpText() {
    std::string text =
        "tarvo-cli: 擁壁設計 TARVO のケースファイル (.tarvo) をコマンドラインで扱います。\n"
        "tarvo-cli: works with TARVO retaining-wall case files (.tarvo) on the "
        "command line.\n\n" +
        UsageText() + "\nコマンド / commands:\n";
    for (const CliCommand* command : AllCommands()) {
        text += std::string("  ") + command->name + " " + command->synopsis + "\n";
        text += Indent(command->descriptionJa, "    ");
        text += Indent(command->descriptionEn, "    ");
        // command->options does not hold the help flag, which CCommandLine appends itself, so the
        // flag is listed only under the program's options below.
        for (const CliOption& option : command->options) {
            std::string head = "    ";
            if (option.shortName != 0)
                head += std::string("-") + option.shortName + ", ";
            head += std::string("--") + option.name;
            if (option.valueName != nullptr)
                head += std::string(" ") + option.valueName;
            text += head + "\n      " + option.helpJa + "\n      " + option.helpEn + "\n";
        }
        text += "\n";
    }
    text += "オプション / options:\n"
            "  --help, -h  このヘルプを表示します / shows this help\n"
            "  --version   バージョンを表示します / shows the version\n\n"
            "終了ステータス / exit status:\n"
            "  0  成功 / success\n"
            "  1  入力チェックでエラーになったケースがある (check)、範囲の中に照査を満たす断面が\n"
            "     ない (design) / a case fails the input check (check), no section of the grid\n"
            "     passes (design)\n"
            "  2  コマンドラインの誤り、読めない入力、ケースのないファイル、書けない出力\n"
            "     （標準出力を含む）。メッセージは標準エラーに出ます / bad command line,\n"
            "     unreadable input, a file without cases, or unwritable output (standard output\n"
            "     included); the message goes to standard error\n"
            "  3  鉄筋データを読み込めなかった。出力は鉄筋データなしで計算して書きました\n"
            "     / the bar table could not be loaded; the output was computed without it and\n"
            "     written\n"
            "     または、ケース ファイルの末尾に読み取れないデータがあった。出力は読み取れた\n"
            "     ケースで書きました / or the case file ends in data that could not be read\n"
            "     (seismic values may be lost); the output was written from the cases read\n"
            "  ファイルを複数指定したときは、最も悪いファイルのステータス（2、1、0 の順）です。\n"
            "  With several files: the status of the worst file (2 before 1 before 0).\n";
    return text;
}

int ShowHelp() {
    PrintOut(HelpText());
    return kExitOk;
}

int UsageError(const std::string& message) {
    PrintError(message);
    std::string usage = UsageText();
    // The usage lines are written as they are, without PrintError's "tarvo-cli: " prefix and its
    // added line end.
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return kExitError;
}

const CliCommand* FindCommand(const std::string& name) {
    for (const CliCommand* command : AllCommands()) {
        if (name == command->name)
            return command;
    }
    return nullptr;
}

// The command's own status, made 3 when it completed without a bar table or with a case file
// whose end could not be read.
int RunCommand(const std::vector<std::string>& args, DrawingRunner draw) {
    // Checked before the command name, so "tarvo-cli nosuch --help" shows help rather than an
    // unknown-command error.
    if (AsksForHelp(args))
        return ShowHelp();
    // Only as the sole argument: "--version x" falls through and "--version" is looked up as a
    // command name.
    if (args.size() == 1 && args[0] == "--version") {
        PrintOut("tarvo-cli " TARVO_VERSION "\n");
        return kExitOk;
    }
    if (args.empty())
        return UsageError("コマンドがありません / no command given");
    const CliCommand* command = FindCommand(args[0]);
    if (command == nullptr)
        return UsageError("不明なコマンドです / unknown command: " + args[0]);
    CCommandLine line(command->options);
    std::string error;
    // The command's name is dropped; Parse sees only what follows it.
    if (!line.Parse(std::vector<std::string>(args.begin() + 1, args.end()), error))
        return UsageError(error);
    // Help from a form only the parser recognises still wins over a wrong operand count.
    if (line.HelpAsked())
        return ShowHelp();
    std::size_t n = line.Operands().size();
    // maxOperands kAnyNumber is the largest size_t, so it sets no upper limit.
    if (n < command->minOperands || n > command->maxOperands)
        return UsageError(std::string("引数の数が違います / wrong number of arguments for ") +
                          command->name);
    // A null run marks a drawing command; draw receives the line already parsed and checked.
    int status = command->run != nullptr ? command->run(line) : draw(*command, line);
    // Only a success becomes 3. A check failure (1) or an error (2) stays as it is, even when the
    // bar table is missing too.
    return status == kExitOk && (BarTableMissing() || CaseFileTailUnreadable())
               ? kExitWithoutBarTable
               : status;
}

// An exception that reaches here ends the command as a failure with a message, never as an
// abort.
int RunGuarded(const std::vector<std::string>& args, DrawingRunner draw) {
    try {
        return RunCommand(args, draw);
    } catch (const std::bad_alloc&) {
        // Caught before std::exception, from which bad_alloc derives; otherwise the generic
        // message would hide it.
        PrintError("メモリが不足しています / out of memory");
    } catch (const std::exception& e) {
        PrintError(std::string("予期しないエラーです / unexpected error: ") + e.what());
    }
    return kExitError;
}

} // namespace

int RunCliProgram(int argc, char** argv, DrawingRunner draw) {
    // A reader that goes away before the end (a pipe closed early) makes the writes to standard
    // output fail like any other, ending the command with status 2, instead of killing the
    // program halfway through a file it writes.
    std::signal(SIGPIPE, SIG_IGN);
    // Must come before any output, since setvbuf may only be applied before the first operation on
    // the stream.
    PrepareOutput();
    int status = RunGuarded(std::vector<std::string>(argv + 1, argv + argc), draw);
    // The flush can still fail here; a write failure overrides whatever status the command
    // returned, 0 and 3 included.
    if (int code = FinishOutput()) {
        PrintError("標準出力に書き込めません / cannot write to standard output (" +
                   EncodeUtf8(SystemErrorText(code)) + ")");
        return kExitError;
    }
    return status;
}
