/*
 * Puts a level into the store before the game starts, then reads the board back from the nodes on
 * the screen. Cards become short strings, so that a test can compare a whole row at once.
 */
#include "support/game/LevelTest.h"

#include <algorithm>

#include "app/rules/BoardCache.h"
#include "app/ui/WordCard.h"
#include "support/game/NativeCalls.h"

void LevelTest::seedBoard(std::string_view keys, int guesses) {
    store("game_cards", app::rules::encodeKeyboard(keys));
    store("game_guess", guesses);
}

void LevelTest::enterLevel() {
    boot();
    tapPlay();
}

void LevelTest::tapPlay() {
    drive().tap("MainWnd/Button_Level");
    ASSERT_TRUE(drive().waitUntil([&] { return shows("Panel_Cards"); }, 5));
    drive().frame();
}

void LevelTest::seedApple(int guesses, std::int64_t coins) {
    seedPlayer(30, coins);
    seedBoard("AELPMRST", guesses);
}

std::string LevelTest::cardsIn(const std::string& path) {
    return cardsIn(drive().node(path));
}

std::string LevelTest::cardsIn(const engine::Node& parent) {
    std::string text;
    for (const app::WordCard* card : app::cardsOf(parent)) {
        if (card->status() == app::WordCard::Status::Normal) {
            text += static_cast<char>(std::tolower(card->letter()));
        } else {
            // The status serves as an index, so the marks must stand in the order of the enum's
            // values, and one beyond the last makes `at` throw. A right A followed by a plain B
            // reads "A!b".
            text += {card->letter(), std::string_view(" !?-*").at(static_cast<std::size_t>(card->status()))};
        }
    }
    return text;
}

std::vector<std::string> LevelTest::logged() {
    std::vector<std::string> rows;
    const engine::Node& log = drive().node("Panel_Map2");
    // Rows are tagged from 1 without gaps: after two rows it asks for tag 3, and the first tag
    // that is missing ends the list.
    while (const engine::Node* row = log.childByTag(static_cast<int>(rows.size()) + 1))
        rows.push_back(cardsIn(*row));
    return rows;
}

std::string LevelTest::greyKeys() {
    std::string letters;
    for (const app::WordCard* key : app::cardsOf(drive().node("Panel_Cards"))) {
        if (key->status() == app::WordCard::Status::Non) letters += key->letter();
    }
    // Sorted, so that the result does not depend on where the keys lie.
    std::ranges::sort(letters);
    return letters;
}

// Finds out by trying: it types the first key and sees whether the row gained a card, which it
// then taps. With no keys left nothing is typed, and the answer is false.
bool LevelTest::takesTyping() {
    const std::size_t before = drive().node("Panel_Map1").children().size();
    player().type(player().keys().substr(0, 1));
    const std::vector<engine::Node*> cards = drive().node("Panel_Map1").children();
    if (cards.size() == before) return false;
    drive().tap(*cards.back());
    return true;
}

std::vector<std::string> LevelTest::takeEvents() {
    // Takes all the calls, so those that are not events are gone afterwards too.
    return eventsOf(drive().takeCalls());
}
