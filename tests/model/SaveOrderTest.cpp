// The order of a save on the disk: the new file is flushed before it is renamed over the old
// one, the folder is flushed after the rename, and the new file is given its owner while it
// is still closed to everyone else; a folder that cannot be flushed after the rename.
#include "ScratchFolder.h"
#include "SyscallLog.h"
#include "model/FileBytes.h"
#include "model/SystemErrorText.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(SaveOrder, FileFlushedRenamedThenFolderFlushed) {
    const CScratchFolder scratch;
    const fs::path& dir = scratch.Path();
    const fs::path file = dir / "shared.tarvo";
    std::ofstream(file) << "old";
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);

    SyscallLog().clear();
    std::string error;
    ASSERT_EQ(WriteFileAtomically(file, {'n', 'e', 'w'}, error), SaveResult::Saved) << error;
    EXPECT_EQ(SyscallLog(), (std::vector<std::string>{"fchown mode 600", "fsync file",
                                                      "rename shared.tarvo", "fsync folder"}));

    SyscallLog().clear();
    ASSERT_EQ(WriteFileAtomically(dir / "new.tarvo", {'n', 'e', 'w'}, error), SaveResult::Saved)
        << error;
    EXPECT_EQ(SyscallLog(),
              (std::vector<std::string>{"fsync file", "rename new.tarvo", "fsync folder"}));
}

// The new file is already in place when the folder's flush fails: the save says so, with the
// reason, and leaves no temporary file.
TEST(SaveOrder, FolderNotFlushedAfterTheRenameIsASaveWithAReason) {
    const CScratchFolder scratch;
    const fs::path file = scratch.Path() / "walls.tarvo";
    std::ofstream(file) << "old";
    FolderSyncError() = EIO;
    std::string error;
    const SaveResult result = WriteFileAtomically(file, {'n', 'e', 'w'}, error);
    FolderSyncError() = 0;
    EXPECT_EQ(result, SaveResult::SavedFolderNotFlushed);
    EXPECT_EQ(error, EncodeUtf8(SystemErrorText(EIO)));
    std::ifstream in(file);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
}

} // namespace
