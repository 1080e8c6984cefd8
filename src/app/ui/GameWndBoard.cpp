// The input row, the grid of the guess log and the keyboard.
#include <algorithm>
#include <numeric>

#include "app/Global.h"
#include "app/define/SharedAssets.h"
#include "app/ui/GameWnd.h"
#include "app/ui/WordCard.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

// A typed letter covers the revealed one of its slot.
constexpr int kHintZ = 0;
constexpr int kTypedZ = 2;

constexpr double kShuffleSpinTime = 0.2;
constexpr double kShuffleTime = 0.4;

std::string typedName(int slot) {
    return "Input" + std::to_string(slot);
}

std::string hintName(int slot) {
    return "Hint" + std::to_string(slot);
}

// Cells count from 1 and y grows upwards, so (1, 1) is the bottom left one. With a side of 80 its
// centre is (40, 40), and that of cell (3, 1) is (200, 40).
Vec2 cellCenter(int x, int y, float side) {
    return Vec2{static_cast<float>(x) - 0.5F, static_cast<float>(y) - 0.5F} * side;
}

// Empties a panel, and gives the node for its empty cells.
Node& clearPanel(Node& panel) {
    panel.removeAllChildren();
    // At z -1 the empty cells stay behind the cards, which are added at 0 or above.
    Node& cells = panel.addChild(std::make_unique<Node>(), -1);
    cells.setName("Bg");
    return cells;
}

// The tray keeps the margin that it was laid out with.
void resizeWithTray(Node& panel, Node& tray, Size size) {
    // The tray has to go first, since the margin is worked out from the panel's old size. A tray
    // of 320 around a panel of 300 becomes 260 when the panel shrinks to 240.
    tray.setSize({tray.size().width + size.width - panel.size().width,
                  tray.size().height + size.height - panel.size().height});
    panel.setSize(size);
}

// A key's tag is its place in the grid, counted from 1: tag 1 reads positions[0]. A key without a
// tag would index out of range.
Vec2 placeOf(const WordCard& key, const rules::KeyGrid& grid) {
    const rules::KeyGrid::Point point = grid.positions.at(static_cast<std::size_t>(key.tag() - 1));
    return {point.x, point.y};
}

}  // namespace

void GameWnd::initInputMap() {
    const auto slots = static_cast<float>(wordSize);
    // Cells are square, so the tighter direction decides: 5 slots in 600 by 100 give min(120, 100)
    // = 100 and a panel of 500 by 100. The limit is size_input and not the panel's size, so an
    // earlier, smaller row does not restrict a later one.
    boundInput = std::min(size_input.width / slots, size_input.height);
    resizeWithTray(*panel_input, need(*ui, "Image_Map1"), {boundInput * slots, boundInput});
    // Typed and hint cards go with the old cells, while wordInput is left alone. updateHints()
    // puts the hint cards back.
    Node& cells = clearPanel(*panel_input);
    for (int slot = 1; slot <= wordSize; ++slot)
        addEmptyCell(cells, getInputMapPos(slot), getInputMapScale());
}

// The grid has as many rows as the word has letters, the same limit that logWord() sets for the
// guesses kept. The cell side follows from the panel's width alone.
void GameWnd::initLogMap() {
    boundLog = panel_log->size().width / static_cast<float>(wordSize);
    Node& cells = clearPanel(*panel_log);
    for (int y = 1; y <= wordSize; ++y) {
        for (int x = 1; x <= wordSize; ++x) addEmptyCell(cells, getLogMapPos(x, y), getLogMapScale(y));
    }
}

// Leaves boundLog and the cells as they were; initLogMap() has to run afterwards for them to
// follow the new width.
void GameWnd::resizeLog(Size size) {
    resizeWithTray(*panel_log, need(*ui, "Image_Map2"), size);
}

Sprite& GameWnd::addEmptyCell(Node& parent, Vec2 at, float scale) {
    return addAt(parent, std::make_unique<Sprite>(SimpleSpriteFrame("game_Pieces_Null.png", Sheet::Game)),
                 {at, scale});
}

Vec2 GameWnd::getInputMapPos(int x, int y) const {
    return cellCenter(x, y, boundInput);
}

Vec2 GameWnd::getLogMapPos(int x, int y) const {
    return cellCenter(x, y, boundLog);
}

float GameWnd::getLogMapScale(int /*y*/) const {
    return boundLog / NORMAL_BOUND;
}

// Deals the keys in random order and tags them from 1, but gives them no position or scale.
// resizeCards() sets both; shuffleCards() sets the position alone.
void GameWnd::initCards(const std::string& letters) {
    panel_cards->removeAllChildren();
    std::vector<char> dealt(letters.begin(), letters.end());
    Global.random.shuffle(dealt);
    int tag = 0;
    for (const char letter : dealt) {
        auto& key = panel_cards->add<WordCard>(letter);
        key.setTag(++tag);
        setCardClick(key, [this](const WordCard& tapped) {
            PlaySound(Sound::PutLetter);
            putChar(tapped.letter());
        });
    }
}

rules::KeyGrid GameWnd::getCardPosArrayAndScale(int total) const {
    return rules::layOutKeys(total, panel_cards->size().width, panel_cards->size().height);
}

void GameWnd::resizeCards() {
    const std::vector<WordCard*> keys = cardsOf(*panel_cards);
    const rules::KeyGrid grid = getCardPosArrayAndScale(static_cast<int>(keys.size()));
    for (WordCard* key : keys) {
        // A shuffle still running would carry the key on to its place in the old grid, and
        // stopping it can leave the key half turned, hence the reset of the rotation.
        key->stopAllActions();
        key->setRotation(0);
        key->setPosition(placeOf(*key, grid));
        key->setScale(grid.scale);
    }
}

void GameWnd::shuffleCards(bool notUnlock) {
    const std::vector<WordCard*> keys = cardsOf(*panel_cards);
    std::vector<int> tags(keys.size());
    // Shuffling the numbers 1 to n hands out each place exactly once, so no two keys land on the
    // same spot.
    std::iota(tags.begin(), tags.end(), 1);
    Global.random.shuffle(tags);
    const rules::KeyGrid grid = getCardPosArrayAndScale(static_cast<int>(keys.size()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        WordCard& key = *keys[i];
        key.stopAllActions();
        // Has to come before placeOf(), which reads the tag to find the target.
        key.setTag(tags[i]);
        key.setRotation(0);
        key.setPosition(panel_cards->size().center());
        key.runAction(act::together(act::rotateBy(kShuffleSpinTime, 360),
                                    act::moveTo(kShuffleTime, placeOf(key, grid), Ease::SineOut)));
    }
    // The move is the longer of the two actions, so the lock lasts as long as it does. With
    // notUnlock set, the lock is left to the caller.
    if (!notUnlock) setLockDelay(kShuffleTime);
}

// Brings the keys in line with wordBrushed in both directions and returns how many are grey, which
// updateCache() compares with cardInvaildNum. Keys that are grey already are skipped, so their
// animation does not play again.
int GameWnd::updateKeys(bool isAnim) {
    int greyed = 0;
    for (WordCard* key : cardsOf(*panel_cards)) {
        const bool looksGrey = key->status() == WordCard::Status::Non;
        if (board.wordBrushed.contains(key->letter())) {
            ++greyed;
            if (!looksGrey) key->non(isAnim);
        } else if (looksGrey) {
            key->normal();
        }
    }
    return greyed;
}

// Compares the board's revealed slots with the cards in the row: a missing card is added, a card
// of a slot no longer revealed is removed. Calling it again adds no duplicates. The count returned
// tells updateCache() whether a slot is left to reveal.
int GameWnd::updateHints(bool isAnim) {
    int revealed = 0;
    int slot = 0;
    for (const char letter : wordResult) {
        WordCard* card = hintCard(++slot);
        if (board.isRevealed(slot)) {
            ++revealed;
            if (card == nullptr) addSlotCard(letter, slot, hintName(slot), kHintZ).toHint(isAnim);
            setScore(rules::GlowScore::kKnown, slot);
        } else if (card != nullptr) {
            card->removeFromParent();
        }
    }
    return revealed;
}

void GameWnd::putChar(char letter) {
    const int slot = static_cast<int>(wordInput.size()) + 1;
    // A full row ignores further letters.
    if (slot > wordSize) return;
    WordCard& card = addSlotCard(letter, slot, typedName(slot), kTypedZ);
    setCardClick(card, [this, slot](WordCard&) {
        dropWord(slot);
        PlaySound(Sound::DropLetter);
    });
    const WordCard* hint = hintCard(slot);
    if (hint != nullptr && hint->letter() == card.letter()) {
        card.right(true);
    } else {
        card.normal(true);
    }
    // Both calls below read wordInput, so the letter must be in it first.
    wordInput += card.letter();
    setSelectAnim();
    if (slot == wordSize) checkWord();
}

// Removes letters from the end back to the given slot, that one included, so the input never has a
// gap. With 4 letters typed, dropWord(2) leaves the first, and dropWord(1) empties the row.
void GameWnd::dropWord(int slot) {
    while (!wordInput.empty() && std::ssize(wordInput) >= slot) {
        if (WordCard* card = typedCard(static_cast<int>(wordInput.size()))) card->removeFromParent();
        wordInput.pop_back();
    }
    setSelectAnim();
}

void GameWnd::setSelectAnim() {
    const int slot = static_cast<int>(wordInput.size()) + 1;
    selector_->setVisible(slot <= wordSize);
    if (slot > wordSize) return;
    // The selector is placed in the coordinates of ui, not of the input panel, so the slot's
    // position goes through world space.
    selector_->setPosition(ui->toLocal(panel_input->toWorld(getInputMapPos(slot))));
    selector_->setScale(getInputMapScale());
    selector_->play("Blink", Skeleton::Mode::Loop);
}

WordCard& GameWnd::addSlotCard(char letter, int slot, std::string name, int z) {
    WordCard& card = addAt(*panel_input, std::make_unique<WordCard>(letter),
                           {getInputMapPos(slot), getInputMapScale(), z});
    card.setName(std::move(name));
    return card;
}

WordCard* GameWnd::typedCard(int slot) const {
    return dynamic_cast<WordCard*>(panel_input->childByName(typedName(slot)));
}

WordCard* GameWnd::hintCard(int slot) const {
    return dynamic_cast<WordCard*>(panel_input->childByName(hintName(slot)));
}

}  // namespace app
