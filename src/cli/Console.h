// Standard output and standard error of tarvo-cli: text goes out as UTF-8; messages go to
// standard error as "tarvo-cli: " and one line. On a terminal, standard output shows control
// characters as visible symbols (U+241B for ESC); files and pipes receive the bytes as they
// are.
#pragma once

#include <string>
#include <string_view>

// Sets standard output up for the command's text; before anything is written.
void PrepareOutput();

void PrintOut(std::wstring_view text);
void PrintOut(std::string_view utf8);

// Whether a write to standard output has failed so far (the reader went away, the disk is
// full): a command that writes much stops there.
bool OutputFailed();

// Flushes standard output; 0 when everything written to it arrived, else the system's error
// number of the first failure.
int FinishOutput();

// "tarvo-cli: " + message + line feed on standard error.
void PrintError(std::string_view utf8);
void PrintError(std::wstring_view text);
