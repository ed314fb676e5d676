// Whole-file reading and crash-safe writing of the program's files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// No file the program reads (case file, bar table) comes near this size; a larger one is
// refused before it is read.
constexpr std::uint64_t kMaxReadFileBytes = 256u * 1024 * 1024;

// Reads the whole of a regular file of at most kMaxReadFileBytes. A folder, a device, a FIFO
// or a socket is refused without reading from it (and without waiting for a writer). On
// failure returns false with the reason in `error`, in Japanese and UTF-8 (see
// SystemErrorText).
bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                   std::string& error);

// What a save did.
enum class SaveResult {
    Saved,
    Failed, // the target is as it was
    // The new file is in place, but the folder holding its new name could not be flushed to
    // the disk: a system crash before the folder reaches it may bring the old file back.
    SavedFolderNotFlushed,
};

// Said, with the reason, of a save that gave SavedFolderNotFlushed.
inline constexpr wchar_t kSavedFolderNotFlushedMessage[] =
    L"ファイルは保存しましたが、フォルダーの変更をディスクに書き込めませんでした。"
    L"停電などがあると以前の内容に戻ることがあります。";

// Replaces the file with `bytes` so that it is never seen half-written: the bytes go to a new
// file in the same folder, are flushed to the disk and then renamed over the target, and the
// folder is flushed after the rename.
//
// The file keeps its identity: a symbolic link, dangling or not, is followed and its target
// written; the new file for an existing target starts readable by its owner only and then takes
// the old file's owner, group, permissions and extended attributes where the system permits, so
// that it is never readable by anyone the old file did not admit. A target the user may not write
// is refused with the system's "access denied", and so is a target without any write permission
// for anybody, whoever saves (the owner who made a file read-only means it, even for the
// administrator); a target that is not a regular file is refused, and so is a target with more
// than one hard link: renaming over it would cut it off from its other names, and writing it in
// place would leave a half-written file behind a crash or a full disk.
//
// A save that was killed midway leaves its new file behind under a name of the pattern
// ".tarvo-save-PID-N". Before writing, the save removes from the target's folder every such
// file of the saving user whose process no longer runs.
//
// On Failed the target is untouched, the temporary file is removed and `error` holds the
// reason; on SavedFolderNotFlushed `error` holds the reason the folder was not flushed.
SaveResult WriteFileAtomically(const std::filesystem::path& path,
                               const std::vector<std::uint8_t>& bytes, std::string& error);
