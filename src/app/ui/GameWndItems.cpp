// Hint, Fill and Brush.
#include <algorithm>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/ui/GameWnd.h"
#include "app/ui/GameWndParts.h"
#include "app/ui/Spotlight.h"
#include "app/ui/WordCard.h"
#include "app/utils/UiHelpers.h"
#include "engine/animation/Particles.h"

namespace app {
namespace {

// The trail's move and the landing callback in setHintParticle both use this time, so the card
// turns over just as the trail reaches it. Change it here and both stay in step.
constexpr double kFlightTime = 0.5;
constexpr double kTrailLingers = 2;

// An upper bound: with a single candidate left, setBrushAnim makes one stroke and stops.
constexpr int kKeysPerBrush = 2;
constexpr double kBrushTime = 1;

// Over the lesson's hand, which reaches down to it.
constexpr int kPromptZ = 3;
constexpr Vec2 kPromptOffset{0, -250};

}  // namespace

// Opens the first hidden slot. It returns true only when a hint was paid for and its flight has
// begun. With nothing hidden it leaves before consumeItem, so no hint is spent, and when payment
// fails the shop opens instead.
bool GameWnd::hintWord() {
    const std::vector<int> hidden = getHintPosArray();
    if (hidden.empty()) return false;
    const Role::Payment payment = Global.role->consumeItem(ITEM_TYPE::HINT);
    if (!payment.paid) {
        showShop();
        return false;
    }
    setHintParticle(*bt_hint.widget, hidden.front(), Sound::Hint);
    updateUI();
    logUseItem(payment.fromStock, bt_hint);
    return true;
}

// Only asks whether a fill could be paid for. The item is taken in fillSlot, once a blank has been
// picked, so leaving the chooser costs nothing.
bool GameWnd::fillWord() {
    if (getHintPosArray().empty()) return false;
    const Role::Payment payment = Global.role->canConsumeItem(ITEM_TYPE::FILL);
    if (!payment.paid) {
        showShop();
        return false;
    }
    dropWord(1);
    setFillMask();
    logUseItem(payment.fromStock, bt_fill);
    return true;
}

// Lays a mask over the screen with a hole and a tappable box for each slot not yet revealed. A tap
// on the mask itself closes the chooser without spending the item; a tap on a box goes to
// fillSlot.
void GameWnd::setFillMask() {
    selector_->setVisible(false);
    Node& layer = addOverlay("FillMask");
    Spotlight& spotlight = layer.addChild(std::make_unique<Spotlight>(), -1);
    setClick(spotlight.mask(), [this, &layer] {
        updateCache();
        setSelectAnim();
        layer.removeFromParent();
    });
    Label& prompt = addAt(layer, createPrompt(),
                          {screenCenter() + kPromptOffset, std::min(1.0F, widthScale()), kPromptZ});
    setPlatedText(prompt, "Choose a blank space to fill!");
    // This must be set before the loop below, because addFillBox adds its boxes to chooser_.layer
    // and records them in chooser_.boxes.
    chooser_ = {layer, spotlight.mask(), prompt, {}};
    // Slots count from 1 up to and including wordSize.
    for (int slot = 1; slot <= wordSize; ++slot) {
        if (!board.isRevealed(slot)) addFillBox(spotlight, slot);
    }
}

void GameWnd::addFillBox(Spotlight& spotlight, int slot) {
    const Vec2 middle = panel_input->toWorld(getInputMapPos(slot));
    // The rectangle starts at a corner, while the slot's position is its middle. With the middle
    // at (300, 500) and boundInput 100 it starts at (250, 450).
    const Rect cell{middle.x - boundInput / 2, middle.y - boundInput / 2, boundInput, boundInput};
    spotlight.addHole(cell);

    Image& box = chooser_.layer->addChild(createRoundedBox(cell), 1);
    box.setName("Box" + std::to_string(slot));
    // The box only catches taps; what the player sees is the hole and the looping animation.
    box.setOpacity(0);
    setClick(box, [this, slot] { fillSlot(slot); });
    chooser_.boxes[slot] = &box;
    addLoop(*chooser_.layer, Anim::Item, "Fill", {middle, getInputMapScale(), 1}).setName("Anim");
}

// Takes the payment that fillWord only checked. If it can't be taken now, no slot is revealed, but
// the chooser still closes and the selector is set again.
void GameWnd::fillSlot(int slot) {
    if (Global.role->consumeItem(ITEM_TYPE::FILL).paid) {
        setHintParticle(*bt_fill.widget, slot, Sound::Fill);
        updateUI();
    }
    setSelectAnim();
    chooser_.layer->removeFromParent();
}

void GameWnd::setHintParticle(const Node& button, int slot, std::string_view sound) {
    // From here until the landing callback acceptTap refuses taps, so the row can't be changed
    // under the flying trail.
    hintAni = true;
    // The board changes and updateCache runs before the flight starts; the animation only catches
    // up with what is already decided.
    board.reveal(slot);
    updateCache();
    const Ref<WordCard> card = hintCard(slot);
    card->setOpacity(0);

    Particles& trail = addAt(*this, std::make_unique<Particles>("particle/tuowei"),
                             {button.worldPosition(), 1, game_wnd::kFlightZ});
    // The emitter is stopped on arrival but stays for another 2 seconds, so that the particles
    // already in the air can die out. The node goes 2.5 seconds after the start.
    trail.runAction(act::sequence(act::moveTo(kFlightTime, card->worldPosition()),
                                  act::call([&trail] { trail.stopEmitting(); }), act::delay(kTrailLingers),
                                  act::removeSelf()));
    // The reference is tested again because half a second has passed and the card may have gone. A
    // card typed into the slot is dropped, as the slot now holds the hint. hintAni is cleared
    // before the last-word check, so taps are accepted again by then.
    afterOnBoard(kFlightTime, [this, card, slot, sound] {
        if (card) card->toHint(true);
        if (typedCard(slot) != nullptr) dropWord(slot);
        PlaySound(sound);
        hintAni = false;
        checkToShowLastWordEffect();
    });
}

bool GameWnd::brushCards() {
    std::vector<WordCard*> candidates = cardsOf(*panel_cards);
    // Keys with status Non and keys whose letter is in the answer are no candidates. With the
    // answer APPLE, the key P is left out. If nothing remains, the brush is refused before any
    // payment.
    std::erase_if(candidates, [this](const WordCard* key) {
        return key->status() == WordCard::Status::Non || wordResult.find(key->letter()) != std::string::npos;
    });
    if (candidates.empty()) return false;
    const Role::Payment payment = Global.role->consumeItem(ITEM_TYPE::BRUSH);
    if (!payment.paid) {
        showShop();
        PlaySound(Sound::Click);
        return false;
    }
    setBrushAnim(std::move(candidates));
    updateUI();
    PlaySound(Sound::Brush);
    logUseItem(payment.fromStock, bt_brush);
    return true;
}

// Takes the list by value because it is used up here: a chosen key is erased, so two strokes can't
// hit the same one.
void GameWnd::setBrushAnim(std::vector<WordCard*> candidates) {
    Node& bottom = *panel_cards->parent();
    for (int stroke = 0; stroke < kKeysPerBrush && !candidates.empty(); ++stroke) {
        WordCard* key = candidates[Global.random.index(candidates.size())];
        std::erase(candidates, key);
        board.wordBrushed.insert(key->letter());
        Skeleton& brush =
            addOnce(bottom, Anim::Item, "Brush", {bottom.toLocal(key->worldPosition()), key->scale()});
        brush.setOnEnd([&brush](const std::string&) { brush.removeFromParent(); });
    }
    // The letters have to be in wordBrushed before this call, which is why it follows the loop.
    updateCache(true);
    setLockDelay(kBrushTime);
}

}  // namespace app
