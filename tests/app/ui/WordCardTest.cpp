/*
 * Checks a letter card inside a running game: which taps it reports, how it looks afterwards, and
 * how its letter follows the tile. The helpers rely on the order of the card's children, with the
 * skeleton first and the letter last. The scene owns the card, so the fixture keeps only a plain
 * pointer.
 */
#include "app/ui/WordCard.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "support/game/GameTest.h"

namespace {

class WordCardTest : public GameTest {
protected:
    void SetUp() override {
        seedPlayer(5);
        boot();
        card = &drive().scene().add<app::WordCard>('q');
        card->setPosition({300, 600});
    }

    std::string clip() const {
        return dynamic_cast<const engine::Skeleton&>(*card->children().front()).clip();
    }
    engine::Node& letter() const { return *card->children().back(); }

    app::WordCard* card = nullptr;
};

TEST_F(WordCardTest, ATapReachesOnlyTheLatestCallbackAndPressesOnlyAPlainCard) {
    int taps = 0;
    card->setClickEvent([](app::WordCard&) { FAIL(); });
    // Replaces the callback above, which fails the test if it runs. The card was made from 'q', so
    // this also counts on the letter being a capital.
    card->setClickEvent([&](const app::WordCard& tapped) { taps += tapped.letter() == 'Q' ? 1 : 0; });
    drive().drag(card->position(), {600, 600}, 0.1);
    EXPECT_EQ(clip(), "Loose");
    EXPECT_EQ(taps, 0);

    card->contain();
    // A contained card keeps its orange clip when tapped, but the tap is still reported.
    drive().tap(*card);
    EXPECT_EQ(clip(), "Orange");
    EXPECT_EQ(taps, 1);

    card->removeClickEvent();
    // Removing a callback that is already gone must do no harm.
    card->removeClickEvent();
    drive().tap(*card);
    EXPECT_EQ(taps, 1);
}

TEST_F(WordCardTest, TheLetterRidesOnItsTileUntilTheCardIsMoved) {
    const auto& tile = dynamic_cast<const engine::Skeleton&>(*card->children().front());
    card->normal(true);
    for (int frame = 0; frame < 5; ++frame) {
        // The first check comes before any frame has passed, so normal() itself has to put the
        // letter in place.
        EXPECT_EQ(letter().position(), tile.bone("Letter").position + (engine::Vec2{0, 6}));
        drive().frame();
    }
    const engine::Vec2 last = letter().position();
    card->moveToParent(drive().scene().add());
    card->startUpdate();
    card->right(true);
    drive().wait(0.05);
    // Neither startUpdate() nor a new animation makes the letter follow the tile again after the
    // move.
    EXPECT_EQ(letter().position(), last);
}

}  // namespace
