/*
 * The live folder moves to `.old` and the built one takes its place; these names are the only
 * record of how far a swap got.
 */
#include "app/update/SwappedFolder.h"

#include "platform/Files.h"

namespace app {

using platform::Files;

SwappedFolder::SwappedFolder(std::string path) : path_(std::move(path)) {
    if (path_.ends_with('/')) path_.pop_back();
}

bool SwappedFolder::swap() const {
    const bool hasContent = Files::isFolder(path_);
    if (hasContent && !Files::rename(path_, retired())) return false;
    if (Files::rename(aside(), path_)) return true;
    if (hasContent) Files::rename(retired(), path_);
    return false;
}

bool SwappedFolder::settle() const {
    // A retired folder without a live one means the swap stopped between its renames.
    const bool cutShort = !Files::isFolder(path_) && Files::isFolder(retired());
    if (cutShort && !Files::rename(retired(), path_)) return false;
    return Files::remove(aside()) && Files::remove(retired());
}

}  // namespace app
