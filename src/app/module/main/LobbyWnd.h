// What the lobby and its older form share: the music, the buttons that lead on, the glowing level button of a
// first start, and the queue of pop-ups that greets the player.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/base/BaseWnd.h"
#include "app/module/main/DailyCycle.h"
#include "engine/render/ExpectedImage.h"

namespace app {

class LobbyWnd : public ScreenWnd {
public:
    static constexpr const char* kSheet = "main/main";

    // Called every frame with the wall clock.
    virtual void updateFrame(std::int64_t /*nowMs*/) {}

    void onBackKey() override;
    void onCloseWnd();

protected:
    static constexpr const char* kLayout = "ui/main/main_View";
    static constexpr double kFadeInTime = 0.5;
    static constexpr float kButtonZoom = -0.15F;

    // An entry of the pop-up queue. It says whether it opened a window.
    using Popup = std::function<bool()>;

    // `dailyWnd` is the window that hands out the reward of `daily`.
    LobbyWnd(const DailyCycle& daily, std::string_view dailyWnd);

    static bool isFirstStart();

    void wireLevelButton(Widget& button);
    static void wireSettingButton(Widget& button);
    static void wireShopButton(Widget& button);
    // It leads to the help page until the player has come far enough for the daily reward.
    void wireDailyButton(Button& button, const std::function<bool()>& isUnlocked);

    // Hides the level button, and puts a glowing copy where it stood, on a parent that lies above the mask.
    static void raiseLevelButton(Widget& button, Node& parent);
    // Anchored at the middle of the edge that points at the button.
    enum class TipSide { AboveButton, BelowButton };
    static std::unique_ptr<Sprite> createWelcomeTip(TipSide side);

    // Works through the queue, one window at a time. The lobby takes no taps until it has tried the last.
    void checkToPopWnd(std::vector<Popup> queue);
    static bool popPendingOrder();
    bool popDailyReward() const;

    void onFrame(double seconds) override;

private:
    void checkDailyBonus() const;
    void setTouchMask(bool on);
    // True while the queue goes on.
    bool popExtWnd();

    DailyCycle daily_;
    std::string_view dailyWnd_;
    std::vector<Popup> queue_;
    std::size_t cursor_ = 0;
    Ref<Node> touchMask_;
    // The queue has been worked through, and the lobby takes taps.
    bool settled_ = false;
    // The level's first frame shows its background at once, so it is expected while the lobby is up with
    // nothing over it.
    engine::ExpectedImage levelBackground_;
};

}  // namespace app
