// Switches between the two scenes, and restarts the game when it returns from a long stay in the background.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/base/EngineNames.h"
#include "app/manager/BaseManager.h"

namespace app {

class GameScene;

class SceneManager : public manager::BaseManager {
public:
    SceneManager();

    // The scene is current at once, and runs from the next frame.
    engine::Scene& replaceScene(std::string_view sceneName);
    void enterScene();
    void enterGameScene();

    const std::string& getCurSceneName() const { return p_curSceneName; }
    // Null while the loading scene is the current one.
    GameScene* gameScene() const;

    Ref<engine::Scene> p_curScene;
    // The loading scene and the game scene, each from its entry until it is replaced.
    Ref<engine::Scene> p_login;
    Ref<engine::Scene> p_GameScene;

private:
    void onEnterForeground();

    std::string p_curSceneName;
    std::int64_t m_enterForegroundTick = 0;
    // 0 while the game is in the foreground.
    std::int64_t m_enterbackgroundTick = 0;
};

}  // namespace app
