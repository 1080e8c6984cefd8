#include "phone/PriceList.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/System.h"

namespace phone {

std::string PriceList::text(const std::string& sku) {
    const auto price = cents(sku);
    return price ? fmt::format("${}.{:02}", *price / 100, *price % 100) : "";
}

std::string PriceList::detail(const std::string& sku) {
    constexpr std::int64_t kMicrosPerCent = 10'000;
    const auto price = cents(sku);
    return price ? fmt::format("USD#{}", *price * kMicrosPerCent) : "";
}

std::optional<int> PriceList::cents(const std::string& sku) {
    if (cents_.empty()) {
        const auto table = platform::System::get().files().read("res/data/shop.json");
        for (const auto& row : nlohmann::json::parse(table.value_or("[]"))) {
            cents_[row.at("play_id")] = row.at("cent");
        }
    }
    const auto price = cents_.find(sku);
    return price != cents_.end() ? std::optional(price->second) : std::nullopt;
}

}  // namespace phone
