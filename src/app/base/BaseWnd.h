// The base of every window: a full-screen layer that the window registry opens and closes by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/base/EngineNames.h"
#include "app/define/Sound.h"

namespace app {

class BaseWnd : public Layer {
public:
    // The second step of construction, for a window whose set-up calls operations that its subclasses
    // replace. It runs before the window enters the scene.
    virtual void ctor() {}

    // The handle of the play; none while sounds are off.
    std::optional<int> PlaySound(std::string_view sound = Sound::Click, bool isLoop = false);
    void PlayMusic(std::string_view music, bool isLoop);

    virtual void toDestory();
    // Closes the window through the registry.
    void closeWnd();

    // No tap passes through the window during either effect, and during the hide effect it takes none itself.
    void playOpenEffect();
    void playHideEffect(std::function<void()> callfunc);
    bool isHiding() const { return shield() == Shield::Whole; }

    virtual void onBackKey() {}

    // The name it is registered under.
    std::string _wndName;

protected:
    // Loads a layout and adds it, centred on the screen.
    Node& addLayout(const std::string& path, float scale = 1, int z = 0);
};

// A window that fills the main layer. The prize window lays copies of its coin counter and item buttons over
// it, and tells it so.
class ScreenWnd : public BaseWnd {
public:
    virtual void updateUI() {}
    virtual void onShowPrize() {}
    virtual void onHidePrize() {}
};

}  // namespace app
