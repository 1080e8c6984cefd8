// A folder whose content is only ever replaced whole. The new content is built beside it and swapped in by
// two renames, so after a failure or a kill at any point `settle` finds the old content or the new.
#pragma once

#include <string>

namespace app {

class SwappedFolder {
public:
    // Takes a full path.
    explicit SwappedFolder(std::string path);

    // Where the new content is built.
    std::string aside() const { return path_ + ".new/"; }
    // Leaves the old content for `settle` to remove, which may take a while.
    bool swap() const;
    // Takes back a swap that was cut short, and removes whatever lies beside the folder.
    bool settle() const;

private:
    std::string retired() const { return path_ + ".old"; }

    std::string path_;
};

}  // namespace app
