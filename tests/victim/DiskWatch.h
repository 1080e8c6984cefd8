// Lets a program see each of its changes to the disk just before it is made, those of SQLite and the standard
// library included. What a kill leaves behind differs only from one such change to the next.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct DiskChange {
    // "write", "rename", "remove" or "mkdir".
    std::string_view call;
    std::string path;
    // Makes the first half of a write. Does nothing for the other calls, which cannot be cut short.
    std::function<void()> makeHalf = [] {};
};

// The watcher is called on whichever thread makes the change.
void watchDisk(std::function<void(const DiskChange&)> watcher);
