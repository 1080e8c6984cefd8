/*
 * Keeps a second set of books beside the game's. The constructor loads opening amounts, prices and
 * rewards, and the payments then change only these totals. Purchases must be booked in the order
 * they are made, since stock goes before coins.
 */
#include "play/whole/Ledger.h"

#include <nlohmann/json.hpp>

#include "app/rules/Reward.h"

using nlohmann::json;

Ledger::Ledger(const platform::Files& files) {
    const auto table = [&](const std::string& name) {
        return json::parse(files.read("res/data/" + name + ".json").value());
    };

    std::map<std::string, int> settings;
    for (const json& row : table("common_config")) settings[row.at("key_name")] = row.at("value");
    coins_ = settings.at("default_coin");
    stock_ = {{app::ITEM_TYPE::HINT, settings.at("default_hint")},
              {app::ITEM_TYPE::FILL, settings.at("default_fill")},
              {app::ITEM_TYPE::BRUSH, settings.at("default_brush")}};

    for (const json& row : table("item")) itemPrices_[row.at("item_id")] = row.at("item_price");
    for (const json& row : table("map_revive")) revivePrices_[row.at("revive_num")] = row.at("spend_coin");
    for (const json& row : table("map_chapter")) {
        // The two lists run in parallel: the reward at i belongs to the level at i.
        for (std::size_t i = 0; i < row.at("reward").size(); ++i)
            rewards_[row.at("reward_level").at(i)] = row.at("reward").at(i);
    }
}

bool Ledger::payForItem(int id) {
    if (stock_.at(id) == 0) return pay(itemPrices_.at(id));
    --stock_.at(id);
    return true;
}

// With rows 1, 2 and 99, revive 2 takes its own row and revive 3 takes that of 99.
bool Ledger::payForRevive(int number) {
    // The last row has a number that no revive reaches, and serves all those past the others.
    return pay(revivePrices_.lower_bound(number)->second);
}

bool Ledger::pay(int price) {
    // A refused payment changes nothing, and a price equal to the balance is accepted.
    if (coins_ < price) return false;
    coins_ -= price;
    return true;
}
