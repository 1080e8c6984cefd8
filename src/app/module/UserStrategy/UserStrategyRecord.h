// The player's class and its marks, kept in the file "userstrategy" in the writable path. Times are seconds
// since the epoch, and a stage is a level number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct UserStrategyRecord {
    // A field that is missing or of the wrong form keeps the value of a record made at `now`. Nothing for a
    // text that is no record, or names a class that does not exist.
    static std::optional<UserStrategyRecord> parse(const std::string& text, std::int64_t now);
    std::string text() const;

    std::int64_t firstLogin = 0;
    // The class, and when and where it was entered.
    std::optional<int> level;
    std::optional<std::int64_t> levelStart;
    int levelStartStage = 1;
    // The low spenders' id, for as long as a player who began in that class has not left it.
    std::optional<int> firstLevel;
    int lastPopStageId = 0;
    // The places of the bought sale packs in the class's list, from 1.
    std::vector<int> BuyItems;
};

}  // namespace app
