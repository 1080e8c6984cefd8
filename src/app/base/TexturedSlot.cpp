/*
 * Records a window's sheets and animations under its name in the UI manager, so that closing can
 * release them together.
 */
#include "app/base/TexturedSlot.h"

#include "app/Global.h"
#include "app/manager/UIManager.h"
#include "engine/render/Assets.h"
#include "platform/Log.h"

namespace app {

void TexturedSlot::close() {
    // The textures go only after the window has been removed; closing an empty slot releases
    // nothing.
    if (slot_.close()) Global.uiMgr->clearTexture(name_);
}

void TexturedSlot::load(const Textures& textures) const {
    for (const std::string& sheet : textures.sheets) Global.uiMgr->pushPlist(name_, sheet);
    for (const std::string& animation : textures.animations) Global.uiMgr->pushSpine(name_, animation);
}

void TexturedSlot::logTextureCache() const {
    platform::log("With {}: {}", name_, Director::get().assets().summary());
}

}  // namespace app
