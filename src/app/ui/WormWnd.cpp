/*
 * Runs a steering game in which the worm keeps its height and the track scrolls down past it. The
 * first touch turns `Waiting` into `Running`, and drags then shift the head sideways. Each update
 * trails the segments after the head, advances `mapPos`, moves the tiles, resolves a touch and
 * deals the rows that come into sight. Reaching `mapPosOver` brakes the worm to a stop and opens
 * the success window, while losing the last heart opens the failure window. `initData` puts all of
 * this back to the start.
 */
#include "app/ui/WormWnd.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndName.h"
#include "app/manager/DataManager.h"
#include "app/manager/UIManager.h"
#include "app/ui/ChallengeKeys.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/scene/Scheduler.h"

namespace app {
namespace {

namespace worm = rules::worm;

constexpr std::array kPictures{"worm/ground", "worm/hedge", "worm/goal"};
constexpr const char* kFullHeart = "Worm_game_heart1.png";
constexpr const char* kLostHeart = "Worm_game_heart2.png";

constexpr int kTallLayout = 1664;
constexpr float kTallTopDepth = 60;
constexpr int kHeartsShown = 3;
// What a tile's rim and its clear margin take from the width of its word.
constexpr float kWordMargin = 56;

constexpr int kWrongTag = 0;
constexpr int kCorrectTag = 1;
constexpr Color kCollected{34, 177, 76};
constexpr double kCollectedPause = 0.2;
constexpr double kCollectedFadeTime = 0.3;
constexpr double kInvulnerableTime = 1;
constexpr int kBlinks = 5;

// The degrees by which a segment turns for each unit that it lies to the side of its neighbour.
constexpr float kLean = 0.7F;

worm::Point pointOf(Vec2 position) {
    return {position.x, position.y};
}

}  // namespace

// `visible_` is computed from `ypos_worm`, so that member must be initialised first. The update is
// scheduled with interval 0, which means every frame, and is tied to the window's lifetime.
WormWnd::WormWnd()
    : ui_(addLayout("ui/challenge/WormGame")),
      top_(need(ui_, "Top")),
      map_(need(ui_, "Map")),
      worm_(need(map_, "Node_Worm")),
      tiles_(need(map_, "Node_Tiles")),
      goal_(need(map_, "Sprite_Goal")),
      parts_{&need(worm_, "Sprite_Part1"), &need(worm_, "Sprite_Part2"), &need(worm_, "Sprite_Part3")},
      ypos_worm(worm_.position().y),
      visible_(worm::visibleRange(screenSize().height, ypos_worm, uiScl)) {
    userdata_util::add_int(challenge_key::kSnakeNum, 1);
    for (const char* picture : kPictures) Global.uiMgr->pushTexture(WND_NAME::CHALLENGE_WORM_WND, picture);
    // A touch that the screen refuses must not reach another one beneath it.
    setShield(Shield::Beneath);
    Director::get().scheduler().schedule(lifetime(), 0, [this](double) { update(); });

    initUI();
    initData();
    showTutorial();
}

void WormWnd::initUI() {
    need(ui_, "Panel_Bg").setSize(screenSize());
    need(ui_, "Text_Start").setScale(uiScl);
    top_.setScale(uiScl);
    if (UIManager::getUIConfig().height == kTallLayout) top_.setY(screenCenter().y - kTallTopDepth);
    // Puts the map's origin in the screen's bottom left corner, while the layout is centred.
    map_.setPosition(-screenCenter());
    map_.setScale(uiScl);

    SimpleClicked(need<Widget>(ui_, "Button_Pause"), [this] {
        if (isSteerable()) popWindow(Window::Pause);
    });
}

// Sets up a run from nothing, also when an earlier run has left tiles, hearts or speed behind.
void WormWnd::initData() {
    themeDay_ = worm::themeDay(userdata_util::get_int(challenge_key::kSnakeDay));
    event = Event::Waiting;
    isPlaying = false;
    invulnerable_ = false;
    score_ = 0;
    hearts_ = Global.dataMgr->getConfig().snake_heart;
    rowsToPlace_ = Global.dataMgr->getSnakeMap();
    mapPos = 0;
    // Taken from the full track, before `updateTiles` at the end starts to consume `rowsToPlace_`.
    mapPosOver = worm::finishDistance(rowsToPlace_);
    framesPastFinish_ = 0;
    speed_ = worm::kStartSpeed;

    need(ui_, "Text_Start").setVisible(true);
    need<Label>(top_, "Text_Title").setText(Global.dataMgr->getSnakeThemeName(themeDay_));
    goal_.setVisible(false);
    tiles_.removeAllChildren();
    // The last run may have ended in the middle of a blink.
    worm_.stopAllActions();
    worm_.setVisible(true);
    for (Node* part : parts_) {
        part->setPosition({0, parts_.front()->position().y});
        part->setRotation(0);
    }
    updateCounters();
    updateGround();
    updateTiles();
}

bool WormWnd::onTouch(const Touch& touch) {
    // The last x is stored in every phase, so the first move after a press is measured from where
    // the finger went down.
    const float move = touch.at.x - std::exchange(lastTouchX_, touch.at.x);
    if (touch.phase == Touch::Phase::Began && event == Event::Waiting) {
        event = Event::Running;
        isPlaying = true;
        need(ui_, "Text_Start").setVisible(false);
    } else if (touch.phase == Touch::Phase::Moved && event == Event::Running) {
        Node& head = *parts_.front();
        // A drag is in screen units and the head in map units: 30 across the screen at a scale of
        // 1.5 moves it by 20 before `steer` has its say.
        head.setX(worm::steer(head.position().x, move / uiScl));
    }
    // The press that starts the run has already set `Running`, so it is accepted and its moves can
    // steer.
    return event == Event::Running;
}

// `speed_` is the distance covered per call. After the finish the track keeps rolling, with a new
// speed from the count of frames since then, until that drops to zero.
void WormWnd::update() {
    if (!isPlaying) return;
    updateWorm();
    updateMap();
    if (event != Event::Finished) return;
    speed_ = worm::brakedSpeed(++framesPastFinish_);
    if (speed_ <= 0) popWindow(Window::Success);
}

void WormWnd::updateWorm() {
    // Goes from front to back, so each segment follows a leader that has already moved in this
    // frame.
    for (std::size_t i = 1; i < parts_.size(); ++i) {
        Node& follower = *parts_.at(i);
        const worm::Point leader = pointOf(parts_.at(i - 1)->position());
        const worm::Point next = worm::follow(pointOf(follower.position()), leader, speed_);
        follower.setPosition({next.x, next.y});
        // A leader 10 units to the right turns the segment by 7 degrees.
        follower.setRotation(kLean * (leader.x - next.x));
    }
    // The head has no leader and takes the angle of the segment behind it.
    parts_[0]->setRotation(parts_[1]->rotation());
}

void WormWnd::updateMap() {
    mapPos += speed_;
    // During the pause after a hit no tile is tested, so the worm passes through them.
    Node* const touched = invulnerable_ ? nullptr : touchedTile();
    for (Node* tile : tiles_.children()) {
        tile->setY(tile->position().y - speed_);
        if (tile->position().y < visible_.down) tile->removeFromParent();
    }
    if (touched != nullptr) hit(*touched);
    updateGround();
    updateTiles();
    // A hit above may just have set `Failed`; the check for `Running` keeps the finish from
    // replacing it.
    if (event == Event::Running && mapPos >= mapPosOver) event = Event::Finished;
}

void WormWnd::updateTiles() {
    // Rows must be sorted by distance, as the loop stops at the first one out of sight. With
    // `mapPos` at 200, a row at 900 is 700 ahead and is placed once `visible_.up` exceeds 700. A
    // placed row is cut from the span, so it is dealt once.
    for (; !rowsToPlace_.empty(); rowsToPlace_ = rowsToPlace_.subspan(1)) {
        const float ahead = worm::distanceOf(rowsToPlace_.front()) - mapPos;
        if (ahead >= visible_.up) break;
        for (const worm::Tile& tile : dealRow(rowsToPlace_.front(), ypos_worm + ahead)) addTile(tile);
    }
    // The goal is not among the scrolled tiles, so its height is worked out anew each time. It
    // reaches the worm's height when `mapPos` equals `mapPosOver`.
    const float goalAhead = mapPosOver - mapPos;
    if (goalAhead < visible_.up) {
        goal_.setVisible(true);
        goal_.setY(ypos_worm + goalAhead);
    }
}

void WormWnd::updateGround() {
    // The ground repeats, and its node is as high as one repeat.
    Node& ground = need(map_, "Node_Ground");
    // With a ground 500 high and `mapPos` at 1250, the node sits at -250 and jumps back to 0 at
    // 1500, where the picture repeats.
    ground.setY(-std::fmod(mapPos, ground.size().height));
    need(map_, "Sprite_Burrow").setY(ypos_worm - mapPos);
}

void WormWnd::updateCounters() {
    need<Label>(top_, "Text_Score").setText(fmt::format("Word: {}/{}", score_, worm::kFullScore));
    // With two hearts left the third shows as lost. If the configuration gives more than three,
    // the row stays full until fewer than three remain.
    for (int i = 1; i <= kHeartsShown; ++i) {
        need<Sprite>(top_, fmt::format("Sprite_Heart{}", i))
            .setFrame(SimpleSpriteFrame(i <= hearts_ ? kFullHeart : kLostHeart, Sheet::Challenge));
    }
}

// A row without a word number becomes blocks. If the theme has no words for the number, the row
// stays empty and is not tried again.
std::vector<worm::Tile> WormWnd::dealRow(const WormTrackRow& row, float y) const {
    if (row.word <= 0) return worm::dealBlocks(row, y, Global.random);
    const auto words = Global.dataMgr->getSnakeThemeWord(themeDay_, row.word);
    if (!words) return {};
    return worm::dealWords(row, *words, y, Global.random);
}

void WormWnd::addTile(const worm::Tile& tile) {
    const auto& model = dynamic_cast<const Image&>(*map_.childByName("Image_Tile"));
    Image& image = tiles_.addClone(model);
    image.setVisible(true);
    image.setTag(tile.correct ? kCorrectTag : kWrongTag);
    image.setSize({tile.width, worm::kRowPitch});
    image.setPosition({tile.center.x, tile.center.y});
    // A block has no word, and its picture is picked by width, so each width in use needs a
    // picture of its own.
    if (tile.word.empty()) {
        image.setFrame(SimpleSpriteFrame(fmt::format("Worm_game_block{}.png", tile.width), Sheet::Challenge));
    }

    auto& text = need<Label>(image, "Text_Name");
    text.setText(tile.word);
    text.setX(tile.width / 2);
    // A tile 300 wide leaves 244 for its word.
    text.setMaxWidth(tile.width - kWordMargin);
}

// Brings the head into the tiles' space and returns the nearest tile in reach, so one hit counts
// where two tiles are touched. It returns null when none is.
Node* WormWnd::touchedTile() const {
    const worm::Point head = pointOf(worm_.position() + parts_.front()->position() - tiles_.position());
    Node* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Node* tile : tiles_.children()) {
        const auto distance = worm::touchDistance(head, pointOf(tile->position()), tile->size().width);
        if (!distance || *distance >= least) continue;
        least = *distance;
        nearest = tile;
    }
    return nearest;
}

void WormWnd::hit(Node& tile) {
    // Right words start the pause as well, so a neighbouring tile cannot cost a heart straight
    // after.
    invulnerable_ = true;
    worm_.after(kInvulnerableTime, [this] { invulnerable_ = false; });
    if (tile.tag() == kCorrectTag) {
        ++score_;
        tile.setColor(kCollected);
        // The right tile stays in the map and is faded out after 0.5 seconds; it is removed when
        // it scrolls out of sight.
        tile.runAction(act::sequence(act::delay(kCollectedPause), act::fadeOut(kCollectedFadeTime)));
    } else {
        --hearts_;
        tile.removeFromParent();
        // The blinking lasts as long as the worm cannot be hit: five blinks of 0.2 seconds.
        worm_.runAction(act::blink(kInvulnerableTime, kBlinks));
        if (hearts_ <= 0) {
            event = Event::Failed;
            popWindow(Window::Failed);
        }
    }
    updateCounters();
}

}  // namespace app
