/*
 * Turns relative asset names into full paths by trying the search folders in order, and reads,
 * replaces and renames files. Folders are stored absolute and ending in "/", so a candidate is
 * just the folder with the name appended. find() remembers its hits in found_, which
 * addSearchPath() empties because a new order can change the answer. The static operations use no
 * member, and those that change the disk log a failure and return false.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>

#include "platform/Descriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Joining with "" adds the closing "/", and normalising takes out "." and "..":
// "/opt/game/../data" becomes "/opt/data/". One spelling for each path lets folders be compared as
// plain strings.
std::string asFolder(const fs::path& path) {
    return (fs::absolute(path) / "").lexically_normal().string();
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool succeeded(const std::error_code& error, std::string_view verb, const std::string& path) {
    if (error) log("Cannot {} {}: {}", verb, path, error.message());
    return !error;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndFlush(const std::string& path, std::string_view bytes) {
    // The chain stops at the first step that fails, and lastError() reads errno before the
    // descriptor is destroyed. The flush has to come before the caller's rename, or a power cut
    // could leave the new name on unwritten content.
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    const bool written = file.isOpen() && file.write(bytes) && ::fdatasync(file.get()) == 0;
    return written ? std::error_code() : lastError();
}

}  // namespace

Files::Files(const std::string& packagePath, const std::string& writablePath)
    : packagePath_(asFolder(packagePath)), writablePath_(asFolder(writablePath)) {}

void Files::addSearchPath(const std::string& folder, Place place) {
    // An absolute folder replaces the package path in this join, while "res" under "/opt/game/"
    // gives "/opt/game/res/".
    const std::string full = asFolder(fs::path(packagePath_) / folder);
    std::erase(searchPaths_, full);
    searchPaths_.insert(place == Place::Front ? searchPaths_.begin() : searchPaths_.end(), full);
    found_.clear();
}

std::optional<std::string> Files::find(std::string_view path) const {
    const auto known = found_.find(path);
    // A remembered file that has gone leads to a fresh search, whose hit overwrites the entry.
    // Misses are not remembered, so a file that appears later is found.
    if (known != found_.end() && isFile(known->second)) return known->second;
    for (const std::string& candidate : candidates(path)) {
        if (isFile(candidate)) return found_[std::string(path)] = candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Files::findAll(std::string_view path) const {
    std::vector<std::string> files = candidates(path);
    std::erase_if(files, [](const std::string& candidate) { return !isFile(candidate); });
    return files;
}

std::vector<std::string> Files::candidates(std::string_view path) const {
    if (path.starts_with('/')) return {std::string(path)};
    std::vector<std::string> paths = searchPaths_;
    // The package comes last unless it was added as a search path itself; then it keeps the place
    // it was given.
    if (std::find(paths.begin(), paths.end(), packagePath_) == paths.end()) paths.push_back(packagePath_);
    for (std::string& folder : paths) folder += path;
    return paths;
}

std::optional<std::string> Files::read(std::string_view path) const {
    const auto full = find(path);
    return full ? readFile(*full) : std::nullopt;
}

std::optional<std::string> Files::readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!succeeded(error, "read", path)) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string and not nullopt, as reading 0 bytes succeeds.
    if (file.read(bytes.data(), static_cast<std::streamsize>(size))) return bytes;
    log("Cannot read {}: {}", path, lastError().message());
    return std::nullopt;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the old file in one step.
    if (succeeded(writeAndFlush(temporary, bytes), "write", path) && rename(temporary, path)) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool Files::setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code ignored;
    // The names tried are "x.damaged", "x.damaged-2", "x.damaged-3" and so on.
    for (int number = 2; fs::exists(aside, ignored); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    if (!rename(path, aside)) return false;
    log("{} is damaged and was set aside as {}", path, aside);
    return true;
}

bool Files::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return succeeded(error, "rename", from + " to " + to);
}

bool Files::remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return succeeded(error, "remove", path);
}

bool Files::createFolder(const std::string& path) {
    std::error_code error;
    // The returned flag is false for a folder that was already there, so only the error code
    // decides.
    fs::create_directories(path, error);
    return succeeded(error, "create", path);
}

bool Files::isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

}  // namespace platform
