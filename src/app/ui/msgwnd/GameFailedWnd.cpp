#include "app/ui/msgwnd/GameFailedWnd.h"

#include "app/Global.h"
#include "app/define/WndName.h"

namespace app {
namespace {

void replaceAll(Label& label, std::string_view word, std::string_view with) {
    std::string text = label.text();
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size())) {
        text.replace(at, word.size(), with);
    }
    label.setText(std::move(text));
}

}  // namespace

GameFailedWnd::GameFailedWnd(const Params& params) : LevelPopupWnd("ui/game/GameFailed", params.screen) {
    const auto retry = [this] {
        onCloseWnd();
        if (screen()) screen()->resetLevel();
    };
    SimpleClicked(need<Widget>(*this, "Button_Retry"), retry, kPressZoom);

    auto& leave = need<Widget>(*this, "Button_Close");
    leave.setVisible(params.isChallenge);
    if (params.isChallenge) {
        SimpleClicked(leave, [] { Global.uiMgr->switchTo(WND_NAME::MAIN_WND); });
        replaceAll(need<Label>(*this, "Fnt_Title"), "LEVEL", "STAGE");
        replaceAll(need<Label>(*this, "Text_Msg"), "level", "stage");
    }
    PlaySound(Sound::ChallengeFailed);
}

}  // namespace app
