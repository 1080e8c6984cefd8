// The scene that holds the lobby, the levels and every pop-up. It keeps the blurred copy of the main layer
// that stands behind modal pop-ups, and routes the back key to the top window.
#pragma once

#include "app/base/EngineNames.h"

namespace app {

class GameScene : public engine::Scene {
public:
    static constexpr std::string_view kName = "GameScene";

    GameScene();

    // The blur is counted, so that a stack of pop-ups blurs once.
    void openBlur();
    void closeBlur();
    // Drops it at once, whatever the count.
    void clearBlur();

    void onBackKey();

protected:
    void onEnter() override;
    void onExit() override;

private:
    Node& addLayer(int tag);
    void setKeyPad();
    // Puts the update off to the next action step, so that a frame's opens and closes cost one blur at most.
    void delayBlur();
    void updateBlur();

    Node& m_mainUILayer;
    Node& m_blurLayer;
    Node& m_msgLayer;
    int blurCount = 0;
    // Forgotten as soon as it begins to fade out.
    Ref<Node> blurSprite;
};

}  // namespace app
