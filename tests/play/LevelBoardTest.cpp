// Typing, judging, resuming, and the board's fit on every screen.
#include "app/ui/WordCard.h"
#include "support/game/LevelTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using Board = LevelTest;

// In these strings a star marks a clue card, a small letter a plain typed one, and an exclamation
// mark a letter in its right place. The clues for APPLE are A in slot 1 and P in slot 3.
TEST_F(Board, ATypedLetterIsTakenBackWithAllThatFollowIt) {
    seedApple();
    enterLevel();
    EXPECT_EQ(textOf("GameWnd/Text_Level"), "LEVEL   30");
    player().type("AMEL");
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*A!mel");
    // Input2 is the M. It goes together with the E and L after it, while the A in slot 1 stays.
    drive().tap("Panel_Map1/Input2");
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*A!");
    EXPECT_EQ(drive().node("GameWnd/Selector").worldPosition().y, drive().node("Input1").worldPosition().y);
}

TEST_F(Board, AWordCostsAGuessAndGivesCluesAndANonWordDoesNeither) {
    seedApple(3);
    enterLevel();
    // The word has five slots, so the sixth M gets no card.
    player().type("MMMMMM");
    drive().wait(0.6);
    EXPECT_EQ(textOf("GameWnd/Toast/Text"), "Not a legal word!");
    // The refused word is still on the board at this moment, and the tap on it takes nothing back.
    drive().tap("Panel_Map1/Input1");
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*mmmmm");
    drive().wait(0.4);
    EXPECT_EQ(storedInt("game_guess"), 3);
    EXPECT_THAT(logged(), IsEmpty());

    // STEAM takes the guesses from 3 to 2 and MAPLE from 2 to 1, which is where the glow, the
    // toast and the sound belong.
    player().guess("STEAM");
    EXPECT_FALSE(glows());
    player().guess("MAPLE");
    // The newest word comes first. MAPLE has P, L and E in place. L and E then join the clues,
    // while the P in slot 3 was there already.
    EXPECT_THAT(logged(), ElementsAre("mA?P!L!E!", "stE?A?m"));
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*L*E*");
    EXPECT_EQ(greyKeys(), "MST");
    EXPECT_EQ(textOf("GameWnd/Center/Text_Num"), "GUESSES:1");
    EXPECT_EQ(textOf("GameWnd/Toast/Text"), "The Last Guess!");
    EXPECT_THAT(drive().takeSounds(), Contains("music/Tova_last.mp3"));
    EXPECT_TRUE(glows());

    // Row 2, slot 3 is the E of STEAM, and Tip23 takes its number from the two.
    const engine::Node& orange = *drive().node("Panel_Map2").childByTag(2)->childByTag(3);
    drive().tap(orange);
    EXPECT_EQ(frameOf("GameWnd/Tip23"), "game_Tips_Orange_Normal.png");
    drive().tap(orange);
    drive().wait(2.37);
    EXPECT_FALSE(shows("GameWnd/Tip23"));
}

TEST_F(Board, AKilledGameComesBackToTheSameBoardWithoutItsOldestRow) {
    seedApple();
    enterLevel();
    // The log holds five rows on this board, so the sixth word pushes out STEAM.
    for (const char* word : {"STEAM", "PAPER", "LAMPS", "TREES", "PLATE", "SMART"}) player().guess(word);
    const auto snapshot = [&] {
        std::vector<std::string> all = logged();
        all.insert(all.end(), {greyKeys(), textOf("GameWnd/Center/Text_Num"), storedText("game_cards")});
        return all;
    };
    const std::vector<std::string> before = snapshot();
    // Letters are matched by count: APPLE has one E, so the first E of TREES is orange and the
    // second grey, while both Ps of PAPER find a partner.
    EXPECT_THAT(logged(), ElementsAre("smA?rt", "P?L?A?tE!", "trE?es", "L?A?mP?s", "P?A?P!E?r"));

    // The answer is typed, but the second before the win is not over.
    player().type("APPLE");
    // The win comes a second after the last letter. Stopping at 0.9 means that the typed answer is
    // lost with the kill and the board returns as it was.
    drive().wait(0.9);
    kill();
    enterLevel();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*E*");
    // The four different letters of APPLE and the decoys M, R, S and T.
    EXPECT_THAT(player().keys(), UnorderedElementsAreArray(std::string("AELPMRST")));
    EXPECT_TRUE(takesTyping());
}

TEST_F(Board, ASaveThatMakesNoSenseStartsTheLevelAfreshAndCostsNothing) {
    // Each entry breaks one rule of a save. The keys must parse, be complete and hold each letter
    // of the answer, where here Q has taken the place of P. Guesses and word index have limits,
    // logged words have the answer's length, a hint needs a slot that exists, and a letter of the
    // answer cannot be brushed.
    const std::vector<std::pair<const char*, platform::Store::Value>> damages{
        {"game_cards", "[\"A\","},
        {"game_cards", R"(["A","E","L","P"])"},
        {"game_cards", R"(["A","E","L","Q","M","R","S","T"])"},
        {"game_guess", -3},
        {"game_guess", 1'000'000},
        {"game_dict_index", 0},
        {"game_dict_index", 5},
        {"game_cache", R"({"logged":["CAT"]})"},
        {"game_cache", R"({"hinted":{"9":2}})"},
        {"game_cache", R"({"brushed":{"A":1}})"}};
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        seedApple(2);
        // A good row is saved too, so an empty log shows that the whole save was dropped and not
        // just the broken value. The game_cache entries overwrite it.
        store("game_cache", R"({"logged":["PAPER"]})");
        store(key, value);
        enterLevel();
        // A full 8, not the 2 that were seeded.
        EXPECT_EQ(storedInt("game_guess"), 8);
        EXPECT_THAT(logged(), IsEmpty());
        EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*");
        EXPECT_EQ(coins(), 1000);
        EXPECT_EQ(storedInt("level"), 30);
        kill();
    }
}

TEST_F(Board, ShuffleOnlyMovesTheKeys) {
    seedApple();
    enterLevel();
    player().guess("STEAM");
    // Lists the positions key by key. After the shuffle the list must differ and yet hold the same
    // places, so the keys have only traded them.
    const auto places = [&] {
        std::vector<engine::Vec2> all;
        for (const app::WordCard* key : app::cardsOf(drive().node("Panel_Cards")))
            all.push_back(key->position());
        return all;
    };
    const std::vector<engine::Vec2> before = places();
    drive().tap("GameWnd/Button_Shuffle");
    EXPECT_FALSE(takesTyping());
    drive().wait(0.4);
    EXPECT_NE(places(), before);
    EXPECT_THAT(places(), UnorderedElementsAreArray(before));
    EXPECT_EQ(greyKeys(), "MST");
    EXPECT_TRUE(takesTyping());
}

TEST_F(Board, NothingOverlapsOrLeavesTheScreenOnAnyShape) {
    options.platform = Target::Android;
    // The three shapes, and both sides of the two limits between them.
    for (const int width : {630, 740, 741, 768, 946, 947, 1023}) {
        for (const int level : {12, 800}) {
            SCOPED_TRACE(testing::Message() << width << " wide, level " << level);
            options.size = {width, 1364};
            seedPlayer(level);
            store("game_cards", "");
            enterLevel();
            // The box is wider than the widest screen tried, so it covers the full foot of each.
            std::vector<std::pair<std::string, engine::Rect>> boxes{{"the banner", {0, 0, 2000, 100}}};
            for (const char* name : {"Button_Pause", "Text_Level", "Image_Coin", "Button_Coin", "Text_Num",
                                     "Image_Map2", "Image_Map1", "Image_Cards", "Button_Shuffle", "Button_Ad",
                                     "Button_Record", "Button_Hint", "Button_Brush", "Button_Fill"}) {
                const engine::Rect box = drive().node("GameWnd").find(name)->worldBox();
                EXPECT_TRUE(box.x >= 0 && box.right() <= static_cast<float>(width) && box.top() <= 1364)
                    << name;
                // Each box is held against those before it, which covers each pair once.
                for (const auto& [other, taken] : boxes) {
                    if (other == "the banner" && level < 30) continue;
                    EXPECT_FALSE(box.intersects(taken)) << name << " and " << other;
                }
                boxes.emplace_back(name, box);
            }
            // Making everything fit must not shrink the keys below this scale.
            EXPECT_GE(drive().node("Panel_Cards").childByTag(1)->scale(), 0.6F);
            kill();
        }
    }
}

TEST_F(Board, TheFullestBoardIsCheapToDraw) {
    seedPlayer(800);
    // The eight letters of SHORTAGE and ten decoys make 18 keys. The cache adds hints for six of
    // the eight slots and eight logged words.
    seedBoard("SHORTAGEBCDFILMNPU", 6);
    store("game_cache", R"({"hinted":{"1":2,"2":2,"3":2,"4":2,"5":2,"6":2},"brushed":{"B":1,"C":1},"logged":
        ["SHORTEST","STRANGER","HOSTAGES","ROUGHAGE","STOPPAGE","SABOTAGE","MORTGAGE","HERITAGE"]})");
    enterLevel();
    // One letter short of the full word, so the typed cards stay on the board and nothing is
    // judged.
    player().type("SHORTAG");
    // Confirms that the save was accepted. A fresh board would have less to draw and could pass
    // for the wrong reason.
    ASSERT_EQ(logged().size(), 8U);
    ASSERT_TRUE(glows());
    EXPECT_LE(drive().stats().drawCalls, 40);
}

}  // namespace
