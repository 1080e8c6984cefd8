// The help pages, in a web view that fills the screen. A bar over it always offers a way back and a way out,
// since iOS has no back key and a page may fail to load.
#pragma once

#include "app/base/BaseWnd.h"
#include "platform/System.h"

namespace engine {
class WebView;
}

namespace app {

class FaqWnd : public BaseWnd {
public:
    FaqWnd();

    // The package path of the first page.
    static std::string firstPage(platform::Target target);

    void onBackKey() override;
    void onCloseWnd() { closeWnd(); }

private:
    // Returns its height.
    float addBar();

    engine::WebView* webView_ = nullptr;
};

}  // namespace app
