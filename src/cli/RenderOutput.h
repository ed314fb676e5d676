// The drawing program's side of the commands that render the sheet (png, pdf): what they
// share (Qt's painting and font services, the --output and --dpi options, the case file or a
// new default case as input, the crash-safe writing of the result) and the two drawings.
#pragma once

#include "cli/CaseInput.h"
#include "cli/Command.h"
#include "cli/DrawingCommands.h"

#include <QByteArray>
#include <QGuiApplication>

#include <optional>
#include <string>

// Qt's GUI services for the lifetime of a command, on the offscreen platform unless another
// is asked for through QT_QPA_PLATFORM: rendering needs no display. Qt's notices stay off
// standard error.
class CGuiSession {
public:
    CGuiSession();
    CGuiSession(const CGuiSession&) = delete;
    CGuiSession& operator=(const CGuiSession&) = delete;

private:
    int m_argc = 1;
    char m_name[10] = "tarvo-cli";
    char* m_argv[2] = {m_name, nullptr};
    // Made in the constructor's body, once the platform is chosen: the application reads the
    // platform name when it is made.
    std::optional<QGuiApplication> m_app;
};

// The value of --dpi, or fallback without it: a whole number from 1 to maxDpi. Otherwise the
// reason goes to standard error and false is returned.
bool ReadDpi(const CCommandLine& line, int fallback, int maxDpi, int& dpi);

// The path given with --output; an error on standard error and nothing when it is missing.
std::optional<std::string> OutputPath(const CCommandLine& line);

// Replaces the file at path with bytes, never leaving it half-written; a failure is reported
// on standard error.
bool WriteOutput(const std::string& path, const QByteArray& bytes);

// The commands themselves, on their command lines: the image of the screen view of a case, and
// the printed pages of the marked cases.
int DrawPng(const CCommandLine& line);
int DrawPdf(const CCommandLine& line);
