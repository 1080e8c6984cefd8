/*
 * Draws a letter tile as a skeleton with a letter sprite that follows one of its bones. Each
 * colour method goes through `show`, which stores the status, swaps the letter's picture and plays
 * the tile's clip. The sprite is bound once in the constructor; from then on `follow` copies the
 * bone's pose to it after each animation frame and each clip change. Touches arrive through a
 * separate panel that exists only while a callback is wanted.
 */
#include "app/ui/WordCard.h"

#include <array>
#include <cctype>

#include <fmt/core.h>

#include "app/define/SharedAssets.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

constexpr int kTouchZ = 1;
constexpr int kLetterZ = 2;
constexpr Size kTouchSize{120, 120};
constexpr Vec2 kLetterOffset{0, 6};
constexpr float kHintOpacity = 150;

struct Look {
    const char* status;
    const char* letterColour;
    const char* still;
    const char* animated;
};

// The rows must stay in the order of `Status`, whose value is the index: `Contain` is 2 and gives
// a Yellow letter on an Orange tile.
const Look& lookOf(WordCard::Status status) {
    static constexpr std::array<Look, 5> kLooks{{{"normal", "Normal", "Normal", "Normal_Down"},
                                                 {"right", "Green", "Green", "Green_Down"},
                                                 {"contain", "Yellow", "Orange", "Orange"},
                                                 {"non", "Gray", "Gray", "Normal2Gray"},
                                                 {"hint", "Green", "Green2", "Green2_Down"}}};
    return kLooks.at(static_cast<std::size_t>(status));
}

}  // namespace

// Moves the letter right after each of its own steps, so that the letter never trails it by a frame.
class WordCard::Tile : public Skeleton {
public:
    explicit Tile(WordCard& card) : Skeleton(kTileAnimation), card_(card) {}

protected:
    void onFrame(double seconds) override {
        // The skeleton must step first, or the letter would copy the pose of the frame before.
        Skeleton::onFrame(seconds);
        card_.follow();
    }

private:
    WordCard& card_;
};

WordCard::WordCard(char letter)
    : char_(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))),
      background_(add<Tile>(*this)),
      letter_(addChild(std::make_unique<Sprite>(), kLetterZ)) {
    // The first `show` moves nothing, as following has not begun. The explicit `onUpdate` below
    // then puts the letter in place without waiting for a frame.
    normal();
    bindNodeToBone(letter_, background_, "Letter", kLetterOffset);
    startUpdate();
    onUpdate();
}

void WordCard::normal(bool isAnim) {
    show(Status::Normal, isAnim);
}

void WordCard::right(bool isAnim) {
    show(Status::Right, isAnim);
}

void WordCard::contain() {
    show(Status::Contain, false);
}

void WordCard::non(bool isAnim) {
    show(Status::Non, isAnim);
}

void WordCard::toHint(bool isAnim) {
    show(Status::Hint, isAnim);
    setOpacity(kHintOpacity);
}

void WordCard::setSuccessAnim() {
    // Changes the tile's clip alone; `status_` and the letter's picture stay as they were.
    background_.play("Green_win", Skeleton::Mode::Loop);
}

void WordCard::setClickEvent(std::function<void(WordCard&)> callback) {
    // A panel from an earlier call is kept and only its handler is replaced.
    if (!panel) {
        panel = addChild(std::make_unique<Panel>(kTouchSize), kTouchZ);
        panel->setAnchor(engine::kCenter);
        panel->setTouchEnabled(true);
    }
    panel->setTouchHandler([this, callback = std::move(callback)](Widget&, Touch::Phase phase) {
        if (phase == Touch::Phase::Moved) return;
        // The release clip starts before the callback, so that it cannot override a colour that
        // the callback gives the card.
        if (status_ == Status::Normal) play(phase == Touch::Phase::Began ? "Press" : "Loose");
        if (phase == Touch::Phase::Ended) callback(*this);
    });
}

void WordCard::removeClickEvent() {
    if (panel) panel->removeFromParent();
}

void WordCard::bindNodeToBone(Node& node, const Skeleton& skeleton, std::string bone, Vec2 offset) {
    // Keeps the node's place, scale and rotation at binding time as the base for the bone's pose.
    // Later changes made directly to the node are overwritten by the next update.
    const Vec2 base = node.parent()->toLocal(skeleton.worldPosition()) + offset;
    bind_list.push_back({node, skeleton, std::move(bone), base, node.scaleXY(), node.rotation()});
}

void WordCard::startUpdate() {
    // Starts only from `NotYet`, so a card that has left the scene cannot be started again.
    if (following_ == Following::NotYet) following_ = Following::Yes;
}

void WordCard::onUpdate() {
    for (const Binding& binding : bind_list) {
        if (!binding.node || !binding.skeleton) continue;
        const Skeleton::BonePose pose = binding.skeleton->bone(binding.bone);
        // Position and rotation are added, scale is multiplied: a base of (0, 6) and a bone at (0,
        // -4) put the node at (0, 2).
        binding.node->setPosition(binding.base + pose.position);
        binding.node->setScale({binding.scale.x * pose.scale.x, binding.scale.y * pose.scale.y});
        binding.node->setRotation(binding.rotation + pose.rotation);
    }
}

void WordCard::describe(engine::NodeFacts& facts) const {
    facts.touchable = static_cast<bool>(panel);
    facts.more.emplace_back("char", std::string(1, char_));
    facts.more.emplace_back("status", lookOf(status_).status);
}

void WordCard::onExit() {
    following_ = Following::NoMore;
}

void WordCard::show(Status status, bool isAnim) {
    const Look& look = lookOf(status);
    status_ = status;
    letter_.setFrame(
        SimpleSpriteFrame(fmt::format("Letter{}_{}.png", look.letterColour, char_), Sheet::Game));
    play(isAnim ? look.animated : look.still);
}

void WordCard::play(const char* clip) {
    background_.play(clip);
    // Takes on the new clip's pose at once instead of at the next frame.
    follow();
}

void WordCard::follow() {
    if (following_ == Following::Yes) onUpdate();
}

// Returns plain pointers collected at the time of the call; children of other types are left out.
std::vector<WordCard*> cardsOf(const Node& parent) {
    std::vector<WordCard*> cards;
    for (Node* child : parent.children()) {
        if (auto* card = dynamic_cast<WordCard*>(child)) cards.push_back(card);
    }
    return cards;
}

}  // namespace app
