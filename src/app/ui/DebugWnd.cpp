/*
 * Builds a developer overlay in code, without a layout file: two toggle buttons at the left edge
 * open an options panel and an info strip. Small helpers put named nodes together, and those names
 * are how the refresh finds its labels again. The options read a number from a field and hand it
 * to a plain function that writes the store and then updates the game screen. A repeating action
 * keeps the info strip current while it is visible.
 */
#include "app/ui/DebugWnd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/charge/ChargeManager.h"
#include "app/ui/GameWnd.h"
#include "app/ui/LevelKeys.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/widget/TextField.h"

namespace app {
namespace {

using namespace userdata_util;

constexpr Vec2 kLeftMiddle{0, 0.5F};
constexpr float kPanelOpacity = 150;
constexpr float kButtonOpacity = 220;
constexpr float kFontSize = 40;
constexpr float kInfoFontSize = 30;
constexpr float kInputFontSize = 60;
constexpr int kInputLength = 6;

constexpr Size kToggleSize{70, 80};
constexpr Size kOptionsSize{500, 500};
constexpr float kOptionsHeightShare = 0.7F;
constexpr Size kCloseSize{40, 40};
constexpr Size kControlSize{200, 80};
constexpr float kInputLeft = 50;
constexpr float kConfirmLeft = 300;
constexpr float kHeadingRise = 110;
constexpr float kInfoHeight = 80;
constexpr double kRefreshTime = 1;

// Six characters can spell "1e99", which is more than the store holds.
constexpr double kMostCoins = 999'999'999;

// A finite decimal number, with nothing but spaces around it.
std::optional<double> readNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped here. "+-5" keeps
    // its plus and is refused as a whole.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double number = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // The whole text has to be used up: "12a" stops at the letter and is refused, and so is an
    // empty field. from_chars also reads "inf" and "nan", which the last test turns away.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The number is limited while it is still a double, so the cast cannot overflow: 0 becomes level
// 1, 2.7 becomes 2, and 1e99 the last level.
void jumpToLevel(double level) {
    const double last = Global.dataMgr->getConfig().max_level;
    save_int(profile_key::kLevel, static_cast<std::int64_t>(std::min(last, std::max(1.0, level))));
    // The stored keyboard and answer index belong to the level being left. Both are reset before
    // the window opens, because GameWnd::initData reads them.
    save_str(level_key::kCards, "");
    save_int(level_key::kAnswerIndex, 1);
    Global.uiMgr->closeAllWnd();
    Global.uiMgr->openGameWnd();
}

// The number is a difference, not a new total: -100 on a stock of 30 gives 0. As above, the limits
// are applied before the cast.
void changeCoins(double change) {
    const double coins = static_cast<double>(Global.role->getCoin()) + change;
    save_int(profile_key::kCoin, static_cast<std::int64_t>(std::clamp(coins, 0.0, kMostCoins)));
    // No game screen may be open; the new stock is stored all the same.
    if (GameWnd* screen = GetGameWnd()) screen->updateUI();
}

// Where a building block stands in its parent, and the name it is found by.
struct Place {
    std::string name;
    Vec2 at;
    Vec2 anchor = engine::kCenter;
};

// Hands the node to the parent and returns a reference to it, typed as it was made, so that
// callers can go on setting it up.
template <class T>
T& put(Node& parent, std::unique_ptr<T> node, const Place& place) {
    node->setName(place.name);
    node->setAnchor(place.anchor);
    return addAt(parent, std::move(node), {place.at});
}

Panel& addPanel(Node& parent, const Place& place, Size size, float opacity = kPanelOpacity) {
    Panel& panel = put(parent, std::make_unique<Panel>(size), place);
    panel.setBackground(engine::kBlack, opacity);
    panel.setTouchEnabled(true);
    return panel;
}

Label& addText(Node& parent, const Place& place, float fontSize = kFontSize) {
    return put(parent, std::make_unique<Label>("", engine::TextStyle{.fontSize = fontSize}), place);
}

// A button is a touchable panel with a centred label, so its look can be changed like that of any
// panel.
Panel& addButton(Node& parent, const Place& place, Size size, std::string text,
                 std::function<void()> action) {
    Panel& button = addPanel(parent, place, size, kButtonOpacity);
    addText(button, {"Text", size.center()}).setText(std::move(text));
    SimpleClicked(button, std::move(action));
    return button;
}

engine::TextField& addInput(Node& parent, const Place& place) {
    auto& input = put(
        parent, std::make_unique<engine::TextField>(engine::TextStyle{.fontSize = kInputFontSize}), place);
    input.setSize(kControlSize);
    input.setMaxWidth(kControlSize.width);
    input.setMaxLength(kInputLength);
    input.setPlaceholder("XXXXXX");
    // The field gets a dark plate as a child; the z of -1 puts it behind the text.
    input.addChild(std::make_unique<Panel>(kControlSize), -1).setBackground(engine::kBlack, kButtonOpacity);
    return input;
}

// A heading, and under it a field whose number the button beside it applies.
struct Option {
    const char* name;
    const char* heading;
    // The height of the field and its button; the heading stands 110 higher, so 330 puts it at
    // 440.
    float y;
    int preset;
    // A plain function pointer, so an option can carry no state of its own.
    void (*apply)(double);
};

void addOption(Node& panel, const Option& option) {
    const std::string name = option.name;
    addText(panel, {"Text_" + name, {kOptionsSize.width / 2, option.y + kHeadingRise}})
        .setText(option.heading);
    auto& input = addInput(panel, {"Input_" + name, {kInputLeft, option.y}, kLeftMiddle});
    input.setText(std::to_string(option.preset));
    // The handler may refer to the field because both belong to the same panel. The function is
    // copied, since the option itself is a temporary that is gone by the time of the tap.
    addButton(panel, {"Button_" + name, {kConfirmLeft, option.y}, kLeftMiddle}, kControlSize, "OK",
              [&input, apply = option.apply] {
                  // Text that is no number is ignored without a message.
                  if (const auto number = readNumber(input.text())) apply(*number);
              });
}

}  // namespace

DebugWnd::DebugWnd() {
    setName("DebugWnd");
    addButton(*this, {"Button_Options", {0, 400}, engine::kLowerLeft}, kToggleSize, ">>",
              [this] { toggleOptions(); });
    addButton(*this, {"Button_Info", {0, 40}, engine::kLowerLeft}, kToggleSize, ">>",
              [this] { toggleInfo(); });
    // The refresh comes before the delay, so each round starts with it. The action runs from the
    // start, even though the info strip is built later; until then refreshInfo returns at once.
    runAction(act::forever(act::sequence(act::call([this] { refreshInfo(); }), act::delay(kRefreshTime))));
}

// A new panel is built hidden, so the flip that follows shows it on the first tap too.
void DebugWnd::toggleOptions() {
    if (options_ == nullptr) buildOptions();
    options_->setVisible(!options_->isVisible());
}

void DebugWnd::toggleInfo() {
    if (info_ == nullptr) buildInfo();
    info_->setVisible(!info_->isVisible());
    // Fills the labels at once, which would otherwise stay empty or stale for up to a second.
    refreshInfo();
}

void DebugWnd::buildOptions() {
    const Vec2 at{screenCenter().x, kOptionsHeightShare * screenSize().height};
    options_ = &addPanel(*this, {"Panel_Options", at}, kOptionsSize);
    options_->setVisible(false);
    addButton(*options_, {"Button_Close", {kOptionsSize.width, kOptionsSize.height}}, kCloseSize, "X",
              [this] { options_->setVisible(false); })
        .setScale(2);
    // The level offered is the one at the time of building; the field is not brought up to date
    // later.
    addOption(*options_, {"Level", "Jump To Level", 330, Global.role->getLevel(), jumpToLevel});
    addOption(*options_, {"Coins", "Change Coins", 60, 100, changeCoins});
}

void DebugWnd::buildInfo() {
    // Anchored at the middle of its lower edge, so it spans the screen's width along the bottom.
    info_ = &addPanel(*this, {"Panel_Info", {screenCenter().x, 0}, {0.5F, 0}},
                      {screenSize().width, kInfoHeight}, kButtonOpacity);
    info_->setVisible(false);
    SimpleClicked(*info_, [this] { info_->setVisible(false); });
    addText(*info_, {"Text_Recharge", {20, 55}, kLeftMiddle}, kInfoFontSize);
    addText(*info_, {"Text_Class", {screenCenter().x, 55}, kLeftMiddle}, kInfoFontSize);
    addText(*info_, {"Text_Dictionary", {20, 25}, kLeftMiddle}, kInfoFontSize);
}

void DebugWnd::refreshInfo() {
    if (info_ == nullptr || !info_->isVisible()) return;
    // The store counts cents: 1234 shows as 12.34, and 1250 as 12.5, without padding.
    const double dollars = static_cast<double>(get_int(ChargeManager::kTotalCentsKey)) / 100;
    need<Label>(*info_, "Text_Recharge").setText(fmt::format("Recharge:{}", dollars));
    need<Label>(*info_, "Text_Class").setText("Class:" + UserStrategy::getCurLevelData().class_name);
    need<Label>(*info_, "Text_Dictionary")
        .setText(fmt::format("Dictionary:{}", get_int(level_key::kAnswerIndex, 1)));
}

}  // namespace app
