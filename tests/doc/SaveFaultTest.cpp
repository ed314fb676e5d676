// What the document tells of a save whose folder cannot be flushed after the rename: the file
// was saved, and what was not completed, with the system's reason.
#include "DocFakes.h"
#include "ScratchFolder.h"
#include "SyscallLog.h"

#include "model/FileBytes.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST_F(DocTest, FolderNotFlushedAfterTheSaveSaysTheFileWasSaved) {
    CScratchFolder folder;
    AddCases({L"a"});
    doc.SetModifiedFlag();
    FolderSyncError() = EIO;
    const bool saved = doc.OnSaveDocument(folder.Path() / "walls.tarvo");
    FolderSyncError() = 0;
    EXPECT_TRUE(saved);
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::wstring(kSavedFolderNotFlushedMessage) + L"\n" +
                                          L"ディスクの読み書きに失敗しました。");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);

    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnOpenDocument(folder.Path() / "walls.tarvo"));
    EXPECT_EQ(doc.Cases()[0].m_strTitle, L"a");
}

} // namespace
