// The fixture of the tests of the shop and the offers.
#pragma once

#include <fmt/format.h>

#include "support/game/LevelTest.h"
#include "support/game/NativeCalls.h"

class ShopPlay : public LevelTest {
protected:
    using Store = phone::Switches::Store;
    using Video = phone::Switches::Video;

    static constexpr int kLevel = 35;
    static constexpr std::int64_t kCoins = 1000;

    // To the lobby, with the store's start-up behind it.
    void startOn(Target target) {
        options.platform = target;
        seedPlayer(kLevel, kCoins);
        boot();
        drive().wait(1);
    }

    void open(const std::string& window) {
        // Opens the window by name instead of tapping a button, so it does not count as a visit by
        // the player.
        drive().open(window);
        awaitWindow(window);
    }

    void close(const std::string& window) {
        drive().tap(window + "/Button_close");
        awaitClosed(window);
    }

    // The prize window counts up this many coins and goes.
    void expectPrize(const std::string& amount) {
        awaitWindow("PrizeWnd");
        // The text is read after the count has had 0.6 seconds to reach its end and before the
        // window closes by itself.
        drive().wait(0.6);
        EXPECT_EQ(textOf("PrizeWnd/Fnt_getCoin"), amount);
        awaitClosed("PrizeWnd");
    }

    bool isBlurred() {
        // Lets a second pass first, so that a blur on its way in or out has settled. Each call
        // therefore moves the game's clock.
        drive().wait(1);
        return shows("Blur");
    }

    // Type 1 is listed in the shop, type 2 is for the sale offer. Tests name just the fields they
    // need, which must follow this order, as C++ demands of designated initialisers.
    struct Pack {
        int id = 0;
        int type = 1;
        int cent = 99;
        int gold = 100;
        double bonus = 0;
        const char* badge = "";
        int noAds = 0;
    };

    // Before the start.
    void patchGoods(const std::vector<Pack>& packs) const {
        std::vector<std::string> rows;
        rows.reserve(packs.size());
        for (const Pack& pack : packs) {
            // Doubled braces stand for single ones in the JSON. The arguments are numbered because
            // the id is used four times.
            rows.push_back(fmt::format(
                R"({{"goods_id": {0}, "type": {1}, "play_id": "play.{0}", "iap_id": "iap.{0}", "cent": {2},
                    "gold": {3}, "addition_percent": {{"x": {4}}}, "special_illustration": "{5}",
                    "show_no_ads": {6}, "displayName": "Pack {0}"}})",
                pack.id, pack.type, pack.cent, pack.gold, pack.bonus, pack.badge, pack.noAds));
        }
        patch("data/shop.json", fmt::format("[{}]", fmt::join(rows, ",")));
    }
};
