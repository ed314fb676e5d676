/*
 * Defines fsync, rename and fchown with C linkage. Linked into the test program, they are found
 * before the C library's. Each one appends its entry to the shared log and then forwards the call
 * to the next definition, found through dlsym(RTLD_NEXT). A directory's fsync fails with -1 and
 * FolderSyncError's errno, without forwarding, while that value is non-zero.
 */
#include "SyscallLog.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>

std::vector<std::string>& SyscallLog() {
    static std::vector<std::string> log;
    return log;
}

int& FolderSyncError() {
    static int error = 0;
    return error;
}

namespace {

// RTLD_NEXT looks the name up in the objects loaded after this one, which reaches the library's
// function instead of recursing into these.
template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    struct stat st {};
    fstat(fd, &st);
    SyscallLog().push_back(S_ISDIR(st.st_mode) ? "fsync folder" : "fsync file");
    if (S_ISDIR(st.st_mode) && FolderSyncError() != 0) {
        errno = FolderSyncError();
        return -1;
    }
    return Next<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    std::string name = to;
    // With no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    SyscallLog().push_back("rename " + name.substr(name.rfind('/') + 1));
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept {
    struct stat st {};
    fstat(fd, &st);
    char mode[8];
    // Masking with 07777 keeps only the permission bits, so 0600 prints as "600"; eight chars hold
    // the four octal digits at most.
    std::snprintf(mode, sizeof mode, "%o", static_cast<unsigned>(st.st_mode & 07777));
    SyscallLog().push_back(std::string("fchown mode ") + mode);
    return Next<int (*)(int, uid_t, gid_t)>("fchown")(fd, owner, group);
}
