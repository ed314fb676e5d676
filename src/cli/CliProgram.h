// What a run of tarvo-cli is, whichever program carries it: the help and the version, the
// command named by the first argument with its own command line read against its options, its
// exit status, and the failures to write standard output.
#pragma once

#include "cli/Command.h"

// Runs a drawing command once its command line has been read and found well-formed.
using DrawingRunner = int (*)(const CliCommand& command, const CCommandLine& line);

// The whole run on the program's arguments; returns the exit status.
int RunCliProgram(int argc, char** argv, DrawingRunner draw);
