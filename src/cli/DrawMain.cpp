// tarvo-cli-draw: tarvo-cli with Qt's painter, for the drawing commands (png, pdf). tarvo-cli
// starts it in its own place with the command line it has read; run directly, it behaves as
// tarvo-cli.
#include "cli/CliProgram.h"
#include "cli/RenderOutput.h"

namespace {

const struct {
    const CliCommand* command;
    int (*draw)(const CCommandLine& line);
} kDrawings[] = {
    {&kPngCommand, DrawPng},
    {&kPdfCommand, DrawPdf},
};

int Draw(const CliCommand& command, const CCommandLine& line) {
    for (const auto& drawing : kDrawings) {
        if (drawing.command == &command)
            return drawing.draw(line);
    }
    return kExitError;
}

} // namespace

int main(int argc, char** argv) {
    return RunCliProgram(argc, argv, Draw);
}
