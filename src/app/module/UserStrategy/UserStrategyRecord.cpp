/*
 * Turns the record into JSON text and back. Reading is lenient with single fields, which fall back
 * to a default or stay empty, but strict about the class: an unknown one voids the whole record.
 * Writing leaves out the empty optionals, so they come back empty.
 */
#include "app/module/UserStrategy/UserStrategyRecord.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/module/UserStrategy/UserStrategy.h"

namespace app {
namespace {

using nlohmann::json;

// No field is below 0, which also keeps the differences between them from overflowing.
template <class Number>
std::optional<Number> wholeNumber(const json& value) {
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<Number>::max());
    // The JSON parser marks only whole numbers from 0 up as unsigned, so this turns away
    // negatives, fractions and text at once. The range is checked in 64 bits before narrowing:
    // 3000000000 passes for a time but not for an int.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > kMost) return std::nullopt;
    return value.get<Number>();
}

}  // namespace

std::optional<UserStrategyRecord> UserStrategyRecord::parse(const std::string& text, std::int64_t now) {
    // With exceptions switched off, broken text gives a discarded value, which is no object.
    json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;

    // The object is not const, so `[]` on a missing key adds a null, which wholeNumber refuses.
    UserStrategyRecord record{.firstLogin = wholeNumber<std::int64_t>(object["firstLogin"]).value_or(now),
                              .level = wholeNumber<int>(object["level"]),
                              .levelStart = wholeNumber<std::int64_t>(object["levelStart"]),
                              .levelStartStage = wholeNumber<int>(object["levelStartStage"]).value_or(1),
                              .firstLevel = wholeNumber<int>(object["firstLevel"]),
                              .lastPopStageId = wholeNumber<int>(object["lastPopStageId"]).value_or(0)};
    if (record.level && std::ranges::count(UserStrategy::kClassIds, *record.level) == 0) return std::nullopt;
    // A missing list is null and gives no rounds; a bad entry is skipped and the others are kept.
    for (const json& item : object["BuyItems"]) {
        if (const auto position = wholeNumber<int>(item)) record.BuyItems.push_back(*position);
    }
    return record;
}

std::string UserStrategyRecord::text() const {
    json object{{"firstLogin", firstLogin},
                {"levelStartStage", levelStartStage},
                {"lastPopStageId", lastPopStageId},
                {"BuyItems", BuyItems}};
    if (level) object["level"] = *level;
    if (levelStart) object["levelStart"] = *levelStart;
    if (firstLevel) object["firstLevel"] = *firstLevel;
    return object.dump();
}

}  // namespace app
