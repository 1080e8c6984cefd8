/*
 * Opens the help from the settings window and reads it as a player would on each kind of platform.
 * On Windows it goes to the browser as a page on disk; on Android and iOS it shows in FaqWnd,
 * where the tests follow links and compare the words of the page. The ways out are covered too:
 * the back key, the back and close buttons, and a link that closes the window.
 */
#include <filesystem>

#include "support/game/GameTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Help : public GameTest {
protected:
    void openHelp(Target target) {
        options.platform = target;
        seedPlayer(30);
        boot();
        drive().tap("MainWnd/Button_Setting");
        awaitWindow("SettingWnd");
        drive().tap("SettingWnd/Faq_Btn");
    }

    std::string words() { return textOf("FaqWnd/WebView"); }

    // Scrolls down to it first, as a reader would.
    void follow(const std::string& link) {
        const std::string path = "FaqWnd/" + link;
        // A negative y means that the link is still below the lower edge, as y grows upwards.
        // Dragging up brings it into view, and after 20 drags the tap is tried anyway.
        for (int drag = 0; drag < 20 && drive().node(path).worldBox().y < 0; ++drag) {
            drive().drag({300, 200}, {300, 700}, 1);
            drive().wait(2);
        }
        drive().tap(path);
    }
};

TEST_F(Help, OnTheDesktopItOpensInTheBrowser) {
    openHelp(Target::Windows);
    EXPECT_FALSE(isOpen("FaqWnd"));
    const std::vector<std::string> urls = drive().takeUrls();
    ASSERT_THAT(urls, ElementsAre(EndsWith("res/html/ios/index.html")));
    EXPECT_TRUE(std::filesystem::exists(urls.front()));
}

TEST_F(Help, TheBackKeyGoesThroughThePagesBeforeItCloses) {
    openHelp(Target::Android);
    follow("coins.html");
    EXPECT_THAT(words(),
                AllOf(HasSubstr("Google Play"), Not(HasSubstr("App Store")), Not(HasSubstr("desktop"))));
    follow("wheel.html");
    EXPECT_THAT(words(), HasSubstr("If you miss a day"));

    drive().back();
    EXPECT_THAT(words(), HasSubstr("Google Play"));
    drive().back();
    EXPECT_THAT(words(), HasSubstr("How can we help?"));
    // The third press finds no earlier page, so it closes the help and leaves the settings open.
    drive().back();
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "SettingWnd"));
}

TEST_F(Help, OnIosEveryTopicCanBeReadAndLeftWithoutABackKey) {
    options.size = {1080, 2340};
    openHelp(Target::Ios);
    const std::string index = words();
    for (const std::string topic : {"playing", "items", "challenge", "wheel", "coins", "settings"}) {
        follow(topic + ".html");
        EXPECT_THAT(words(), AllOf(Not(index), Not(HasSubstr("Android")))) << topic;
        drive().tap("FaqWnd/Button_Back");
        EXPECT_EQ(words(), index);
    }

    follow("playing.html");
    // This link closes the whole window even from a page below the index.
    follow("quembry:close");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "SettingWnd"));
}

TEST_F(Help, ABrokenPageDoesNotTrapThePlayer) {
    patch("html/ios/index.html", R"(<a href="quembry:other">Broken</a>)");
    openHelp(Target::Ios);
    follow("quembry:other");
    EXPECT_EQ(words(), "Broken");
    drive().tap("FaqWnd/Button_Close");
    EXPECT_FALSE(isOpen("FaqWnd"));
}

}  // namespace
