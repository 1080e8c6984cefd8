/*
 * Builds one pop-up and then fits its buttons to the opener and to stored state. The captions of a
 * button are alternative nodes in the layout, of which showOnly leaves one visible or none. A
 * click flips a stored switch, changes the Facebook connection, or leads to another window, often
 * through replaceWith. The connection lives in two user data keys and not in the window, so a
 * login answer can be recorded after the window has gone.
 */
#include "app/module/main/SettingWnd.h"

#include <array>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/Notify/Notify.h"
#include "app/module/main/DailyCycle.h"
#include "app/module/main/RateWnd.h"
#include "app/ui/GameWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/music_util.h"
#include "app/utils/userdata_util.h"
#include "engine/widget/CheckBox.h"
#include "platform/System.h"

namespace app {
namespace {

// Follows each login and logout, unlike the reward key below, which is not reset on logout.
constexpr std::string_view kConnectedKey = "FBConnect_ON_OFF";
// 1 for good, once the reward for connecting has been given.
constexpr std::string_view kRewardedKey = "FB_Connect";
// Any other answer counts as a successful login.
constexpr std::string_view kLoginFailed = "0";

// The names fit the lobby only: over a play screen the first button leads back to the lobby, and
// the second opens the help.
constexpr std::string_view kFirstButton = "HowToPlay_Btn";
constexpr std::string_view kSecondButton = "Quit_Btn";

// What each of the three changing buttons can say.
namespace caption {
constexpr std::string_view kConnectForReward = "Node_fbConnect1";
constexpr std::string_view kConnect = "Node_fbConnect2";
constexpr std::string_view kDisconnect = "Node_fbDISconnect";
constexpr std::array kOfFacebook{kConnectForReward, kConnect, kDisconnect};

constexpr std::string_view kHowToPlay = "Node_home_1";
constexpr std::string_view kHome = "Node_home_2";
constexpr std::array kOfFirstButton{kHowToPlay, kHome};

constexpr std::string_view kQuit = "Node_quit_1";
constexpr std::string_view kPausedHowToPlay = "Node_quit_2";
constexpr std::string_view kRate = "Node_quit_3";
constexpr std::string_view kWheel = "Node_quit_4";
constexpr std::array kOfSecondButton{kQuit, kPausedHowToPlay, kRate, kWheel};
}  // namespace caption

int loginReward() {
    return Global.dataMgr->getCommonConfigValueByKey(CommonKey::LoginReward);
}

bool isRewarded() {
    return userdata_util::get_int(kRewardedKey) != 0;
}

void rewardFirstLogin() {
    // Logging out and in again ends here, so the reward is given once.
    if (isRewarded()) return;
    const RewardList reward{{ITEM_TYPE::COIN, loginReward()}};
    Global.role->plusItems(reward);
    userdata_util::save_int(kRewardedKey, 1);
    // The coins were added above, so notPlus keeps the prize window from adding them again. The
    // opener's name is not the level screen's, which makes mainManager load the game sheet for it.
    Global.popwndMgr->open(WND_NAME::PRIZE_WND,
                           PrizeParams{.data = reward, .notPlus = true, .name = WND_NAME::SETTING_WND});
    PlatformTool::logFacebookWithParams3("Brannow_Player_FB", {});
}

engine::FramePtr face(std::string_view frame) {
    return SimpleSpriteFrame(frame, SettingWnd::kSheet);
}

}  // namespace

SettingWnd::SettingWnd(const Params& params) : opener_(params.opener) {
    buildPopup("ui/main/setting_view", Global.uiScale);
    initUI();
    need<Label>(*this, "Version_Lab").setText(PlatformTool::getVersion());
}

void SettingWnd::initUI() {
    closeOnClick("Close_Btn", kPressZoom);
    need<Label>(*this, "SupportId_Lab").setText(Global.config.supportEmail);
    initSwitches();
    onClick("Faq_Btn", [] { Global.uiMgr->openFaqWnd(); });
    need<Label>(*this, "FbAddCoin_Lab").setText(fmt::format("+{}", loginReward()));
    onClick("FbConnect_Btn", [this] { clickFbConnect(); });
    setFbConnectStatus();
    initChallengeShortcut();

    // Any other opener leaves the two changing buttons as the layout has them.
    if (opener_ == WND_NAME::MAIN_WND) setSetting();
    if (opener_ == WND_NAME::GAME_WND || opener_ == WND_NAME::CHALLENGE_WND) setPaused();
}

void SettingWnd::initSwitches() {
    initSwitch("CheckBox_Sound", Global.musicMgr->isSoundOn(), [this](bool on) {
        Global.musicMgr->setSound(on);
        // The click before this one was not heard.
        if (on) PlaySound();
    });

    initSwitch("CheckBox_Music", Global.musicMgr->isMusicOn(), [this](bool on) {
        Global.musicMgr->setMusic(on);
        if (!on) return;
        // Music that comes back on has to suit what lies below: the play screen's own piece if
        // there is one, or else the lobby's.
        const GameWnd* screen = GetGameWnd();
        PlayMusic(screen != nullptr ? screen->getGameMusic() : std::string(Music::Lobby), true);
    });

    const bool reminds = userdata_util::get_bool(Notify::kSwitchKey, true);
    // Stores the default too, so that the key has a value from the first opening on, whatever
    // default another reader passes.
    userdata_util::save_bool(Notify::kSwitchKey, reminds);
    initSwitch("CheckBox_PushMsg", reminds, [](bool on) {
        userdata_util::save_bool(Notify::kSwitchKey, on);
        if (!on) Notify::cancelAll();
    });
}

void SettingWnd::initSwitch(std::string_view name, bool isOn, std::function<void(bool)> onSwitch) {
    // A selected box means off.
    auto& box = need<CheckBox>(*this, name);
    // The box shows the opposite of the setting: with sound on it is unselected, and a click that
    // selects it passes false to the handler.
    box.setSelected(!isOn);
    box.setOnChange([this, onSwitch = std::move(onSwitch)](bool selected) {
        // The click sounds under the old state. Switching sound off is therefore still heard,
        // while switching it on is silent until the handler plays its own.
        PlaySound();
        onSwitch(!selected);
    });
}

void SettingWnd::initChallengeShortcut() {
    // Over the challenge itself the shortcut would lead to where the player already is.
    const bool offered = opener_ != WND_NAME::CHALLENGE_WND && Global.role->canOpenChallenge();
    for (const auto* name : {"challenge_Lab", "challenge_Btn", "Image_chanllege_bg"}) {
        need(*this, name).setVisible(offered);
    }
    // The label and the click handler are set only for a shortcut that can be seen.
    if (!offered) return;

    need<Label>(*this, "challenge_Lab")
        .setText(fmt::format("{}/{}", Global.role->getChallengeLevel(), Role::kChallengeStages));
    onClick("challenge_Btn", [this] {
        onCloseWnd();
        Global.uiMgr->switchTo(WND_NAME::CHALLENGE_WND);
        logHit(Entrance::Challenge);
    });
}

void SettingWnd::setSetting() {
    showOnly(caption::kOfFirstButton, caption::kHowToPlay);
    onClick(kFirstButton, [this] { replaceWith(WND_NAME::HOWTOPLAY_WND); });

    if (platform::System::get().target() == platform::Target::Ios) {
        setRateOrWheel();
        return;
    }
    showOnly(caption::kOfSecondButton, caption::kQuit);
    onClick(kSecondButton, [this] { replaceWith(WND_NAME::QUIT_WND); });
}

void SettingWnd::setPaused() {
    showOnly(caption::kOfFirstButton, caption::kHome);
    // Settings close first, then the play screen if one is still there, and the lobby opens last.
    onClick(kFirstButton, [this] {
        onCloseWnd();
        if (GameWnd* screen = GetGameWnd()) screen->closeWnd();
        Global.popwndMgr->open(WND_NAME::MAIN_WND);
    });

    showOnly(caption::kOfSecondButton, caption::kPausedHowToPlay);
    onClick(kSecondButton, [this] { replaceWith(WND_NAME::HOWTOPLAY_WND); });
}

void SettingWnd::setRateOrWheel() {
    // One handler serves all three looks below. It tests the state again at the click, and does
    // nothing for the grey button.
    onClick(kSecondButton, [this] { clickRateOrWheel(); });

    auto& button = need<Button>(*this, kSecondButton);
    if (!RateWnd::hasRated()) {
        showOnly(caption::kOfSecondButton, caption::kRate);
    } else if (isDailyRewardUnlocked()) {
        showOnly(caption::kOfSecondButton, caption::kWheel);
        const engine::FramePtr pressed = face("setting_green02_btn.png");
        // The pressed picture also serves as the third face; the grey button below uses one
        // picture for all three, so it does not react to a press.
        button.setFaces(face("setting_green_btn.png"), pressed, pressed);
    } else {
        showOnly(caption::kOfSecondButton, {});
        const engine::FramePtr grey = face("setting_rate_gray.png");
        button.setFaces(grey, grey, grey);
    }
}

void SettingWnd::clickRateOrWheel() {
    if (!RateWnd::hasRated()) {
        replaceWith(WND_NAME::RATE_WND);
    } else if (isDailyRewardUnlocked()) {
        replaceWith(WND_NAME::DAILY_LUCKYWHEEL_WND);
        logHit(Entrance::DailyReward);
    }
}

void SettingWnd::clickFbConnect() {
    // A key that was never stored leads to the login. Only a successful answer sets it, whereas a
    // logout clears it at once without waiting for one.
    if (!userdata_util::get_bool(kConnectedKey)) {
        PlatformTool::loginFaceBook(onLoginReply);
        return;
    }
    PlatformTool::logoutFaceBook();
    userdata_util::save_bool(kConnectedKey, false);
    setFbConnectStatus();
}

void SettingWnd::onLoginReply(const std::string& reply) {
    // Looked up when the answer arrives, so it is the window open now, or null if there is none.
    const Ref<SettingWnd> settings =
        dynamic_cast<SettingWnd*>(Global.popwndMgr->getWndByName(WND_NAME::SETTING_WND));
    if (reply == kLoginFailed) {
        // A player who has moved on is not interrupted for it.
        if (settings) settings->showFailedConnectWnd();
        return;
    }
    // Given even when the settings have been closed meanwhile; only the caption below needs the
    // window.
    rewardFirstLogin();
    userdata_util::save_bool(kConnectedKey, true);
    if (settings) settings->setFbConnectStatus();
}

void SettingWnd::setFbConnectStatus() {
    // The offer matters only while disconnected: with coins before the first reward, plain after
    // it. A connected player sees the disconnect caption in either case.
    const std::string_view offer = isRewarded() ? caption::kConnect : caption::kConnectForReward;
    showOnly(caption::kOfFacebook, userdata_util::get_bool(kConnectedKey) ? caption::kDisconnect : offer);
}

void SettingWnd::showFailedConnectWnd() {
    replaceWith(WND_NAME::COMMON_DIALOG_WND);
}

void SettingWnd::replaceWith(std::string_view window) {
    Global.popwndMgr->open(window);
    onCloseWnd();
}

void SettingWnd::onClick(std::string_view button, std::function<void()> action) {
    SimpleClicked(need<Widget>(*this, button), std::move(action));
}

void SettingWnd::showOnly(std::span<const std::string_view> group, std::string_view shown) {
    for (const std::string_view name : group) need(*this, name).setVisible(name == shown);
}

}  // namespace app
