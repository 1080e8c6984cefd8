/*
 * Keeps the tree of nodes, takes them into and out of the running scene, and records them for
 * drawing. Nodes come into a parent's sorted list through attach, which also lets them enter when
 * the parent is running. Removal hands a node to the director, which lets it leave, retires it and
 * frees it later. Handlers may change the tree at these moments, so the walks that call them use
 * copied lists and check each child again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/action/ActionList.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "platform/Errors.h"

namespace engine {
namespace {

std::uint64_t lastArrival = 0;

}  // namespace

Node::Node() = default;

Node::Node(const Node& other)
    : name_(other.name_),
      tag_(other.tag_),
      z_(other.z_),
      position_(other.position_),
      anchor_(other.anchor_),
      size_(other.size_),
      scale_(other.scale_),
      rotation_(other.rotation_),
      color_(other.color_),
      opacity_(other.opacity_),
      cascade_(other.cascade_),
      visible_(other.visible_),
      shield_(other.shield_) {}

Node::~Node() {
    // The children's destructors must not find their way back to a node that is half gone.
    lifetime_.end();
    for (const auto& child : children_) child->parent_ = nullptr;
}

std::unique_ptr<Node> Node::cloneSelf() const {
    return std::unique_ptr<Node>(new Node(*this));
}

std::unique_ptr<Node> Node::clone() const {
    std::unique_ptr<Node> copy = cloneSelf();
    const Node& copied = *copy;
    // A derived class without its own cloneSelf would come out as its base and lose what it adds.
    if (typeid(copied) != typeid(*this)) {
        throw std::logic_error("node \"" + name_ +
                               "\" cannot be cloned: its class does not override cloneSelf");
    }
    for (const auto& child : children_) copy->addClone(*child);
    return copy;
}

void Node::attach(std::unique_ptr<Node> child, int z) {
    Node& added = *child;
    added.parent_ = this;
    added.z_ = z;
    added.arrival_ = ++lastArrival;
    insertInOrder(std::move(child));
    // A child given to a removed parent is retired at once, so it takes no new actions; under a
    // parent outside the running scene it waits for that parent's entry.
    if (!lifetime_.alive()) {
        added.retire();
    } else if (running_) {
        added.enterScene();
    }
}

void Node::insertInOrder(std::unique_ptr<Node> child) {
    const auto drawsBefore = [](const std::unique_ptr<Node>& first, const std::unique_ptr<Node>& second) {
        return std::pair(first->z_, first->arrival_) < std::pair(second->z_, second->arrival_);
    };
    // With siblings at z 0 and 1, a newly added node at z 0 goes between them, as its arrival is
    // the highest.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(place, std::move(child));
}

// Needs a parent, and leaves parent_ as it was: the caller must clear it or put the node back into
// a list.
std::unique_ptr<Node> Node::takeFromParent() {
    auto& siblings = parent_->children_;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& node) { return node.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The arrival number stays, so a node moved to another z and back regains its place among its
// siblings.
void Node::setZOrder(int z) {
    z_ = z;
    if (parent_) parent_->insertInOrder(takeFromParent());
}

void Node::removeFromParent() {
    if (!parent_) return;
    std::unique_ptr<Node> self = takeFromParent();
    // Cleared before the exit handlers run, so that a further removal from within one does
    // nothing.
    parent_ = nullptr;
    Director::get().discard(std::move(self));
}

void Node::removeAllChildren() {
    for (Node* child : children()) {
        // An exit handler may have removed or moved a sibling that is still on the copied list.
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::moveToParent(Node& parent, int z) {
    if (!lifetime_.alive()) return;
    if (!parent_) throw std::logic_error("node \"" + name_ + "\" has no parent to be moved from");
    // Refuses the node itself and its descendants, which would close the tree into a ring.
    for (const Node* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("node \"" + name_ + "\" cannot be moved into itself");
    }
    leaveScene();
    // On hearing of its exit, it may have been removed.
    if (parent_) parent.attach(takeFromParent(), z);
}

void Node::enterScene() {
    if (running_) return;
    // Set first, so that children added by onEnter enter through attach; the early return then
    // keeps the loop below from entering them twice.
    running_ = true;
    platform::guarded([this] { onEnter(); });
    for (Node* child : children()) {
        if (running_ && child->parent_ == this) child->enterScene();
    }
}

void Node::leaveScene() {
    if (!running_) return;
    // Set first, so that a child added by onExit does not enter the scene.
    running_ = false;
    platform::guarded([this] { onExit(); });
    for (Node* child : children()) {
        if (!running_ && child->parent_ == this) child->leaveScene();
    }
}

// The lifetime ends first, after which runAction refuses new actions. No exit handler is called
// from here.
void Node::retire() {
    lifetime_.end();
    stopAllActions();
    for (const auto& child : children_) child->retire();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

Node* Node::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Rect Node::localBox() const {
    const Size extent = size();
    return {0, 0, extent.width, extent.height};
}

// The anchor's shift applies first: a box of 100 by 50 anchored at its centre moves by -50 and
// -25, so its centre lands on position_ whatever the scale and rotation.
Transform Node::transform() const {
    const Transform placed = Transform::make(position_, scale_, rotation_);
    if (anchor_ == kLowerLeft) return placed;
    const Size extent = size();
    return placed * Transform::make({-anchor_.x * extent.width, -anchor_.y * extent.height});
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::boundingBox() const {
    return transform().apply(localBox());
}

Rect Node::worldBox() const {
    return worldTransform().apply(localBox());
}

bool Node::hitTest(Vec2 world) const {
    return localBox().contains(toLocal(world));
}

void Node::runAction(ActionPtr action, int tag) {
    if (!lifetime_.alive()) return;
    if (!actions_) actions_ = std::make_unique<ActionList>();
    actions_->add(std::move(action), tag);
}

void Node::after(double seconds, std::function<void()> callback, int tag) {
    runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))), tag);
}

bool Node::hasAction(int tag) const {
    return actions_ && actions_->count(tag) > 0;
}

void Node::stopActions(int tag) {
    if (actions_) actions_->stop(tag);
}

void Node::stopAllActions() {
    if (actions_) actions_->stop();
}

std::size_t Node::actionCount() const {
    return actions_ ? actions_->count() : 0;
}

void Node::visit(Canvas& canvas, const DrawState& parentState) const {
    if (!visible_ || (cascade_ && opacity_ <= 0)) return;
    const DrawState own{parentState.transform * transform(), parentState.tint * color_,
                        parentState.alpha * std::clamp(opacity_ / 255, 0.0F, 1.0F), parentState.blend};
    // An opacity of 51 under an alpha of 1 gives the node 0.2; its children inherit 0.2 too, or 1
    // with the cascade off. The shade reaches only the children.
    const DrawState inherited{own.transform, own.tint * shade(), cascade_ ? own.alpha : parentState.alpha,
                              own.blend};

    auto child = children_.begin();
    // The children are sorted by z, so one pass records those below 0, then the node, then the
    // rest.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, inherited);
    if (own.alpha > 0) platform::guarded([&] { draw(canvas, own); });
    for (; child != children_.end(); ++child) (*child)->visit(canvas, inherited);
}

}  // namespace engine
