// The commands of tarvo-cli. Each command lives in its own source file and is listed once in
// the command table (Commands.cpp); the dispatcher, the help text and the command line of each
// command work from that table. The table holds no Qt: the text commands run in tarvo-cli
// itself, which links the core only, and the drawing commands (png, pdf) in the drawing
// program tarvo-cli-draw beside it.
#pragma once

#include "cli/CommandLine.h"

#include <vector>

enum ExitStatus {
    kExitOk = 0,
    kExitCheckFailed = 1, // a case fails validation (check); nothing passes (design)
    kExitError = 2,       // bad command line, unreadable input, unwritable output
    // The output is written, computed without a bar table or from a case file whose end could
    // not be read.
    kExitWithoutBarTable = 3,
};

struct CliCommand {
    const char* name;
    const char* synopsis;      // what follows the command name in the usage line
    const char* descriptionJa; // one or more lines, each ending with a line feed
    const char* descriptionEn;
    std::vector<CliOption> options;
    std::size_t minOperands;
    std::size_t maxOperands;
    // Runs the command on its command line and returns its status; nullptr for a drawing
    // command, which the dispatcher hands to the drawing program.
    int (*run)(const CCommandLine& line);
};

// A command line of any number of operands.
constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

extern const CliCommand kSheetCommand;
extern const CliCommand kCheckCommand;
extern const CliCommand kResaveCommand;
extern const CliCommand kPngCommand;
extern const CliCommand kPdfCommand;
extern const CliCommand kTableCommand;
extern const CliCommand kDesignCommand;

// Every command in the order the help text lists them.
const std::vector<const CliCommand*>& AllCommands();
