// A node of the scene graph. A parent owns its children. A removed node leaves the scene at once but is freed
// only at the end of the frame, so a handler may remove its own node, or its whole window, and carry on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/action/Action.h"
#include "platform/Lifetime.h"

namespace engine {

class Canvas;
class ActionList;
struct DrawState;

using platform::Lifetime;

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase;
    // On the screen: where it is now, and where it began.
    Vec2 at;
    Vec2 start;
};

// What a node shows, for the driver and the tests.
struct NodeFacts {
    std::optional<std::string> text;
    std::optional<std::string> frame;
    std::optional<float> percent;
    // For a node that leaves the taking of touches to a child.
    std::optional<bool> touchable;
    // Further facts by name, such as a letter card's "char" and "status".
    std::vector<std::pair<std::string, std::string>> more;
};

class Node {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // A deep copy, outside any scene: looks, children and touch handlers, but no running actions. Throws for
    // a class that does not override `cloneSelf`.
    std::unique_ptr<Node> clone() const;

    // Ends when the node, or one of its ancestors, is removed.
    const Lifetime& lifetime() const { return lifetime_; }

    template <class T>
    T& addChild(std::unique_ptr<T> child, int z = 0) {
        T& added = *child;
        attach(std::move(child), z);
        return added;
    }
    // Builds a child in place, at z-order 0.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Adds a clone of `model`, at the model's z-order.
    template <class T>
    T& addClone(const T& model) {
        return static_cast<T&>(addChild(model.clone(), model.zOrder()));
    }
    // Does nothing for a node that has no parent, or has been removed already.
    void removeFromParent();
    void removeAllChildren();
    // Hands the node to another parent. It lives on, but leaves the scene and enters it again.
    void moveToParent(Node& parent, int z = 0);

    Node* parent() const { return parent_; }
    // In drawing order. A copy, so the children may be removed while it is walked.
    std::vector<Node*> children() const;
    bool hasChildren() const { return !children_.empty(); }
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    // The first descendant of that name, depth first; never the node itself.
    Node* find(std::string_view name) const;
    bool isRunning() const { return running_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Children draw by z-order, then in the order added; those below 0 draw behind their parent.
    int zOrder() const { return z_; }
    void setZOrder(int z);

    // Where the anchor stands, from the lower left corner of the parent's box.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    // The point of the node's box, 0 to 1 each way, about which it is placed, scaled and turned.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float scale() const { return scale_.x; }
    Vec2 scaleXY() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // False also when an ancestor is hidden.
    bool isShown() const;
    // Tints the node and its children.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // 0 to 255.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    // Whether the children fade with this node's own opacity; on by default. Its ancestors' opacity reaches
    // them either way.
    void setCascadeOpacity(bool cascade) { cascade_ = cascade; }

    // From the node's space, whose origin is the lower left corner of its box, to its parent's.
    virtual Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    // The node's position, on the screen.
    Vec2 worldPosition() const;
    Rect boundingBox() const;
    Rect worldBox() const;

    // The action begins at the next action step.
    void runAction(ActionPtr action, int tag = kNoTag);
    // A delayed call that dies with the node.
    void after(double seconds, std::function<void()> callback, int tag = kNoTag);
    bool hasAction(int tag) const;
    void stopActions(int tag);
    void stopAllActions();
    std::size_t actionCount() const;

    // A shielded node keeps every touch, wherever it lands, from what is drawn beneath it. `Whole` keeps them
    // from the node's own descendants as well, and cancels one that they hold.
    enum class Shield { None, Beneath, Whole };
    Shield shield() const { return shield_; }
    void setShield(Shield shield) { shield_ = shield; }

    virtual bool takesTouches() const { return false; }
    virtual bool hitTest(Vec2 world) const;
    virtual void describe(NodeFacts& /*facts*/) const {}

    // Records the node and its children.
    virtual void visit(Canvas& canvas, const DrawState& parentState) const;

protected:
    // Copies the node's own properties: no children, no actions.
    Node(const Node& other);
    // Each class that can be cloned returns a copy of itself.
    virtual std::unique_ptr<Node> cloneSelf() const;

    // The node has entered, or is leaving, the running scene. A parent hears of either before its children,
    // and the lifetime of a removed node ends when all have heard.
    virtual void onEnter() {}
    virtual void onExit() {}
    // Each frame in the running scene, after the node's actions.
    virtual void onFrame(double /*seconds*/) {}
    // Returning false from a touch's beginning passes it on; the result is ignored for the later phases.
    virtual bool onTouch(const Touch& /*touch*/) { return false; }
    // Sees a touch begin on a descendant, and move. Returning true takes it over: the descendant's touch is
    // cancelled and this node's begins.
    virtual bool interceptTouch(const Touch& /*touch*/) { return false; }
    // Whether descendants are out of reach outside this node's box.
    virtual bool clipsTouches() const { return false; }

    virtual void draw(Canvas& /*canvas*/, const DrawState& /*state*/) const {}
    // A tint for the children that shows a passing state, such as being pressed.
    virtual Color shade() const { return kWhite; }
    // The node's box in its own space.
    Rect localBox() const;

private:
    friend class ActionList;
    friend class Director;
    friend class TouchDispatcher;

    void attach(std::unique_ptr<Node> child, int z);
    void insertInOrder(std::unique_ptr<Node> child);
    std::unique_ptr<Node> takeFromParent();
    void enterScene();
    void leaveScene();
    // Ends the lifetimes and the actions of the node and its descendants.
    void retire();

    Lifetime lifetime_;
    Node* parent_ = nullptr;
    // Always sorted in drawing order.
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<ActionList> actions_;
    std::string name_;
    int tag_ = kNoTag;
    int z_ = 0;
    // Counts up with each child that is added anywhere, and so orders siblings of one z-order.
    std::uint64_t arrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Color color_;
    float opacity_ = 255;
    bool cascade_ = true;
    bool visible_ = true;
    bool running_ = false;
    Shield shield_ = Shield::None;
};

// A weak reference to a node: null from the moment the node is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : node_(node), watch_(node ? node->lifetime().watch() : Lifetime::Watch()) {}
    Ref(T& node) : Ref(&node) {}

    T* get() const { return watch_.alive() ? node_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace engine
