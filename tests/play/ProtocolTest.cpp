// The driver's line protocol, on which outside scripts rely.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "driver/Protocol.h"
#include "support/game/GameTest.h"

namespace {

using namespace testing;
using nlohmann::json;

class Protocol : public GameTest {
protected:
    // A reply that is not one whole JSON document makes json::parse throw, which fails the test.
    // So refusals have to be valid JSON too.
    json ask(const std::string& line) { return json::parse(driver::answer(drive(), line)); }

    // For commands that have to succeed. Both checks are EXPECTs, so the reply is still returned
    // and the script goes on after a failure. A command that works but leaves a fault behind fails
    // here as well.
    json must(const std::string& line) {
        json reply = ask(line);
        EXPECT_EQ(reply["ok"], true) << line << reply;
        EXPECT_EQ(reply["faults"], json::array()) << line;
        return reply;
    }
};

TEST_F(Protocol, AScriptCanPlayAndLook) {
    options.platform = Target::Android;
    seedPlayer(5);
    must(R"({"do": "set", "key": "coin", "value": 4321})");
    must(R"({"do": "phone", "banner": 80, "video": "none", "broken": ["rateUs"]})");
    must(R"({"do": "start"})");
    must(R"({"do": "wait", "seconds": 3})");
    EXPECT_EQ(must(R"({"do": "get", "key": "coin"})")["value"], 4321);
    // An unknown key is no error: the reply is ok and its value is JSON null.
    EXPECT_EQ(must(R"({"do": "get", "key": "nothing"})")["value"], nullptr);
    EXPECT_EQ(must(R"({"do": "tree", "node": "MainWnd/Text_Coin"})")["tree"]["text"], "4,321");
    EXPECT_THAT(must(R"({"do": "calls"})")["calls"],
                Contains(json::parse(R"({"class": "com/kelvory/lib/KelvoryUtils", "method": "logEventWnd",
                                         "args": ["MainWnd"]})")));

    // The position comes from the tree reply and goes back unchanged as the "at" of a tap, so this
    // also checks that one command's output fits the other's input.
    const json button = must(R"({"do": "tree", "node": "MainWnd/Button_Level"})")["tree"];
    EXPECT_EQ(button["kind"], "Button");
    EXPECT_EQ(button["touchable"], true);
    must(json{{"do", "tap"}, {"at", button["at"]}}.dump());
    EXPECT_EQ(must(R"({"do": "windows"})")["windows"], json{"GameWnd"});
    EXPECT_THAT(must(R"({"do": "sounds"})")["sounds"], Contains("music/Tova_play.mp3"));
    EXPECT_GT(must(R"({"do": "stats"})")["draw_calls"], 0);

    const std::string picture = folder.path() + "shot.png";
    must(json{{"do", "shot"}, {"file", picture}}.dump());
    // file_size throws if the picture was not written, and the lower bound rules out a file that
    // is nearly empty.
    EXPECT_GT(std::filesystem::file_size(picture), 100'000U);
}

TEST_F(Protocol, ABadCommandIsRefusedAndTheRunGoesOn) {
    // The line itself is well formed and is refused just because of the game's state, so it has to
    // come before boot().
    EXPECT_EQ(ask(R"({"do": "wait", "seconds": 1})")["error"], "the game has not been started");
    boot();
    // In order: no JSON, JSON that is no object, an unknown command, a second start, a missing and
    // a negative duration, an absent node, an unknown window, text in the lobby, an unknown store,
    // an array as value, and a path that cannot be written.
    for (const char* line :
         {"not json", "[]", R"({"do": "fly"})", R"({"do": "start"})", R"({"do": "wait"})",
          R"({"do": "wait", "seconds": -1})", R"({"do": "tap", "node": "MainWnd/Nothing"})",
          R"({"do": "open", "window": "NoWnd"})", R"({"do": "text", "text": "a"})",
          R"({"do": "phone", "store": "x"})", R"({"do": "set", "key": "a", "value": [1]})",
          R"({"do": "shot", "file": "/no/such/folder/a.png"})"}) {
        const json reply = ask(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"].is_string()) << line;
    }
    // must() also wants an empty list of faults, so the refusals above may not leave any behind
    // for this reply.
    must(R"({"do": "windows"})");
}

TEST_F(Protocol, AScriptCanLookRightAfterARestart) {
    boot();
    // 1201 seconds is one more than twenty minutes, enough to restart the game. The tree is asked
    // for with no wait in between, so it has to show the new scene at once.
    must(R"({"do": "away", "seconds": 1201})");
    EXPECT_EQ(must(R"({"do": "tree"})")["tree"]["name"], "EnterScene");
}

TEST_F(Protocol, AMissingAssetIsAFaultOfTheNextReply) {
    // A lone brace is broken JSON. The patch has to be in place before the start, and ask() is
    // used below because must() would object to the fault.
    patch("ui/login/login_View.json", "{");
    EXPECT_THAT(ask(R"({"do": "start"})")["faults"].dump(), HasSubstr("login_View"));
}

TEST(CommandLine, AMistakeGetsOneLineThatSaysWhatToDo) {
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases{
        {{"--fly"}, "--help"},
        {{"--time", "5"}, "--help"},
        {{"--platform", "toaster"}, "android"},
        {{"--size", "768"}, "WxH"},
        {{"--set", "NEED_UPDATE"}, "NAME=VALUE"},
        {{"--set", "NEED_UPDATE=yes"}, "true or false"},
        {{"--set", "NO_SUCH=1"}, "no setting named NO_SUCH"}};
    // The words are copied, since each case gets a program name put in front, as in argv. After
    // that words[1] is the first word of the case itself.
    for (auto [words, advice] : cases) {
        words.insert(words.begin(), "quembry");
        try {
            app::parseOptions(static_cast<int>(words.size()), words.data(), app::Mode::ByHand);
            ADD_FAILURE() << words[1];
        } catch (const platform::StartError& error) {
            // Just StartError is caught, so an exception of another type fails the test. The
            // message has to hold the advice and fit on one line.
            EXPECT_THAT(error.what(), AllOf(HasSubstr(advice), Not(HasSubstr("\n"))));
        }
    }
}

}  // namespace
