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

// Replaces the file with `bytes` so that it is never seen half-written: the bytes go to a new
// file in the same folder, are flushed to the disk and then renamed over the target, and the
// folder is flushed after the rename.
//
// The file keeps its identity: a symbolic link, dangling or not, is followed and its target
// written; the new file for an existing target starts readable by its owner only and then takes
// the old file's owner, group, permissions and extended attributes where the system permits, so
// that it is never readable by anyone the old file did not admit. A target the user may not write
// is refused with the system's "access denied", a target that is not a regular file is refused, and
// so is a target with more than one hard link: renaming over it would cut it off from its other
// names, and writing it in place would leave a half-written file behind a crash or a full disk.
//
// On failure the target is untouched, the temporary file is removed and `error` holds the
// reason.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error);

// The same replacement written piece by piece, for output made as it is written: Open checks
// the target and creates the new file beside it, Write appends, Commit flushes it and renames
// it over the target. A file neither committed nor failed is removed when the object goes, so
// that an output abandoned halfway leaves the target as it was.
class CAtomicFileWriter {
public:
    CAtomicFileWriter() = default;
    CAtomicFileWriter(const CAtomicFileWriter&) = delete;
    CAtomicFileWriter& operator=(const CAtomicFileWriter&) = delete;
    ~CAtomicFileWriter();

    // False, with the reason in `error`, when the target may not be replaced or the new file
    // cannot be made.
    bool Open(const std::filesystem::path& path, std::string& error);
    // Appends the bytes, gathered into writes of kWriteChunk bytes or more; after a failure
    // nothing more is written and Commit reports it.
    void Write(const void* data, std::size_t size);
    // Whether a write has failed.
    bool WriteFailed() const { return m_code != 0; }
    // Puts the file in place; on failure the target is untouched, the new file removed and
    // `error` holds the reason.
    bool Commit(std::string& error);

    static constexpr std::size_t kWriteChunk = 64 * 1024;

private:
    void Flush();

    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    int m_fd = -1;
    int m_code = 0;
    std::vector<std::uint8_t> m_pending; // written when it reaches kWriteChunk, and by Commit
};
