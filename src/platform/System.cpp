#include "platform/System.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>

#include "platform/Descriptor.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// In the order of Target's values.
constexpr std::array<std::string_view, 4> kTargetNames = {"windows", "mac", "android", "ios"};
constexpr const char* kStoreFile = "store.db";
constexpr const char* kLockFile = "lock";

System* current = nullptr;

fs::path defaultPackagePath() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/quembry";
}

fs::path defaultWritablePath() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "quembry";
    const char* const home = std::getenv("HOME");
    if (home && *home != '\0') return fs::path(home) / ".local/share/quembry";
    throw StartError("There is no home folder to save the game in: name a folder with --data-dir.");
}

StartError notWritable(const std::string& folder, const std::string& reason) {
    return StartError(fmt::format("Cannot write to the data folder {} ({}): name another with --data-dir.",
                                  folder, reason));
}

Files openFolders(const SystemOptions& options) {
    const fs::path package =
        options.packagePath.empty() ? defaultPackagePath() : fs::path(options.packagePath);
    if (!Files::isFolder(package / "res")) {
        throw StartError(
            fmt::format("The game's files are not in {}: name the folder that holds res/ with --package.",
                        package.string()));
    }
    const fs::path data =
        options.writablePath.empty() ? defaultWritablePath() : fs::path(options.writablePath);
    std::error_code error;
    fs::create_directories(data, error);
    if (error) throw notWritable(data, error.message());
    return {package, data};
}

// Left to itself, malloc learns from the first large block that is freed to keep such blocks in its heap, and
// the holes that pictures leave there are never given back to the system.
void keepLargeBlocksApart() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Small blocks come and go in every frame, and are not worth handing back each time.
    constexpr int kSpareHeap = 4 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kSpareHeap);
    // Each thread would get a heap of its own. The pictures' decoders allocate their strips there and the
    // main thread frees them, and what one heap has freed the others cannot use: it took 13 MB on a small
    // window. Nothing that allocates much in a frame runs beside the main thread.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace

// Two copies on one data folder would overwrite each other's saves. The kernel lets go of the lock when
// the process ends, however it ends, so none is ever left stale.
class System::FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : file_(::open((folder + kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (!file_.isOpen() || ::access(folder.c_str(), W_OK) != 0) {
            throw notWritable(folder, std::strerror(errno));
        }
        if (::flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw StartError(fmt::format(
                "Quembry is already running on {}: close it, or name another folder with --data-dir.",
                folder));
        }
    }

private:
    Descriptor file_;
};

std::string_view targetName(Target target) {
    return kTargetNames.at(static_cast<std::size_t>(target));
}

std::optional<Target> parseTarget(std::string_view name) {
    for (std::size_t index = 0; index < kTargetNames.size(); ++index) {
        if (kTargetNames[index] == name) return static_cast<Target>(index);
    }
    return std::nullopt;
}

System::System(const SystemOptions& options)
    : target_(options.target),
      clock_(options.startTime ? Clock(*options.startTime) : Clock()),
      files_(openFolders(options)),
      lock_(std::make_unique<FolderLock>(files_.writablePath())),
      store_(files_.writablePath() + kStoreFile),
      audio_(files_, options.audio) {
    current = this;
    keepLargeBlocksApart();
}

System::~System() {
    if (current == this) current = nullptr;
}

System& System::get() {
    if (!current) throw std::logic_error("There is no platform::System");
    return *current;
}

void System::openUrl(const std::string& url) const {
    if (urlOpener_) return urlOpener_(url);
    if (SDL_OpenURL(url.c_str()) != 0) log("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace platform
