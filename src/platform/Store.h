// The key-value store that holds the player's profile: SQLite in WAL mode behind a copy in memory. A save
// is visible at once, and the saves of one frame reach the disk together, so a kill leaves a whole frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Store {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    // Opens or creates the store. A damaged file is set aside and a new one begun.
    explicit Store(const std::string& path);
    // Commits what is left.
    ~Store();

    std::optional<Value> get(std::string_view key) const;
    void set(std::string_view key, Value value);

    // Writes the saves made since the last commit in one transaction; without any it writes nothing. After a
    // failure, which is logged, they are kept for the next try. True when nothing is left unwritten.
    bool commit();
    // The same, but it waits for the disk, so that not even a power cut takes the saves back.
    bool commitAndSync();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
