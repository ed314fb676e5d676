// What a save of tarvo-cli's output came to, said on standard error.
#pragma once

#include "model/FileBytes.h"

#include <string>

// True only for a file saved and flushed; otherwise the reason goes to standard error: the
// failed message given (the file is as it was), or that the file was saved but its folder not
// flushed.
bool ReportSave(const std::string& path, SaveResult result, const std::string& reason,
                const std::string& failedMessage);

// The failed message of the files other than case files.
inline const std::string kCannotWriteMessage = "書き込めません / cannot be written";
