// The one letter tile of the game: a key, a typed or a revealed letter, a letter of the guess log. It knows
// its letter and its colour, and reports taps; the screens decide everything else. Its position is its
// middle.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/EngineNames.h"

namespace app {

class WordCard : public Node {
public:
    enum class Status { Normal, Right, Contain, Non, Hint };

    explicit WordCard(char letter);

    char letter() const { return char_; }
    Status status() const { return status_; }

    void normal(bool isAnim = false);
    void right(bool isAnim = false);
    void contain();
    void non(bool isAnim = false);
    // The card stays see-through, whatever colour it is given later.
    void toHint(bool isAnim = false);
    void setSuccessAnim();

    // There is one callback at a time. Only a plain card gives way under the finger.
    void setClickEvent(std::function<void(WordCard&)> callback);
    void removeClickEvent();

    // The node follows the bone, from `startUpdate` until the card first leaves the scene.
    void bindNodeToBone(Node& node, const Skeleton& skeleton, std::string bone, Vec2 offset = {});
    void startUpdate();
    void onUpdate();

    void describe(engine::NodeFacts& facts) const override;

protected:
    void onExit() override;

private:
    class Tile;
    enum class Following { NotYet, Yes, NoMore };
    struct Binding {
        Ref<Node> node;
        Ref<const Skeleton> skeleton;
        std::string bone;
        Vec2 base;
        Vec2 scale;
        float rotation = 0;
    };

    void show(Status status, bool isAnim);
    void play(const char* clip);
    void follow();

    char char_;
    Status status_ = Status::Normal;
    Skeleton& background_;
    Sprite& letter_;
    Ref<Panel> panel;
    std::vector<Binding> bind_list;
    Following following_ = Following::NotYet;
};

// The tile's skeletal animation; the level screen's selector is another clip of it.
inline constexpr const char* kTileAnimation = "Letter_bg/Letter_bg";

// The cards among a node's children, in drawing order.
std::vector<WordCard*> cardsOf(const Node& parent);

}  // namespace app
