// The registry through which the parts of the game reach each other: the long-lived managers, the debug
// switches and the layout class of the screen. A restart empties it and builds everything anew.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Config.h"
#include "app/rules/Random.h"
#include "engine/Geometry.h"
#include "platform/Lifetime.h"

namespace app {

class ChargeManager;
class DataManager;
class DialogManager;
class EnterGameManager;
class HeartBeatManager;
class HotUpdate;
class NetworkManager;
class PopWindowManager;
class Role;
class SceneManager;
class SchedulerManager;
class ShopManager;
class UIManager;
class mainManager;
class music_util;
struct UserStrategyState;

enum class GLOBAL_GAME_STATE { GAMING = 1, UPDATE = 2, ERROR = 3 };

// The managers are held by shared_ptr only so that this header need not know their classes.
struct GlobalTable {
    // Ends at the next restart. It owns what belongs to no window and no manager, such as a native reply.
    std::shared_ptr<platform::Lifetime> session = std::make_shared<platform::Lifetime>();
    Config config;
    // The one generator behind every draw of the game.
    rules::Random random;

    // Keeps analytics from being sent, and prints the answers.
    bool DEBUG = false;
    // The update chain asks the test server.
    bool SERVER_TEST = false;
    bool SHOW_USERSTRATEGY_DEBUG = false;
    // The game scene shows the developer panel.
    bool LEVEL_DEBUG = false;
    // Stands for the install campaign while DEBUG is on.
    std::string TEST_CAMPAIGN;

    GLOBAL_GAME_STATE gameState = GLOBAL_GAME_STATE::GAMING;
    // Set by the loading screen: the design size of the layouts that suit the screen, and the pop-ups' scale.
    engine::Size uiSize;
    float uiScale = 1;

    std::shared_ptr<DataManager> dataMgr;
    std::shared_ptr<Role> role;
    std::shared_ptr<PopWindowManager> popwndMgr;
    std::shared_ptr<SceneManager> sceneMgr;
    std::shared_ptr<SchedulerManager> schedulerMgr;
    std::shared_ptr<UIManager> uiMgr;
    std::shared_ptr<EnterGameManager> enterMgr;
    std::shared_ptr<mainManager> mainMgr;
    std::shared_ptr<ShopManager> shopMgr;
    std::shared_ptr<HeartBeatManager> heartBeatManager;
    std::shared_ptr<ChargeManager> chargeMgr;
    std::shared_ptr<DialogManager> dialogMgr;
    std::shared_ptr<music_util> musicMgr;
    // From UserStrategy::start on.
    std::shared_ptr<UserStrategyState> userStrategy;
    // Only while NEED_UPDATE is on.
    std::shared_ptr<HotUpdate> hotUpdate;
    // The game has no server, so nothing creates it.
    std::shared_ptr<NetworkManager> networkMgr;

    static void exit();
};

extern GlobalTable Global;

// The coins of a purchase that was credited at start, until the lobby has shown them. It survives a restart.
extern std::optional<std::int64_t> pendingOrderData;

}  // namespace app
