/*
 * Builds a scene by name, hands its ownership to the director and keeps references to it for the
 * rest of the game. Two engine events mark when the game leaves the foreground and when it comes
 * back, and the time between them decides between a full restart and a renewal of the reminders.
 */
#include "app/manager/SceneManager.h"

#include "app/GameStart.h"
#include "app/base/EnterScene.h"
#include "app/base/GameScene.h"
#include "app/module/Notify/Notify.h"
#include "app/utils/TimeTool.h"

namespace app {
namespace {

// In seconds. An absence of exactly 1200 still only renews the reminders; 1201 restarts.
constexpr std::int64_t kLongestAbsence = std::int64_t{20} * 60;

// Any name but the game scene's gives the loading scene.
std::unique_ptr<engine::Scene> createScene(std::string_view name) {
    if (name == GameScene::kName) return std::make_unique<GameScene>();
    return std::make_unique<EnterScene>();
}

}  // namespace

SceneManager::SceneManager() {
    engine::EventDispatcher& events = Director::get().events();
    events.addListener(lifetime(), engine::kEnterBackgroundEvent,
                       [this] { m_enterbackgroundTick = TimeTool::now(); });
    events.addListener(lifetime(), engine::kEnterForegroundEvent, [this] { onEnterForeground(); });
}

engine::Scene& SceneManager::replaceScene(std::string_view sceneName) {
    auto scene = createScene(sceneName);
    // Taken before the move below, which leaves `scene` empty.
    p_curScene = scene.get();
    p_curSceneName = scene->name();
    Director::get().replaceScene(std::move(scene));
    return *p_curScene;
}

void SceneManager::enterScene() {
    p_login = replaceScene(EnterScene::kName);
}

void SceneManager::enterGameScene() {
    p_GameScene = replaceScene(GameScene::kName);
}

GameScene* SceneManager::gameScene() const {
    return dynamic_cast<GameScene*>(p_curScene.get());
}

void SceneManager::onEnterForeground() {
    m_enterForegroundTick = TimeTool::now();
    // Clearing the mark keeps a return without a new departure from measuring an old absence
    // again.
    const std::int64_t left = std::exchange(m_enterbackgroundTick, 0);
    if (left != 0 && m_enterForegroundTick - left > kLongestAbsence) {
        GameStart::restart();
    } else {
        Notify::renew();
    }
}

}  // namespace app
