// What tarvo-cli knows of the drawing commands (png, pdf) without Qt: their -o option, and the
// hand-off to the drawing program tarvo-cli-draw in the same folder, which loads Qt's painter
// only when a drawing is asked for.
#pragma once

#include "cli/Command.h"

extern const CliOption kOutputOption;

// Replaces this process with the drawing program, given the command and its arguments as they
// were; its exit status is the command's. Returns only when the program cannot be started,
// with the reason on standard error and kExitError.
int StartDrawingProgram(const CliCommand& command, const CCommandLine& line);
