/*
 * Drives the game by hand, one frame at a time, while a test waits for a server, and reads back
 * the files that the game has written.
 */
#include "support/game/OnlineTest.h"

#include <filesystem>

#include "support/Eventually.h"

bool OnlineTest::pump(const std::function<bool()>& condition) {
    return eventually([&] {
        if (condition()) return true;
        drive().game().frame();
        return false;
    });
}

void OnlineTest::leap(double seconds) {
    drive().game().system().clock().advance(seconds);
    drive().game().frame();
}

std::map<std::string, std::string> OnlineTest::filesIn(const std::string& path) const {
    namespace fs = std::filesystem;
    const fs::path root = folder.path() + path;
    std::map<std::string, std::string> files;
    // With the error code, an absent folder gives an empty map instead of an exception.
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, absent)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().lexically_relative(root)] = platform::Files::readFile(entry.path()).value_or("");
    }
    return files;
}
