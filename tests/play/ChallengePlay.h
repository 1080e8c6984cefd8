// The fixture of the daily challenge's tests.
#pragma once

#include <fmt/core.h>

#include "app/rules/ChallengeStage.h"
#include "app/rules/KeyGrid.h"
#include "app/ui/WordCard.h"
#include "support/game/LevelTest.h"

class ChallengePlay : public LevelTest {
protected:
    using Words = std::vector<std::string>;

    static constexpr const char* kScreen = "ChallengeWnd";
    // Far enough for every item and, on a phone, for a banner.
    static constexpr int kLevel = 35;
    static constexpr std::int64_t kCoins = 1000;
    // Its answers are ACT, CART and TRACE.
    static constexpr const char* kThreeRows =
        R"({"ver":1,"words":["ACT","CART","TRACE"],"cards":["A","C","E","R","T","S","O","N"]})";

    void bootPlayer() {
        seedPlayer(kLevel, kCoins);
        boot();
    }

    // After the lobby has opened, which would otherwise begin the day by dropping it.
    void storeStage(int guesses, const std::string& info = kThreeRows) {
        store("challenge_info", info);
        store("challenge_guess", guesses);
        store("challenge_row", 1);
        store("challenge_already_guess", 0);
        for (const char* key : {"challenge_cache", "challenge_record", "challenge_history"})
            store(key, std::string());
    }

    void enter() {
        drive().tap("MainWnd/Button_Challenge");
        awaitWindow(kScreen);
    }

    void enterThreeRows(int guesses = 10) {
        bootPlayer();
        storeStage(guesses);
        enter();
    }

    void leave() {
        drive().tap("ChallengeWnd/Button_Pause");
        awaitWindow("SettingWnd");
        drive().tap("SettingWnd/HowToPlay_Btn");
        awaitWindow("MainWnd");
    }

    Words answers() {
        return app::rules::ChallengeStageInfo::parse(storedText("challenge_info"))
            .value_or(app::rules::ChallengeStageInfo{})
            .words;
    }

    // Each is given the time that the keys of a new row take to land.
    void guess(const Words& words) {
        for (const std::string& word : words) {
            player().guess(word);
            drive().wait(0.5);
        }
    }

    // From the stored row on, until the stage's panel takes a tap.
    void solveStage() {
        const Words words = answers();
        ASSERT_FALSE(words.empty());
        guess({words.begin() + storedInt("challenge_row") - 1, words.end() - 1});
        player().type(words.back());
        ASSERT_TRUE(drive().waitUntil([&] { return shows("SuccessPanel"); }, 5));
        drive().wait(1.6);
    }

    void tapAnywhere() { drive().tap(engine::screenCenter()); }

    void collectReward() {
        tapAnywhere();
        ASSERT_TRUE(drive().waitUntil([&] { return !shows("SuccessPanel"); }, 5));
        drive().wait(1);
    }

    // A text for each row: its cards, "locked", or nothing.
    Words column() {
        const engine::Node& panel = drive().node("ChallengeWnd/Panel_Map2");
        Words rows(answers().size());
        const auto rowOf = [&](const engine::Node& node) -> std::string& {
            return rows.at(static_cast<std::size_t>(node.tag() - 1));
        };
        for (const engine::Node* lock : panel.childByName("Lock")->children()) rowOf(*lock) += "locked";
        for (const engine::Node* line : panel.children()) {
            if (line->name() == "Log") rowOf(*line) += cardsIn(*line);
        }
        return rows;
    }

    // "_A__"
    std::string revealed() {
        std::string slots(drive().node("ChallengeWnd/Panel_Map1/Bg").children().size(), '_');
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const engine::Node* hint = drive().find(fmt::format("ChallengeWnd/Panel_Map1/Hint{}", i + 1));
            if (const auto* card = dynamic_cast<const app::WordCard*>(hint)) slots[i] = card->letter();
        }
        return slots;
    }

    std::string guessesLabel() { return textOf("ChallengeWnd/Center/Text_Num"); }
    std::string stageLabel() { return textOf("ChallengeWnd/Text_Level"); }
};
