/*
 * Maps a SaveResult to a verdict on the save. Only Saved returns true; each other result prints
 * the path, a message and the reason, with the failed message chosen by the caller.
 */
#include "cli/SaveReport.h"

#include "cli/Console.h"
#include "model/TextCodec.h"

bool ReportSave(const std::string& path, SaveResult result, const std::string& reason,
                const std::string& failedMessage) {
    switch (result) {
    case SaveResult::Saved:
        return true;
    case SaveResult::Failed:
        PrintError(path + ": " + failedMessage + " (" + reason + ")");
        break;
    case SaveResult::SavedFolderNotFlushed:
        PrintError(path + ": " + EncodeUtf8(kSavedFolderNotFlushedMessage) + " (" + reason + ")");
        break;
    }
    return false;
}
