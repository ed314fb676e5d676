// Inputs the commands share: the case file named on the command line, the case chosen with
// --case, and the bar table from --reinf or beside the executable.
#pragma once

#include "cli/CommandLine.h"
#include "model/BarTable.h"
#include "model/CaseFile.h"

#include <functional>
#include <string>
#include <vector>

struct CaseDocument {
    CDocSettings settings;
    std::vector<CRTData> cases;
    CBarTable bars; // the bar table the cases are calculated with
};

// Option --case N of the commands that work on one case.
extern const CliOption kCaseOption;
// Option --reinf PATH of the commands that calculate.
extern const CliOption kReinfOption;

// Reads the case file. On failure the reason goes to standard error and false is returned.
bool LoadCaseDocument(const std::string& path, CaseDocument& document);

// The case file named by the first operand; without one, a document holding one new default
// case. On failure the reason goes to standard error and false is returned.
bool LoadDocumentOrDefault(const CCommandLine& line, CaseDocument& document);

// The case named by --case (counted from 1), else the document's current case. When there is
// no such case the reason goes to standard error, after `file` when that is not empty, and
// nullptr is returned.
CRTData* SelectCase(const CCommandLine& line, CaseDocument& document,
                    const std::string& file = std::string());

// Runs `each` on the document of every file named on the command line, in their order. A file
// that cannot be read is reported and the others are still processed. Returns the worst status:
// kExitError for a file that could not be read, else the highest status `each` returned. Stops
// after a failure to write standard output, which ends the command anyway.
int ForEachDocument(
    const CCommandLine& line,
    const std::function<int(const std::string& file, CaseDocument& document)>& each);

// The line that precedes the output of each file when a command is given several:
// "==> WHAT <==" with the line end of the output; WHAT names the file, and the case when one
// case of it is written ("A.tarvo [2]").
std::string FileHeading(const std::string& what, const char* lineEnd);

// The case a command calculates: the file named by the first operand (or a new default case),
// the case chosen with --case, and the bar table loaded for it. nullptr, with the reason on
// standard error, when the file or the case cannot be had.
CRTData* LoadChosenCase(const CCommandLine& line, CaseDocument& document);

// Said when a file holds no case at all.
extern const char kNoCaseMessage[];

// Loads the bar table of the document from --reinf, else from reinf.txt beside the executable.
// A table that cannot be loaded is reported on standard error with the path tried and the
// reason; the commands run on with an empty table. Valid lines beyond the table's twenty rows
// are said once.
CBarTable LoadBarTableFor(const CCommandLine& line);

// Whether LoadBarTableFor found no table: a command that then completes ends with
// kExitWithoutBarTable.
bool BarTableMissing();
