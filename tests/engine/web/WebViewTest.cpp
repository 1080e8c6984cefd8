/*
 * Shows small web sites written by the tests and checks what is drawn, which links work and what
 * is kept out. WebSite decides which file an address leads to, and the fixture's show writes a
 * page, puts a WebView for it into the scene and loads it. After that words and placeOf read the
 * page through view, and taps or drags go to the places found that way. Files beyond the site
 * really exist in the tests, so that it is refusal and not absence that keeps them out.
 */
#include "engine/PictureTest.h"
#include "engine/web/WebView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(WebSite, AnAddressNeverLeadsOutOfTheSite) {
    const WebSite site{"res/site/"};
    // Addresses count from the folder of the current page, res/site/en/, and lose their query and
    // fragment. One with a scheme or a leading slash gives no path, and neither does a bare
    // fragment.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"next.html", "res/site/en/next.html"},
        {"./more/next.html?from=index#top", "res/site/en/more/next.html"},
        {"../style.css", "res/site/style.css"},
        {"../../data/secret.json", std::nullopt},
        {"more/../../../site2/page.html", std::nullopt},
        {"..", std::nullopt},
        {"..\\..\\secret", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"//example.com/page.html", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"https://example.com/", std::nullopt},
        {"#top", std::nullopt},
    };
    for (const auto& [address, path] : cases)
        EXPECT_EQ(site.resolve("res/site/en/index.html", address), path) << address;
}

class WebViewTest : public PictureTest {
protected:
    WebViewTest() { findGameFont(); }

    WebView& show(std::string_view html) {
        writeAsset("site/index.html", html);
        // The scene owns the view; the pointer serves the helpers below, which need show to have
        // been called first. Paths given to writeAsset lie under res/, those given to load include
        // it.
        view = &scene().add<WebView>(screenSize(), WebSite{"res/site/"});
        view->load("res/site/index.html");
        return *view;
    }

    std::string words() const {
        NodeFacts facts;
        view->describe(facts);
        return facts.text.value_or("");
    }

    // The link must be on the page, as find returns null for one that is not shown.
    Vec2 placeOf(const std::string& link) const { return view->find(link)->worldBox().center(); }
    // A point of the page, measured as CSS does.
    static Vec2 fromTop(float x, float y) { return {x, screenSize().height - y}; }

    WebView* view = nullptr;
};

TEST_F(WebViewTest, APageShowsItsStyleSheetAndItsPictures) {
    writePicture("site/art/green.png", {200, 200}, [](int, int) { return kGreen; });
    // The sheet imports itself, which must not go round forever. Its green.png is meant relative
    // to the sheet, so it is the one in site/art.
    writeAsset("site/art/style.css", R"css(
        @import url(style.css);
        html { background: #0000ff }
        body { margin: 0 }
        div { height: 100px; background: #ff0000; border-radius: 40px; border-bottom: 10px solid #000000 }
        p { height: 100px; margin: 0; background: url(green.png) no-repeat }
        img { display: block })css");
    show(R"(<link rel="stylesheet" href="art/style.css"><div></div><img src="art/green.png"><p></p>)");

    const Bitmap picture = shot();
    EXPECT_THAT(colorAt(picture, fromTop(300, 50)), IsAbout(kRed));
    // The corner's circle has its centre at (40, 40) and a radius of 40. (4, 4) is about 51 away
    // from that centre, so the page's blue shows there.
    EXPECT_THAT(colorAt(picture, fromTop(4, 4)), IsAbout(kBlue)) << "outside the round corner";
    // The border comes below the height of 100 and fills 100 to 110.
    EXPECT_THAT(colorAt(picture, fromTop(300, 105)), IsAbout(kBlack));
    EXPECT_THAT(colorAt(picture, fromTop(50, 160)), IsAbout(kGreen));
    EXPECT_THAT(colorAt(picture, fromTop(50, 260)), IsAbout(kGreen));
    EXPECT_THAT(colorAt(picture, fromTop(300, 1000)), IsAbout(kBlue));
}

TEST_F(WebViewTest, ALinkInATextLiesOverItsWords) {
    show(
        R"(<div style="padding: 200px 90px">Some words and <a href="a.html" style="background: #ff0000; color: #ff0000">
            a link</a> and <a href="hidden.html" hidden>another</a></div>)");

    const Rect box = view->find("a.html")->worldBox();
    const Bitmap picture = shot();
    // One unit inside two opposite corners: the link's box has to lie exactly where its background
    // is drawn.
    EXPECT_THAT(colorAt(picture, {box.x + 1, box.y + 1}), IsAbout(kRed));
    EXPECT_THAT(colorAt(picture, {box.right() - 1, box.top() - 1}), IsAbout(kRed));
    EXPECT_EQ(view->find("hidden.html"), nullptr);
}

TEST_F(WebViewTest, DraggingOverALinkScrollsAndGoingBackReturnsToThatPlace) {
    writeAsset("site/next.html", "Second");
    show(
        R"(<div style="height: 1000px"></div><a href="next.html">First</a><div style="height: 4000px"></div>)");

    const Vec2 start = placeOf("next.html");
    touch(Touch::Phase::Began, start);
    // Ten moves of 15 push the page up by 150, starting on the link itself.
    for (int i = 1; i <= 10; ++i) touch(Touch::Phase::Moved, start + Vec2{0, 15} * static_cast<float>(i));
    touch(Touch::Phase::Ended, start + Vec2{0, 150});
    wait(3);
    // A touch that turned into a drag must not open the link it began on.
    ASSERT_EQ(words(), "First");
    const Vec2 left = placeOf("next.html");
    // 150 come from the finger, so at least another 50 must come from gliding after it was lifted.
    EXPECT_GT(left.y, start.y + 200) << "it glides on";

    tap(left);
    EXPECT_EQ(words(), "Second");
    view->goBack();
    // Compared exactly: the page returns to the place it was scrolled to, not to its top.
    EXPECT_EQ(placeOf("next.html"), left);
    EXPECT_FALSE(view->canGoBack());
}

TEST_F(WebViewTest, OnlyTheCustomSchemeIsReportedAndNothingOutsideTheSiteIsLoaded) {
    writeAsset("outside.html", "Outside");
    // Were this sheet loaded, the paragraphs would vanish and words would not find the four links.
    // The picture would show in the texture bytes instead.
    writeAsset("outside.css", "p { display: none }");
    writePicture("outside.png", {8, 8}, [](int, int) { return kRed; });
    const std::size_t texturesBefore = assets().textureBytes();
    const std::string links[] = {"../outside.html", fileOf("outside.html"), "https://example.com/",
                                 "game:hello"};
    std::string html = R"(<link rel="stylesheet" href="../outside.css"><img src="../outside.png">)";
    for (const std::string& link : links) html += fmt::format(R"(<p><a href="{}">Link</a></p>)", link);

    std::vector<std::string> reported;
    // The scheme is set after the page has been loaded and still applies to its links.
    show(html).setCustomScheme("game", [&](const std::string& link) { reported.push_back(link); });
    ASSERT_EQ(words(), "Link Link Link Link");
    for (const std::string& link : links) tap(placeOf(link));

    EXPECT_THAT(reported, ElementsAre("game:hello"));
    // No tap has opened another page, so there is nothing to go back to.
    EXPECT_FALSE(view->canGoBack());
    EXPECT_EQ(assets().textureBytes(), texturesBefore);
}

TEST_F(WebViewTest, AMissingPageSaysSoAndCanBeLeftAgain) {
    show(R"(<a href="gone.html">First</a>)");
    tap(placeOf("gone.html"));
    EXPECT_EQ(words(), "This page could not be opened.");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("res/site/gone.html")));

    // The page that failed counts as a step in the history, so a single step back leads to the
    // first one.
    view->goBack();
    EXPECT_EQ(words(), "First");
}

}  // namespace
}  // namespace engine
