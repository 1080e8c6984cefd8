// What the player ought to own, worked out from the packaged tables with none of the game's own code.
#pragma once

#include <cstdint>
#include <map>

#include "platform/Files.h"

class Ledger {
public:
    // Opens with what a new player is given.
    explicit Ledger(const platform::Files& files);

    std::int64_t coins() const { return coins_; }
    const std::map<int, std::int64_t>& stock() const { return stock_; }

    // Most levels pay nothing.
    void collectReward(int level) { coins_ += rewards_.contains(level) ? rewards_.at(level) : 0; }
    // Each books the purchase, or says that the player cannot afford it.
    bool payForItem(int id);
    bool payForRevive(int number);

private:
    bool pay(int price);

    std::int64_t coins_ = 0;
    std::map<int, std::int64_t> stock_;
    // By level, by item and by the revive's number.
    std::map<int, int> rewards_;
    std::map<int, int> itemPrices_;
    std::map<int, int> revivePrices_;
};
