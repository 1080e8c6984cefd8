// The loading screen. It starts the services, shows the dictionary's progress, and leads on to the game scene
// once the dictionary and the update step are both done.
#pragma once

#include "app/base/BaseWnd.h"

namespace app {

class EnterGameWnd : public BaseWnd {
public:
    static constexpr const char* kBackdrop = "login/login_bg";
    static constexpr const char* kSheet = "login/loading";

    EnterGameWnd();

    void onDictionaryFinish(bool finished, int progress);
    void onHotUpdateFinish();
    // Should the update take more than a moment, shows a button that calls `skip`.
    void offerSkip(std::function<void()> skip);
    void withdrawSkip();

    // The bar and its label belong to the dictionary; what the update step reports goes to the log.
    void setLoadingPercent(int percent) const;
    void setText(std::string_view text) const;
    void setLoadingBarVisible(bool state) const;
    void getLoadingBarVisibleState() const {}
    void loadLoginEnd() {}
    void loginAnim() {}
    void loadingAnim() {}

    // Another way on: loads the backdrop, then enters the game scene.
    void loadingAddSpriteFrames();
    void loadCallBack();

private:
    void warmUp() const;

    void loadingFinish();

    double startTime;
    LoadingBar* loadingBar = nullptr;
    Label* Text_progress = nullptr;
    Ref<Node> skipOffer_;
    int shownPercent_ = -1;
    bool isHot = false;
    bool isDict = false;
};

}  // namespace app
