/*
 * Turns a loaded page into nodes inside the scroll view: one node that paints the marks, with a
 * touchable child for each link. A released link comes back through follow, which hands the
 * address to the custom handler or resolves it and loads the next page. The last entry of the
 * history is the page on show, and showPage rebuilds the content from it, so an entry must exist
 * before that is called.
 */
#include "engine/web/WebView.h"

#include <stdexcept>

#include "engine/render/RoundedBox.h"
#include "engine/render/Text.h"
#include "engine/scene/Director.h"
#include "engine/web/WebPage.h"

namespace engine {
namespace {

constexpr float kPressedShade = 0.14F;
constexpr float kPressedRadius = 24;

// Draws a page downwards from where it stands.
class PageNode : public Node {
public:
    explicit PageNode(std::vector<WebPage::Mark> marks) : marks_(std::move(marks)) {}

protected:
    void draw(Canvas& canvas, const DrawState& state) const override {
        const Rect screen{0, 0, screenSize().width, screenSize().height};
        for (const WebPage::Mark& mark : marks_) {
            // The box is tested in screen coordinates, so marks that are scrolled out of sight
            // cost no drawing.
            if (!state.transform.apply(mark.box).intersects(screen)) continue;
            std::visit([&](const auto& look) { drawMark(canvas, look, mark.box, state); }, mark.look);
        }
    }

private:
    static void drawMark(Canvas& canvas, const WebPage::Fill& fill, const Rect& box, const DrawState& state) {
        fillRoundedBox(canvas, box, fill.radius,
                       {state.transform, state.tint * fill.color, state.alpha * fill.alpha});
    }
    static void drawMark(Canvas& canvas, const WebPage::Word& word, const Rect& box, const DrawState& state) {
        drawText(canvas, word.text, {.fontSize = word.fontSize, .color = word.color}, 0, box, state);
    }
    static void drawMark(Canvas& canvas, const FramePtr& picture, const Rect& box, const DrawState& state) {
        canvas.drawFrame(*picture, box, state);
    }

    std::vector<WebPage::Mark> marks_;
};

// Lies over a link, and darkens it while it is pressed.
class WebLink : public Widget {
public:
    explicit WebLink(const WebPage::Link& link) {
        setName(link.address);
        setPosition({link.box.x, link.box.y});
        Node::setSize(link.box.size());
        setTouchEnabled(true);
    }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override {
        if (!isPressed()) return;
        fillRoundedBox(canvas, localBox(), kPressedRadius,
                       {state.transform, kBlack, state.alpha * kPressedShade});
    }
};

std::string wordsOf(const WebPage& page) {
    std::string words;
    for (const WebPage::Mark& mark : page.marks) {
        if (const auto* word = std::get_if<WebPage::Word>(&mark.look))
            words += (words.empty() ? "" : " ") + word->text;
    }
    return words;
}

}  // namespace

WebView::WebView(Size size, WebSite site, float topMargin)
    : ScrollView(size), site_(std::move(site)), topMargin_(topMargin) {}

void WebView::load(std::string path) {
    // Stored in the entry that is being left, before push_back puts the new page last; goBack
    // reads it from there.
    if (!history_.empty()) history_.back().contentY = inner().position().y;
    history_.push_back({std::move(path)});
    showPage();
}

void WebView::goBack() {
    if (!canGoBack()) return;
    history_.pop_back();
    showPage();
    // Has to follow showPage, which first sizes the content for this page.
    inner().setY(history_.back().contentY);
}

void WebView::setCustomScheme(const std::string& scheme, LinkHandler handler) {
    // The colon is part of the prefix, so the scheme "app" matches "app:buy" but not "apple:buy".
    customPrefix_ = scheme + ":";
    onCustomLink_ = std::move(handler);
}

void WebView::describe(NodeFacts& facts) const {
    facts.text = words_;
    if (!history_.empty()) facts.more.emplace_back("page", history_.back().path);
}

std::unique_ptr<Node> WebView::cloneSelf() const {
    throw std::logic_error("a web view cannot be cloned");
}

void WebView::showPage() {
    WebPage page = WebPage::load(site_, history_.back().path, {size().width, size().height - topMargin_});
    words_ = wordsOf(page);
    setBackground(page.background);
    setInnerSize({size().width, topMargin_ + page.height});

    inner().removeAllChildren();
    Node& content = inner().add<PageNode>(std::move(page.marks));
    // The page is drawn downwards from its origin, which therefore goes near the top of the
    // content: with an inner height of 1000 and a margin of 100 it stands at y 900.
    content.setY(inner().size().height - topMargin_);
    for (const WebPage::Link& link : page.links) {
        content.add<WebLink>(link).setTouchHandler([this](Widget& touched, Touch::Phase phase) {
            if (phase == Touch::Phase::Ended) follow(touched.name());
        });
    }
}

void WebView::follow(const std::string& address) {
    // Custom links are tested first, since resolve gives nothing for an address with a scheme. An
    // address that resolves to nothing is ignored, and so is a link to the page on show, which
    // would otherwise add a second history entry for it.
    if (onCustomLink_ && address.starts_with(customPrefix_)) {
        onCustomLink_(address);
    } else if (auto path = site_.resolve(history_.back().path, address);
               path && *path != history_.back().path) {
        load(std::move(*path));
    }
}

}  // namespace engine
