// Hint, Fill and Brush, and their lessons.
#include <string>
#include <utility>
#include <vector>

#include "app/ui/WordCard.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Director.h"
#include "support/game/LevelTest.h"

namespace {

using Items = LevelTest;
using Boxes = std::vector<std::pair<std::string, engine::Rect>>;

TEST_F(Items, HintIsPaidFromStockThenWithCoinsThenAsksForTheShop) {
    seedApple(8, 70);
    store("item_30201", 1);
    enterLevel();
    EXPECT_EQ(frameOf("Button_Hint/Sprite_Panel"), "game_Items_Num.png");
    player().type("AME");
    drive().tap("GameWnd/Button_Hint");
    // This tap falls while the first hint is in flight and must not count: the stock pays for one
    // hint and the 70 coins stay.
    drive().tap("GameWnd/Button_Hint");
    EXPECT_FALSE(takesTyping());
    drive().wait(0.5);
    // The hint fills slot 2, the first open one. The typed M and E are cleared for it, while the A
    // in slot 1 stays.
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*P*A!");
    EXPECT_EQ(coins(), 70);
    EXPECT_EQ(textOf("Button_Hint/Text_Num"), "60");

    // With the stock used up a hint costs 60: 70 - 60 = 10, taken at the tap and not on landing.
    // The hint is stored by then too, so the L in slot 4 is there after the kill.
    drive().tap("GameWnd/Button_Hint");
    EXPECT_EQ(coins(), 10);
    // In mid-flight.
    kill();
    enterLevel();
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*P*L*");
    // The 10 coins left do not buy a hint, so the shop opens and the board stays as it is.
    drive().tap("GameWnd/Button_Hint");
    EXPECT_TRUE(isOpen("ShopWnd"));
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*P*L*");
}

TEST_F(Items, FillChargesOnlyForAChosenBlank) {
    seedApple();
    enterLevel();
    player().type("ME");
    drive().tap("GameWnd/Button_Fill");
    // Slot 1 already shows its A, so it is not offered.
    EXPECT_FALSE(shows("FillMask/Box1"));
    // A tap outside the boxes calls the choice off without charge. The typed M and E are gone all
    // the same.
    drive().tap(engine::Vec2{20, 20});
    EXPECT_FALSE(shows("FillMask"));
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*");
    EXPECT_EQ(coins(), 1000);

    // The player's choice decides here, where a hint takes the first open slot. The new cards are
    // listed in the order they were bought: E, P, L.
    for (const char* box : {"FillMask/Box5", "FillMask/Box2", "FillMask/Box4"}) {
        drive().tap("GameWnd/Button_Fill");
        drive().tap(box);
        drive().wait(0.5);
    }
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*E*P*L*");
    // All five letters are known now, so neither item has anything to do. The coins stay at 1000 -
    // 240 = 760, and the input must not be left locked.
    drive().tap("GameWnd/Button_Fill");
    drive().tap("GameWnd/Button_Hint");
    EXPECT_EQ(coins(), 1000 - 3 * 80);
    EXPECT_TRUE(takesTyping());
}

TEST_F(Items, BrushGreysOnlyDecoysAndIsNeverPaidForNothing) {
    seedApple();
    enterLevel();
    player().guess("PAPER");
    // PAPER has greyed the R. The first brush greys two more decoys, 1 + 2 = 3, the second greys
    // the one that is left, and the third finds none and costs nothing.
    for (const std::size_t grey : {3U, 4U, 4U}) {
        drive().tap("GameWnd/Button_Brush");
        drive().wait(1);
        EXPECT_EQ(greyKeys().size(), grey);
    }
    EXPECT_EQ(greyKeys(), "MRST");
    EXPECT_EQ(coins(), 1000 - 2 * 40);
}

TEST_F(Items, OnlyUsefulItemsBeckonAPlayerWhoHasStoppedTapping) {
    seedApple();
    // The four decoys are brushed already, so Brush has nothing left to do and the two that may
    // beckon are Hint and Fill.
    store("game_cache", R"({"brushed":{"M":1,"R":1,"S":1,"T":1}})");
    enterLevel();
    // Children of the panel that are not skeletons give a null cast and are passed over; of the
    // rest, those playing the Props clip count.
    const auto beckoning = [&] {
        return std::ranges::count_if(drive().node("Panel_Right").children(), [](const engine::Node* node) {
            const auto* anim = dynamic_cast<const engine::Skeleton*>(node);
            return anim != nullptr && anim->clip() == "Props";
        });
    };
    drive().wait(10);
    // Typing after 10 seconds starts the wait again. Nothing moves 10.9 seconds after this letter,
    // and both items do at 11.1.
    player().type("A");
    drive().wait(10.9);
    EXPECT_EQ(beckoning(), 0);
    drive().wait(0.2);
    EXPECT_EQ(beckoning(), 2);
}

TEST_F(Items, ALessonLetsNothingElseThroughAndComesBackUntilItIsDone) {
    seedPlayer(3);
    store("tutorial_item_30201", false);
    for (int visit = 0; visit < 2; ++visit) {
        // Ending the game first in each round makes the second visit follow a lesson left
        // unfinished, which must then be shown again.
        kill();
        enterLevel();
        EXPECT_FALSE(shows("GameWnd/Button_Brush"));
        EXPECT_EQ(frameOf("ItemTutorial/Tip"), "tutorial_Tip_Hint.png");
        drive().back();
        EXPECT_FALSE(takesTyping());
    }
    drive().tap("ItemTutorial/Button_Hint");
    // The letter and the done mark are checked straight after the tap, with no time given for the
    // flight.
    EXPECT_EQ(cardsIn("Panel_Map1"), "B*O*");
    EXPECT_TRUE(storedBool("tutorial_item_30201"));
    EXPECT_TRUE(shows("GameWnd/Button_Hint/Text_Num"));
}

TEST_F(Items, TheFillLessonUsesTheFirstOpenBlank) {
    seedPlayer(21);
    store("tutorial_item_30301", false);
    seedBoard("ABERST", 8);
    // Slot 1 is given, so the first open blank is slot 2 and the lesson works with Box2.
    store("game_cache", R"({"hinted":{"1":2}})");
    enterLevel();
    drive().tap("ItemTutorial/Button_Fill");
    EXPECT_EQ(textOf("FillMask/Text"), "Choose a letter");
    // The tap that calls off an ordinary Fill must not end the lesson: Box2 is still there to be
    // tapped.
    drive().tap(engine::Vec2{20, 20});
    EXPECT_FALSE(storedBool("tutorial_item_30301"));
    drive().tap("FillMask/Box2");
    drive().wait(0.5);
    EXPECT_EQ(cardsIn("Panel_Map1"), "B*A*R*E*");
    EXPECT_TRUE(storedBool("tutorial_item_30301"));
    EXPECT_TRUE(takesTyping());
}

TEST_F(Items, AFillLessonThatCannotBeCarriedOutLetsThePlayerGo) {
    // With 0 coins the 80 for Fill cannot be paid, and the shop has to open even from within the
    // lesson.
    seedPlayer(21, 0);
    store("tutorial_item_30301", false);
    enterLevel();
    drive().tap("ItemTutorial/Button_Fill");
    EXPECT_TRUE(isOpen("ShopWnd"));
    kill();

    // With slots 1 and 2 given, the lesson cannot be carried out. The tap must free the input all
    // the same, but the lesson is not marked as done.
    store("game_cache", R"({"hinted":{"1":2,"2":2}})");
    enterLevel();
    drive().tap("ItemTutorial/Button_Fill");
    EXPECT_TRUE(takesTyping());
    EXPECT_FALSE(storedBool("tutorial_item_30301"));
}

// The chooser's prompt stands at one height on every screen, so the item buttons must make way for it, and on
// a tall screen, where all the buttons stand in a row under the board, without covering anything else.
TEST_F(Items, TheFillPromptHidesNoItemButtonAndTheButtonsHideNothingElse) {
    options.platform = Target::Android;
    const auto boxOf = [&](const std::string& path) { return drive().node(path).worldBox(); };
    // The text and its plates are measured one by one, because a child may reach beyond its
    // parent's box.
    const auto prompt = [&] {
        const engine::Node& text = drive().node("FillMask/Text");
        Boxes boxes{{"the prompt", text.worldBox()}};
        for (const engine::Node* plate : text.children()) boxes.emplace_back("its plate", plate->worldBox());
        return boxes;
    };
    const auto items = [&] {
        Boxes boxes;
        for (const std::string name : {"Button_Hint", "Button_Brush", "Button_Fill"}) {
            boxes.emplace_back(name, boxOf("GameWnd/" + name));
            // The badge is measured apart from its button for the same reason as the plates.
            boxes.emplace_back(name + "'s badge", boxOf("GameWnd/" + name + "/Sprite_Panel"));
        }
        return boxes;
    };
    // Compares across the two lists only. Boxes within one list may overlap, as a button and its
    // own badge may.
    const auto expectApart = [](const Boxes& some, const Boxes& others) {
        for (const auto& [name, box] : some) {
            for (const auto& [other, taken] : others)
                EXPECT_FALSE(box.intersects(taken)) << name << " and " << other;
        }
    };

    struct Screen {
        int width;
        int height;
        // True where the buttons stand in a row under the board; only there are the tips held
        // against them.
        bool row;
    };
    // The widest tall screen has the largest prompt. On the others the buttons stand in columns beside the
    // board, where the tip of an outer card may pass over them for its two seconds.
    for (const auto& [width, height, row] :
         {Screen{1080, 2340, true}, Screen{1440, 3200, true}, Screen{1268, 2340, true},
          Screen{720, 1280, false}, Screen{540, 960, false}, Screen{768, 1024, false}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        options.size = {width, height};
        seedPlayer(53);
        enterLevel();
        // Leaves a row in the log, whose cards are needed for the tips below.
        player().guess(player().wrongWord());
        // The phone gives the banner in pixels, while the boxes are in scene units. At a scale
        // factor of 2, for example, 120 pixels are 60 units.
        const float banner =
            static_cast<float>(drive().phone().banner) / engine::Director::get().contentScaleFactor();
        Boxes board{{"the banner", {0, 0, engine::screenSize().width, banner}}};
        for (const std::string name : {"Image_Map2", "Image_Map1", "Image_Cards"})
            board.emplace_back(name, boxOf("GameWnd/" + name));
        for (const engine::Node* part : drive().node("GameWnd/Node_Guess").children())
            board.emplace_back("the guess counter", part->worldBox());
        // The tips of the newest guess, the lowest row of the log: slot plus ten for its row.
        for (const app::WordCard* card : app::cardsOf(*drive().node("Panel_Map2").childByTag(1))) {
            drive().tap(*card);
            // The newest row is row 1, so the card in slot 3 has Tip13. Its box is taken right
            // after the tap, while the tip is still there.
            if (row) board.emplace_back("a tip", boxOf("GameWnd/Tip" + std::to_string(card->tag() + 10)));
        }

        drive().tap("GameWnd/Button_Fill");
        Boxes buttons = items();
        // Compared before Shuffle and Ad join the list, as the prompt has to keep clear of the
        // three items only.
        expectApart(buttons, prompt());
        for (const std::string name : {"Button_Shuffle", "Button_Ad"}) {
            // Either button may be missing from the screen, in which case there is no box to add.
            if (const engine::Node* button = drive().find("GameWnd/" + name))
                buttons.emplace_back(name, button->worldBox());
        }
        expectApart(buttons, board);
        kill();

        // The lesson's prompt is half as large again.
        seedPlayer(21);
        // Sets the lesson back to undone, so that it comes up on entering.
        store("tutorial_item_30301", false);
        enterLevel();
        drive().tap("ItemTutorial/Button_Fill");
        expectApart(items(), prompt());
        kill();
    }
}

}  // namespace
