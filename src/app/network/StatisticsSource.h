// What the analytics client reports but the game's own profile does not keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

class StatisticsSource {
public:
    struct Device {
        std::string id;
        std::string openUdid;
        std::string name;
        // Such as "ipad".
        std::string model;
        std::string notificationToken;
    };

    struct Player {
        std::string campaign;
        int status = 0;
        bool isNew = false;
        std::int64_t experience = 0;
        // What the next level takes; none at the top.
        std::optional<std::int64_t> nextLevelExperience;
        int vipLevel = 0;
        std::int64_t vipPoints = 0;
        std::int64_t coupons = 0;
        // Of the level screen that is open.
        int themeId = 0;
        int lastPopupType = 0;
    };

    // The offer that a pop-up is showing.
    struct Offer {
        int number = 0;
        int defaultGoods = 0;
    };

    virtual ~StatisticsSource() = default;

    virtual Device device() const = 0;
    virtual Player player() const = 0;
    // The points that complete that VIP level; 0 at the top.
    virtual std::int64_t vipExperience(int vipLevel) const = 0;
    virtual std::int64_t bagCount(int itemId) const = 0;

    virtual std::optional<Offer> shownOffer() const = 0;
    virtual void markOfferBought() = 0;
    virtual std::int64_t goodsValue(int goodsId) const = 0;
    // Which kind of offer sells those goods, from 1.
    virtual int offerIndex(int goodsId) const = 0;
};

}  // namespace app
