/*
 * Drives the frame: step switches to a waiting scene, advances the scheduler and the nodes and
 * then checks the touches, while draw records the scene with the overlay on top. Nodes that leave
 * a tree gather in removed_ and stay in memory until freeRemovedNodes, so the raw pointers listed
 * for a step or a key press hold that long. The static pointer lets other code reach the single
 * director.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <stdexcept>

#include "engine/action/ActionList.h"
#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/TouchDispatcher.h"
#include "platform/Errors.h"
#include "platform/Window.h"

namespace engine {
namespace {

Director* instance = nullptr;

// A window of 1000 by 2000 has the shape 0.5 and gives a screen 682 wide; the cast keeps this from
// being an integer division.
Size screenSizeOf(platform::PixelSize window) {
    const double shape = static_cast<double>(window.width) / window.height;
    return {static_cast<float>(shape * Director::kScreenHeight), Director::kScreenHeight};
}

}  // namespace

Director::Director(platform::Window& window)
    : screenSize_(screenSizeOf(window.initialSize())),
      painter_(std::make_unique<Painter>(window, screenSize_)),
      assets_(std::make_unique<Assets>(*painter_)),
      touches_(std::make_unique<TouchDispatcher>(*this)) {
    if (instance) throw std::logic_error("there is a director already");
    // Set before the overlay enters, so that code run by its entry can call get().
    instance = this;
    overlay_ = std::make_unique<Layer>();
    overlay_->enterScene();
}

// The instance is cleared last, since removeFromParent in a node's destructor goes through get().
Director::~Director() {
    overlay_->retire();
    dropScenes();
    overlay_.reset();
    freeRemovedNodes();
    instance = nullptr;
}

Director& Director::get() {
    if (!instance) throw std::logic_error("there is no director");
    return *instance;
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (auto overtaken = std::exchange(next_, std::move(scene))) discard(std::move(overtaken));
}

void Director::dropScenes() {
    for (std::unique_ptr<Scene>* scene : {&running_, &next_}) {
        if (!*scene) continue;
        (*scene)->retire();
        removed_.push_back(std::move(*scene));
    }
    freeRemovedNodes();
}

void Director::discard(std::unique_ptr<Node> node) {
    // Exit handlers run before retire, so the lifetimes of the nodes have not ended while they do.
    node->leaveScene();
    node->retire();
    removed_.push_back(std::move(node));
}

void Director::freeRemovedNodes() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Director::step(double seconds) {
    if (next_) switchScene();
    if (!held_) scheduler_.advance(seconds);
    stepNodes(seconds);
    touches_->cancelIfOutOfReach();
}

void Director::switchScene() {
    // Taken out of next_ first: if an exit handler asks for another scene, that one waits for the
    // next frame instead of pushing this one out.
    std::unique_ptr<Scene> scene = std::move(next_);
    if (running_) {
        // It is still the running scene while it hears of its exit.
        running_->leaveScene();
        discard(std::move(running_));
    }
    running_ = std::move(scene);
    running_->enterScene();
}

void Director::listTree(Node& root, std::vector<Node*>& nodes) {
    nodes.push_back(&root);
    for (const auto& child : root.children_) listTree(*child, nodes);
}

// The nodes are listed first, so the trees may change in any way meanwhile: a removed node is still in memory
// and is passed over, and an added one waits for the next frame.
void Director::stepNodes(double seconds) {
    stepping_.clear();
    if (running_ && !held_) listTree(*running_, stepping_);
    // Entries below this index belong to the scene. With a time scale of 2 they get 0.032 for a
    // step of 0.016, while the overlay gets 0.016.
    const std::size_t sceneNodes = stepping_.size();
    listTree(*overlay_, stepping_);

    ActionList::beginStep();
    const double sceneSeconds = seconds * scheduler_.timeScale();
    for (std::size_t index = 0; index < stepping_.size(); ++index) {
        Node& node = *stepping_[index];
        const double nodeSeconds = index < sceneNodes ? sceneSeconds : seconds;
        if (node.actions_) node.actions_->advance(node, nodeSeconds);
        // Read after the actions, since one of them may have removed the node.
        if (node.running_) platform::guarded([&] { node.onFrame(nodeSeconds); });
    }
}

void Director::record(Canvas& canvas) const {
    if (running_) running_->visit(canvas, {});
    overlay_->visit(canvas, {});
}

void Director::draw() {
    painter_->paintFrame([this](Canvas& canvas) { record(canvas); });
}

void Director::touch(Touch::Phase phase, Vec2 at) {
    touches_->dispatch(phase, at);
}

Node* Director::touchTarget(Vec2 at) const {
    const std::vector<Node*> candidates = touches_->candidates(at);
    return candidates.empty() ? nullptr : candidates.front();
}

void Director::pressKey(Key key) {
    std::vector<Node*> nodes;
    listTree(*overlay_, nodes);
    const bool shielded = std::any_of(nodes.begin(), nodes.end(), [](const Node* node) {
        return node->shield() != Node::Shield::None && node->isShown();
    });
    if (running_ && !shielded) listTree(*running_, nodes);
    for (const Node* node : nodes) {
        const auto* pad = dynamic_cast<const KeyPad*>(node);
        // Asked just before each press, because an earlier pad may have removed this one.
        if (pad && pad->isRunning()) platform::guarded([&] { pad->press(key); });
    }
}

bool Director::typeText(const std::string& text) {
    // The cast gives null both without a focus and for a focused node that is no text input.
    auto* input = dynamic_cast<TextInput*>(touches_->focus());
    if (input) input->typeText(text);
    return input != nullptr;
}

bool Director::eraseText() {
    auto* input = dynamic_cast<TextInput*>(touches_->focus());
    if (input) input->eraseText();
    return input != nullptr;
}

bool Director::hasFocus(const Node& node) const {
    return touches_->focus() == &node;
}

}  // namespace engine
