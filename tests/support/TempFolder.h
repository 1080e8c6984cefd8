// A new, empty folder that is removed with all it holds at the end of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "quembry-test-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
        path_ += '/';
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends in "/".
    std::string path() const { return path_; }

    // Writes a file inside it, with the folders on the way, and returns its full path.
    std::string write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ + name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::string path_;
};
