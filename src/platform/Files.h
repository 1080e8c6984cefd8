// Files: the package, the writable path and the search paths through which assets are found. Paths are text
// with "/" between their parts; a relative one is looked up in the search paths and last in the package.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    // Both folders exist; they are kept absolute and ending in "/".
    Files(const std::string& packagePath, const std::string& writablePath);

    const std::string& packagePath() const { return packagePath_; }
    const std::string& writablePath() const { return writablePath_; }

    // Puts a folder (absolute, or relative to the package) first, or last. One that is listed already moves.
    enum class Place { Front, Back };
    void addSearchPath(const std::string& folder, Place place = Place::Front);

    // The full path of the first file of that name. The answer is kept while that file is there, until a
    // search path is added, as every restart does: that is when a patch takes effect.
    std::optional<std::string> find(std::string_view path) const;
    // The full paths of every file of that name, in search order: a patched file, then the packaged one.
    std::vector<std::string> findAll(std::string_view path) const;
    bool exists(std::string_view path) const { return find(path).has_value(); }
    std::optional<std::string> read(std::string_view path) const;

    // The operations below take full paths, and log why when they fail.

    static std::optional<std::string> readFile(const std::string& path);
    // Writes under a temporary name, flushes and renames, so a kill leaves the old file or the new one.
    static bool write(const std::string& path, std::string_view bytes);
    // Renames a damaged file to a name that is still free; it is never deleted.
    static bool setAside(const std::string& path);
    static bool rename(const std::string& from, const std::string& to);
    // Removes a file, or a folder with all it holds. True when it is gone afterwards.
    static bool remove(const std::string& path);
    static bool createFolder(const std::string& path);
    static bool isFolder(const std::string& path);

private:
    std::vector<std::string> candidates(std::string_view path) const;

    std::string packagePath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    mutable std::map<std::string, std::string, std::less<>> found_;
};

}  // namespace platform
