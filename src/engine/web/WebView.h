// Shows the pages of a packaged site: it scrolls, follows links and goes back. Each link is a widget named
// after its address, so it is touched like any button.
#pragma once

#include "engine/web/WebSite.h"
#include "engine/widget/ScrollView.h"

namespace engine {

class WebView : public ScrollView {
public:
    using LinkHandler = std::function<void(const std::string& address)>;

    // Pages begin `topMargin` below the upper edge, to leave room for a bar that lies over the view.
    WebView(Size size, WebSite site, float topMargin = 0);

    // Opens a page of the site by its package path.
    void load(std::string path);
    bool canGoBack() const { return history_.size() > 1; }
    // Returns to the place where the page before was left.
    void goBack();

    // Links of that scheme (without its colon) are handed to `handler`. Those of any other lead nowhere.
    void setCustomScheme(const std::string& scheme, LinkHandler handler);

    // The page's words as its text, and its path as "page".
    void describe(NodeFacts& facts) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;

private:
    struct Visit {
        std::string path;
        // Where the scrolling content stood when the page was left.
        float contentY = 0;
    };

    void showPage();
    void follow(const std::string& address);

    WebSite site_;
    float topMargin_;
    // The page that is shown comes last.
    std::vector<Visit> history_;
    std::string words_;
    std::string customPrefix_;
    LinkHandler onCustomLink_;
};

}  // namespace engine
