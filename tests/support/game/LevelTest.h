// The fixture of the tests that play on the level screen.
#pragma once

#include <string>
#include <vector>

#include "support/game/GameTest.h"

class LevelTest : public GameTest {
protected:
    Player player() { return Player(drive()); }

    // Before the start: the level is in progress, with its first answer, these keys and these guesses left.
    void seedBoard(std::string_view keys, int guesses);
    // Starts the game and taps the lobby's Play button.
    void enterLevel();
    void tapPlay();
    // A player at level 30, whose answer is APPLE with its first and third letters revealed, and whose keys
    // are A E L P and the decoys M R S T.
    void seedApple(int guesses = 8, std::int64_t coins = 1000);

    // The cards of a node as text: a plain card is a small letter, and the others are capitals followed by
    // "!" when right, "?" when contained, "-" when grey and "*" when revealed.
    std::string cardsIn(const std::string& path);
    static std::string cardsIn(const engine::Node& parent);
    // Newest first.
    std::vector<std::string> logged();
    std::string greyKeys();
    bool takesTyping();
    bool glows() { return shows("GameWnd/Lastword"); }

    // Since last asked; see `eventsOf`.
    std::vector<std::string> takeEvents();
};
