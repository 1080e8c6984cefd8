#include "app/ui/msgwnd/ChallengeStartWnd.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/manager/UIManager.h"
#include "app/ui/ChallengeKeys.h"
#include "app/utils/TimeTool.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/render/Canvas.h"
#include "engine/widget/LoadingBar.h"

namespace app {
namespace {

using userdata_util::get_int;

constexpr double kTickTime = 0.25;
constexpr int kWormOpeningDay = 2;
constexpr int kWormRunsADay = 3;
constexpr Color kGreyedOut{120, 120, 120};

enum class Mode { Locked, Open, UsedUp };

// Holds what a greyed-out card has to say, which would be too dim to read in the card's tint.
class Untinted : public Node {
public:
    void visit(engine::Canvas& canvas, const engine::DrawState& parentState) const override {
        engine::DrawState state = parentState;
        state.tint = engine::kWhite;
        Node::visit(canvas, state);
    }
};

void setUpCard(Button& card, std::string_view screen) {
    Node& notices = card.add<Untinted>();
    for (const char* name : {"Text_Name", "Node_Lock", "Text_Time"}) need(card, name).moveToParent(notices);
    SimpleClicked(
        card, [screen] { Global.uiMgr->switchTo(screen); }, kPressZoom);
}

void show(Button& card, Mode mode) {
    need(card, "Node_Lock").setVisible(mode == Mode::Locked);
    need(card, "Node_Open").setVisible(mode == Mode::Open);
    need(card, "Text_Time").setVisible(mode == Mode::UsedUp);
    card.setEnabled(mode == Mode::Open);
    card.setColor(mode == Mode::Open ? engine::kWhite : kGreyedOut);
}

void showLocked(Button& card, std::string reason) {
    show(card, Mode::Locked);
    need<Label>(card, "Text_Info").setText(std::move(reason));
}

}  // namespace

ChallengeStartWnd::ChallengeStartWnd(Params params)
    : closeCallback(std::move(params.closeCallback)),
      ui_(buildPopup("ui/challenge/ChallengeStart", widthScale())),
      challenge_(need<Button>(ui_, "Button_Game1")),
      worm_(need<Button>(ui_, "Button_Game2")) {
    closeOnClick("Button_Close", kPressZoom);
    setUpCard(challenge_, WND_NAME::CHALLENGE_WND);
    setUpCard(worm_, WND_NAME::CHALLENGE_WORM_WND);
    refresh();
    tick();
}

void ChallengeStartWnd::onCloseWnd() {
    if (const auto callback = std::exchange(closeCallback, nullptr)) callback();
    PopupWnd::onCloseWnd();
}

void ChallengeStartWnd::refresh() {
    nextReset_ = TimeTool::tm_next(get_int(challenge_key::kTime));
    refreshChallenge();
    refreshWorm();
}

void ChallengeStartWnd::refreshChallenge() {
    const int openLevel = Global.dataMgr->getConfig().challenge_open_level;
    if (Global.role->getLevel() <= openLevel) {
        showLocked(challenge_, fmt::format("Complete Level {} to unlock", openLevel));
        return;
    }
    const int done = Global.role->getChallengeLevel() - 1;
    show(challenge_, done < Role::kChallengeStages ? Mode::Open : Mode::UsedUp);
    need<Label>(challenge_, "Text_Level").setText(fmt::format("{}/{}", done, Role::kChallengeStages));
    need<LoadingBar>(challenge_, "Bar_Level")
        .setPercent(100 * static_cast<float>(done) / Role::kChallengeStages);
}

void ChallengeStartWnd::refreshWorm() {
    if (get_int(challenge_key::kSnakeDay) < kWormOpeningDay) {
        showLocked(worm_, fmt::format("Day {} unlock", kWormOpeningDay));
        return;
    }
    const std::int64_t left = kWormRunsADay - std::max<std::int64_t>(0, get_int(challenge_key::kSnakeNum));
    show(worm_, left > 0 ? Mode::Open : Mode::UsedUp);
    need<Label>(worm_, "Text_Left").setText(fmt::format("Chance left: {}", left));
}

void ChallengeStartWnd::tick() {
    if (TimeTool::now() >= nextReset_) {
        Global.role->checkChallengeTime();
        refresh();
    }
    const std::string timeLeft = "Time Left: " + FormatCd(nextReset_ - TimeTool::now());
    for (const Button* card : {&challenge_, &worm_}) need<Label>(*card, "Text_Time").setText(timeLeft);
    after(kTickTime, [this] { tick(); });
}

}  // namespace app
