// The director runs the engine's frame: it switches scenes, advances timers, actions and animations, delivers
// input, frees removed nodes and has the scene painted. It outlives every restart of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace platform {
class Window;
}

namespace engine {

class Assets;
class Painter;
class TouchDispatcher;

class Director {
public:
    static constexpr float kScreenHeight = 1364;

    explicit Director(platform::Window& window);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // There is one at a time.
    static Director& get();

    // In units: always 1364 high, and as wide as the window's shape makes it.
    Size screenSize() const { return screenSize_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& events() { return events_; }
    Assets& assets() { return *assets_; }
    Painter& painter() { return *painter_; }

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    // Native pixels to a unit, for sizes that the phone reports.
    float contentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }

    Scene* runningScene() const { return running_.get(); }
    // Takes effect at the next frame.
    void replaceScene(std::unique_ptr<Scene> scene);
    // Frees the running and the waiting scene at once and in silence: no node hears of its exit. Only between
    // frames.
    void dropScenes();

    // Lies over every scene, takes touches first, and goes on running while the engine's clock is held. It is
    // for what the phone draws over the game.
    Layer& overlay() { return *overlay_; }
    // While held, the scene's actions and animations and the scheduler stand still.
    void holdClock(bool held) { held_ = held; }

    // One frame without drawing: the scene switch, the scheduler, then actions and animations.
    void step(double seconds);
    // Frees the nodes that were removed. Only between frames.
    void freeRemovedNodes();
    // Records the running scene and the overlay.
    void record(Canvas& canvas) const;
    // Records and paints them onto the window's surface, without presenting it.
    void draw();

    void touch(Touch::Phase phase, Vec2 at);
    // The node that a touch beginning there would be offered first; null when none, or a shield, stops it.
    Node* touchTarget(Vec2 at) const;
    // Goes to every key pad, unless a shield in the overlay keeps it from those of the scene.
    void pressKey(Key key);
    // Both go to the text field that has the focus, and say whether there is one.
    bool typeText(const std::string& text);
    bool eraseText();
    bool hasFocus(const Node& node) const;

    // Asks for the run to end after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    friend class Node;

    // Keeps a node that has left its tree until the frame is over.
    void discard(std::unique_ptr<Node> node);
    void switchScene();
    void stepNodes(double seconds);
    static void listTree(Node& root, std::vector<Node*>& nodes);

    Size screenSize_;
    double frameInterval_ = 1.0 / 60;
    float contentScaleFactor_ = 1;
    bool held_ = false;
    bool ended_ = false;
    // The painter comes before whatever may hold a texture, so that it goes last.
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<Assets> assets_;
    Scheduler scheduler_;
    EventDispatcher events_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::unique_ptr<Layer> overlay_;
    std::vector<std::unique_ptr<Node>> removed_;
    // The nodes of the present step. Kept between frames only for its memory.
    std::vector<Node*> stepping_;
};

inline Size screenSize() {
    return Director::get().screenSize();
}
inline Vec2 screenCenter() {
    return screenSize().center();
}

}  // namespace engine
