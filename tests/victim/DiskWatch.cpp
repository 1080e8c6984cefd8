// A function that the program defines takes the place of the C library's, for its shared libraries too. Each
// one here tells the watcher and then goes to the kernel itself.
#include "victim/DiskWatch.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Never freed: writes go on until the process ends.
std::function<void(const DiskChange&)>* watcher = nullptr;

// Asks the kernel which file is open under this descriptor. If the link cannot be read, the path
// is empty.
std::string pathOf(int descriptor) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

void tell(std::string_view call, const std::string& path) {
    if (watcher != nullptr) (*watcher)({call, path});
}

template <class Write>
ssize_t watchedWrite(int descriptor, size_t size, Write write) {
    struct stat facts {};
    // Pipes, sockets and terminals are not on the disk, so writes to them go unannounced. Of 4096
    // bytes, makeHalf writes the first 2048. The full write still follows once the watcher
    // returns, so a watcher that makes the half should not return.
    if (watcher != nullptr && fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode)) {
        (*watcher)({"write", pathOf(descriptor), [&] { write(size / 2); }});
    }
    return write(size);
}

}  // namespace

void watchDisk(std::function<void(const DiskChange&)> newWatcher) {
    watcher = new auto(std::move(newWatcher));
}

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    return watchedWrite(descriptor, size,
                        [=](size_t count) { return syscall(SYS_write, descriptor, bytes, count); });
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    return watchedWrite(descriptor, size, [=](size_t count) {
        return syscall(SYS_pwrite64, descriptor, bytes, count, offset);
    });
}

int rename(const char* from, const char* to) noexcept {
    // The change is told under the old name, not the new one.
    tell("rename", from);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int mkdir(const char* path, mode_t mode) noexcept {
    tell("mkdir", path);
    return mkdirat(AT_FDCWD, path, mode);
}

int unlinkat(int folder, const char* name, int flags) noexcept {
    // A name may be relative to an open folder, whose path is then put before it.
    tell("remove", folder == AT_FDCWD ? name : pathOf(folder) + "/" + name);
    return static_cast<int>(syscall(SYS_unlinkat, folder, name, flags));
}

int unlink(const char* path) noexcept {
    return unlinkat(AT_FDCWD, path, 0);
}

int remove(const char* path) noexcept {
    struct stat facts {};
    // Looks at a link itself and not at its target. If nothing is there, it fails without telling
    // the watcher.
    if (lstat(path, &facts) != 0) return -1;
    return unlinkat(AT_FDCWD, path, S_ISDIR(facts.st_mode) ? AT_REMOVEDIR : 0);
}
}
