#include "app/ui/msgwnd/FaqWnd.h"

#include "app/utils/UiHelpers.h"
#include "engine/web/WebView.h"

namespace app {
namespace {

constexpr const char* kHelpFolder = "res/html/";
constexpr const char* kScheme = "quembry";
constexpr std::string_view kCloseLink = "quembry:close";

}  // namespace

FaqWnd::FaqWnd() {
    const float barHeight = addBar();
    webView_ = &addChild(
        std::make_unique<engine::WebView>(screenSize(), engine::WebSite{kHelpFolder}, barHeight), -1);
    webView_->setName("WebView");
    webView_->setCustomScheme(kScheme, [this](const std::string& link) {
        if (link == kCloseLink) onCloseWnd();
    });
    webView_->load(firstPage(platform::System::get().target()));
}

std::string FaqWnd::firstPage(platform::Target target) {
    return std::string(kHelpFolder) + (target == platform::Target::Ios ? "ios" : "android") + "/index.html";
}

void FaqWnd::onBackKey() {
    if (webView_->canGoBack()) {
        webView_->goBack();
    } else {
        onCloseWnd();
    }
}

float FaqWnd::addBar() {
    const Node& bar = addLayout("ui/main/faq_View");
    need(bar, "Node_Left").setX(-screenCenter().x);
    need(bar, "Node_Right").setX(screenCenter().x);
    Node& band = need(bar, "Panel_Bar");
    band.setSize({screenSize().width, band.size().height});
    Node& edge = need(band, "Panel_Edge");
    edge.setSize({screenSize().width, edge.size().height});
    SimpleClicked(
        need<Widget>(bar, "Button_Back"), [this] { onBackKey(); }, kPressZoom);
    SimpleClicked(
        need<Widget>(bar, "Button_Close"), [this] { onCloseWnd(); }, kPressZoom);
    return band.size().height;
}

}  // namespace app
