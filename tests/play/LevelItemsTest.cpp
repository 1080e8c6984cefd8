// Hint, Fill and Brush, and their lessons.
#include "engine/animation/Skeleton.h"
#include "support/game/LevelTest.h"

namespace {

using Items = LevelTest;

TEST_F(Items, HintIsPaidFromStockThenWithCoinsThenAsksForTheShop) {
    seedApple(8, 70);
    store("item_30201", 1);
    enterLevel();
    EXPECT_EQ(frameOf("Button_Hint/Sprite_Panel"), "game_Items_Num.png");
    player().type("AME");
    drive().tap("GameWnd/Button_Hint");
    drive().tap("GameWnd/Button_Hint");
    EXPECT_FALSE(takesTyping());
    drive().wait(0.5);
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*P*A!");
    EXPECT_EQ(coins(), 70);
    EXPECT_EQ(textOf("Button_Hint/Text_Num"), "60");

    drive().tap("GameWnd/Button_Hint");
    EXPECT_EQ(coins(), 10);
    // In mid-flight.
    kill();
    enterLevel();
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*P*L*");
    drive().tap("GameWnd/Button_Hint");
    EXPECT_TRUE(isOpen("ShopWnd"));
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*P*L*");
}

TEST_F(Items, FillChargesOnlyForAChosenBlank) {
    seedApple();
    enterLevel();
    player().type("ME");
    drive().tap("GameWnd/Button_Fill");
    EXPECT_FALSE(shows("FillMask/Box1"));
    drive().tap(engine::Vec2{20, 20});
    EXPECT_FALSE(shows("FillMask"));
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*");
    EXPECT_EQ(coins(), 1000);

    for (const char* box : {"FillMask/Box5", "FillMask/Box2", "FillMask/Box4"}) {
        drive().tap("GameWnd/Button_Fill");
        drive().tap(box);
        drive().wait(0.5);
    }
    EXPECT_EQ(cardsIn("Panel_Map1"), "A*P*E*P*L*");
    drive().tap("GameWnd/Button_Fill");
    drive().tap("GameWnd/Button_Hint");
    EXPECT_EQ(coins(), 1000 - 3 * 80);
    EXPECT_TRUE(takesTyping());
}

TEST_F(Items, BrushGreysOnlyDecoysAndIsNeverPaidForNothing) {
    seedApple();
    enterLevel();
    player().guess("PAPER");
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
    store("game_cache", R"({"brushed":{"M":1,"R":1,"S":1,"T":1}})");
    enterLevel();
    const auto beckoning = [&] {
        return std::ranges::count_if(drive().node("Panel_Right").children(), [](const engine::Node* node) {
            const auto* anim = dynamic_cast<const engine::Skeleton*>(node);
            return anim != nullptr && anim->clip() == "Props";
        });
    };
    drive().wait(10);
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
        kill();
        enterLevel();
        EXPECT_FALSE(shows("GameWnd/Button_Brush"));
        EXPECT_EQ(frameOf("ItemTutorial/Tip"), "tutorial_Tip_Hint.png");
        drive().back();
        EXPECT_FALSE(takesTyping());
    }
    drive().tap("ItemTutorial/Button_Hint");
    EXPECT_EQ(cardsIn("Panel_Map1"), "B*O*");
    EXPECT_TRUE(storedBool("tutorial_item_30201"));
    EXPECT_TRUE(shows("GameWnd/Button_Hint/Text_Num"));
}

TEST_F(Items, TheFillLessonUsesTheFirstOpenBlank) {
    seedPlayer(21);
    store("tutorial_item_30301", false);
    seedBoard("ABERST", 8);
    store("game_cache", R"({"hinted":{"1":2}})");
    enterLevel();
    drive().tap("ItemTutorial/Button_Fill");
    EXPECT_EQ(textOf("FillMask/Text"), "Choose a letter");
    drive().tap(engine::Vec2{20, 20});
    EXPECT_FALSE(storedBool("tutorial_item_30301"));
    drive().tap("FillMask/Box2");
    drive().wait(0.5);
    EXPECT_EQ(cardsIn("Panel_Map1"), "B*A*R*E*");
    EXPECT_TRUE(storedBool("tutorial_item_30301"));
    EXPECT_TRUE(takesTyping());
}

TEST_F(Items, AFillLessonThatCannotBeCarriedOutLetsThePlayerGo) {
    seedPlayer(21, 0);
    store("tutorial_item_30301", false);
    enterLevel();
    drive().tap("ItemTutorial/Button_Fill");
    EXPECT_TRUE(isOpen("ShopWnd"));
    kill();

    store("game_cache", R"({"hinted":{"1":2,"2":2}})");
    enterLevel();
    drive().tap("ItemTutorial/Button_Fill");
    EXPECT_TRUE(takesTyping());
    EXPECT_FALSE(storedBool("tutorial_item_30301"));
}

}  // namespace
