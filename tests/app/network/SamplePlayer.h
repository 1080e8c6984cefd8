// The values that the tests' analytics client reports.
#pragma once

#include "app/network/StatisticsSource.h"

// Fixed answers for Statistics, with round numbers that keep derived figures easy to trace. A test
// may change status and offer after Statistics is built, and reads bought to see whether
// markOfferBought was called.
struct SamplePlayer : app::StatisticsSource {
    Device device() const override {
        // The &, ', % and + in the name show whether it survives form encoding.
        return {"id-1", "udid-1", "Tom & Ann's 100% phone+", "ipad", "token-1"};
    }
    Player player() const override {
        return {.campaign = "spring",
                .status = status,
                .experience = 30,
                .nextLevelExperience = 100,
                .vipLevel = 2,
                .vipPoints = 150,
                .coupons = 9,
                .lastPopupType = 3};
    }
    // Level 2 needs 200, so the 150 points above leave 50 to go.
    std::int64_t vipExperience(int vipLevel) const override { return vipLevel * 100; }
    std::int64_t bagCount(int) const override { return 4; }
    std::optional<Offer> shownOffer() const override { return offer; }
    void markOfferBought() override { bought = true; }
    std::int64_t goodsValue(int) const override { return 500; }
    int offerIndex(int) const override { return 7; }

    int status = 1;
    std::optional<Offer> offer;
    bool bought = false;
};
