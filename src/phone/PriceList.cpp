#include "phone/PriceList.h"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/System.h"

namespace phone {
namespace {

void addPrices(const std::string& table, std::map<std::string, int>& cents) {
    for (const nlohmann::json& row : nlohmann::json::parse(table, nullptr, false)) {
        if (!row.contains("play_id") || !row.contains("cent")) continue;
        const nlohmann::json& product = row["play_id"];
        const nlohmann::json& price = row["cent"];
        if (product.is_string() && price.is_number_unsigned() && price <= std::numeric_limits<int>::max()) {
            cents.emplace(product.get<std::string>(), price.get<int>());
        }
    }
}

}  // namespace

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
        // A patched table comes first; the packaged one prices whatever that leaves out or gets wrong.
        for (const std::string& path : platform::System::get().files().findAll("res/data/shop.json")) {
            addPrices(platform::Files::readFile(path).value_or(""), cents_);
        }
    }
    const auto price = cents_.find(sku);
    return price != cents_.end() ? std::optional(price->second) : std::nullopt;
}

}  // namespace phone
