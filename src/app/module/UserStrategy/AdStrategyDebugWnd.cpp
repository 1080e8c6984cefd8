/*
 * Finds or builds a text overlay on the current scene and fills its labels. GetUserDebug looks it
 * up by node name, so each scene gets its own, and UserStrategy::debugShow gathers the texts and
 * hands them to onFrefsh.
 */
#include "app/module/UserStrategy/AdStrategyDebugWnd.h"

#include "app/Global.h"
#include "app/manager/SceneManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/utils/UiHelpers.h"
#include "engine/widget/LayoutLoader.h"

namespace app {
namespace {

constexpr const char* kName = "_AdStrategyDebugWnd";
constexpr std::array kLabels{"Text_buyed", "Text_buyRecomond", "Text_userClassId", "Text_levelStart",
                             "Text_firstLogin"};
constexpr float kScale = 0.5F;
constexpr int kAboveEveryLayer = 1000;
constexpr double kFirstRefresh = 2;

}  // namespace

AdStrategyDebugWnd::AdStrategyDebugWnd() {
    setName(kName);
    addChild(engine::loadLayout("ui/shop/userClass")).setScale(kScale);
}

void AdStrategyDebugWnd::onFrefsh(const Texts& texts) {
    // Text and label are paired by index alone, so kLabels must keep the order in which debugShow
    // lists its values.
    for (std::size_t i = 0; i < texts.size(); ++i) need<Label>(*this, kLabels.at(i)).setText(texts[i]);
    setVisible(Global.DEBUG && Global.SHOW_USERSTRATEGY_DEBUG);
}

void AdStrategyDebugWnd::onEnter() {
    after(kFirstRefresh, UserStrategy::debugShow);
}

AdStrategyDebugWnd& GetUserDebug() {
    Node& scene = *Global.sceneMgr->p_curScene;
    auto* overlay = dynamic_cast<AdStrategyDebugWnd*>(scene.childByName(kName));
    // Null means no child of that name, or one of another type; either way a new overlay is added.
    if (overlay == nullptr)
        overlay = &scene.addChild(std::make_unique<AdStrategyDebugWnd>(), kAboveEveryLayer);
    overlay->setVisible(Global.SHOW_USERSTRATEGY_DEBUG);
    return *overlay;
}

}  // namespace app
