// tarvo-cli: the retaining-wall design engine on the command line. The text commands (sheet,
// check, resave, table) run here on the core alone, without loading Qt; png and pdf go to the
// drawing program beside this one.
#include "cli/CliProgram.h"
#include "cli/DrawingCommands.h"

int main(int argc, char** argv) {
    return RunCliProgram(argc, argv, StartDrawingProgram);
}
