#include "cli/Console.h"

#include "model/TextCodec.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// The first failure to write standard output, kept until the end of the command.
int g_outputError = 0;

constexpr char kDelete = 0x7F;

// Text bound for a terminal with its control characters made visible: a title may hold any
// character, and ESC, BEL and their like would act on the terminal (a crafted file could
// send escape sequences). C0 controls become the symbols U+2400 to U+241F and DEL U+2421;
// the output's own line ends (LF, and CR before LF) and tabs stay. In UTF-8 these
// characters are single bytes that occur in no other character's encoding.
std::string VisibleControls(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n');
        if (lineEnd || c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && c != kDelete)) {
            shown += c;
            continue;
        }
        // U+2400 + c, or U+2421 for DEL: E2 90 80+c / E2 90 A1.
        shown += "\xE2\x90";
        shown += c == kDelete ? '\xA1' : static_cast<char>(0x80 + c);
    }
    return shown;
}

bool OutputIsTerminal() {
    static const bool terminal = isatty(STDOUT_FILENO) == 1;
    return terminal;
}

void NoteOutputError() {
    if (g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}

} // namespace

void PrepareOutput() {
    // A file or a pipe takes standard output in blocks of 64 KB: a batch of many sheets or a
    // long table then costs one write for each block instead of one for each 4 KB. A terminal
    // keeps its line buffering. The C library takes the size only with a buffer of the
    // caller's, which must outlive every write, the last flush at exit included.
    static char block[1 << 16];
    if (!OutputIsTerminal())
        std::setvbuf(stdout, block, _IOFBF, sizeof block);
}

void PrintOut(std::string_view utf8) {
    std::string visible;
    if (OutputIsTerminal()) {
        visible = VisibleControls(utf8);
        utf8 = visible;
    }
    if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size())
        NoteOutputError();
}

bool OutputFailed() {
    return g_outputError != 0;
}

int FinishOutput() {
    if (std::fflush(stdout) != 0)
        NoteOutputError();
    return g_outputError;
}

void PrintOut(std::wstring_view text) {
    PrintOut(EncodeUtf8(text));
}

void PrintError(std::string_view utf8) {
    std::string line = "tarvo-cli: ";
    line += utf8;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void PrintError(std::wstring_view text) {
    PrintError(EncodeUtf8(text));
}
