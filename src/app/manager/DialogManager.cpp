/*
 * Shows a fading tip in the current scene and opens the update dialogs in the message layer. The
 * tip is looked up by name in the scene, built when it is not there and otherwise reused, since it
 * is hidden and not removed after its fade. The two kinds of dialog share one class and differ in
 * layout and in what their no button does.
 */
#include "app/manager/DialogManager.h"

#include "app/Global.h"
#include "app/define/SharedAssets.h"
#include "app/manager/SceneManager.h"
#include "app/manager/UIManager.h"
#include "app/ui/ChoiceDialog.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

constexpr const char* kTipName = "TipsMsg";
constexpr const char* kTextName = "tipText";
constexpr int kAboveEverything = 999999;
constexpr double kFadeTime = 4;

Node& addTip(Node& scene) {
    Node& tip = scene.addChild(std::make_unique<Node>(), kAboveEverything);
    tip.setName(kTipName);
    tip.setTag(kAboveEverything);
    tip.setPosition({screenCenter().x, 150});
    tip.setScale(0.5F);
    tip.add<Sprite>(SimpleSpriteFrame("commonTips_bg.png", Sheet::Common)).setScale(2.2F);

    const engine::TextStyle style{
        .font = "font/Frutiger CE 65 Bold.ttf", .fontSize = 65, .color = engine::kBlack};
    Label& text = tip.addChild(std::make_unique<Label>("", style), 1);
    text.setName(kTextName);
    text.setSize({1300, 300});
    text.setY(-5);
    return tip;
}

}  // namespace

void DialogManager::createTipsMsg(const std::string& msg) {
    Node& scene = *Global.sceneMgr->p_curScene;
    Node* existing = scene.childByName(kTipName);
    Node& tip = existing != nullptr ? *existing : addTip(scene);

    need<Label>(tip, kTextName).setText(msg);
    tip.setVisible(true);
    tip.setOpacity(255);
    // A fade left from the message before would otherwise go on and hide the new one too early.
    tip.stopAllActions();
    tip.runAction(act::sequence(act::fadeOut(kFadeTime), act::hide()));
}

void DialogManager::CreatUpdateVersion(const DialogParams& params) {
    Global.uiMgr->msgLayer().add<ChoiceDialog>("ui/update/version_View", params,
                                               ChoiceDialog::NoButton::LeadsAway);
}

void DialogManager::CreatDialog(const DialogParams& params) {
    // Any type other than kRetryUpdate gets the general layout.
    const char* const layout =
        params.type == DialogParams::kRetryUpdate ? "ui/update/retry_View" : "ui/update/dialog_View";
    Global.uiMgr->msgLayer().add<ChoiceDialog>(layout, params, ChoiceDialog::NoButton::Closes);
}

}  // namespace app
