/*
 * Drives a TcpClient through connecting, framing, loss, reconnection, heartbeats and message locks
 * against a peer that each test works by hand. The fixture plays both partners of the client: as
 * its codec it turns frame bodies into messages and runs the registered handlers, and as its host
 * it notes overlays and callbacks as lines in events. The tests compare that list, order included,
 * and what the peer has heard. Leaps move the game's clock while the bytes travel in real time, so
 * the waiting helpers have to serve both.
 */
#include <fmt/core.h>

#include "app/GameStart.h"
#include "app/network/TcpClient.h"
#include "app/network/TextProtocol.h"
#include "support/Archives.h"
#include "support/Eventually.h"
#include "support/TcpPeer.h"
#include "support/game/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kPoll = 0.101;
// Slightly more than five seconds, so that one leap of it brings the next heartbeat.
constexpr double kBeat = 5.001;

std::string frame(const std::string& message) {
    return app::encodeFrame(message).value();
}

// Builds a compressed frame by framing the deflated text and then setting the first byte after the
// head to 1. That byte is overwritten, not inserted, so the length given in the head stays right.
std::string packedFrame(const std::string& message) {
    std::string packed = frame(deflated(message));
    packed[app::PACKET_HEAD_LENGTH] = 1;
    return packed;
}

class TcpSession : public OnlineTest, app::TcpCodec, app::TcpHost {
protected:
    void SetUp() override {
        drive().start();
        // The codec and host bases are inherited privately, so the casts have to be made here,
        // inside the class; emplace could not convert the fixture by itself.
        client.emplace(static_cast<TcpCodec&>(*this), static_cast<TcpHost&>(*this));
        client->setAuthKey("open-sesame");
        // The last argument names the message that "news" answers: when news arrives, the lock on
        // "ask" is lifted.
        client->regist("news",
                       [this](const app::ServerMsg& news) { note(fmt::format("news {}", news.number("n"))); },
                       {"ask"});
        client->startConnect(TcpPeer::kHost, peer.port());
    }

    // The pauses grow, so that on a busy machine the game's clock does not run away from the network.
    bool pollUntil(const std::function<bool()>& condition) {
        // Each round leaps before it looks, so game time moves on even if the condition already
        // holds. All 14 rounds together leap 1.414 seconds, too little to reach a five-second
        // beat, but sleep 1 + 2 + 4 + ... + 8192 ms, about 16 seconds.
        for (int poll = 0; poll < 14; ++poll) {
            leap(kPoll);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1 << poll));
        }
        return false;
    }
    bool await(const std::string& event) {
        // An event noted earlier counts too, so a test that waits for the same text again must
        // clear the list first.
        return pollUntil([&] { return std::ranges::count(events, event) > 0; });
    }
    bool awaitSent(const std::string& text) {
        return eventually([&] { return peer.heard().find(text) != std::string::npos; });
    }
    // Accepts the client's connection and sends a first frame, since the client counts itself as
    // connected only once the server has spoken. No handler here is registered for "hello"; in the
    // first test a news frame does the same job.
    void greet(const std::string& thenHappens) {
        ASSERT_TRUE(pollUntil([&] { return peer.accept(); }));
        peer.say(frame("hello"));
        ASSERT_TRUE(await(thenHappens));
    }
    void logIn() {
        greet("login");
        events.clear();
    }

    TcpPeer peer;
    std::optional<app::TcpClient> client;
    std::vector<std::string> events;

private:
    void note(std::string event) { events.push_back(std::move(event)); }
    static std::string overlay(Overlay kind, const std::string& name) {
        return kind == Overlay::MSG ? name : kind == Overlay::CONNECT_SERVER ? "connect" : "reconnect";
    }

    void deal(const std::string& bytes) override {
        const app::ServerMsg message = readMessage(bytes);
        // The hook hears of a message before its handler does, and also of messages without a
        // handler. It has to be set before the first message, because calling an empty
        // std::function throws.
        hook_(message.msgname);
        if (handlers_.contains(message.msgname)) handlers_[message.msgname](message);
    }
    // A second registration under the same name replaces the first.
    void regist(const std::string& name, app::MsgHandler handler) override { handlers_[name] = handler; }
    void setMessageHook(std::function<void(const std::string&)> hook) override { hook_ = hook; }
    Packet encodeHeartBeat(std::int64_t) override { return {"beat", "heart_beat_c2s"}; }
    void sendUserExit(app::TcpClient& session) override { session.send("goodbye", "user_exit_c2s"); }
    void sendReconnect(app::TcpClient& session, std::int64_t id, const std::string& key) override {
        // Sent with a lock, which is why a reconnection also shows and hides an overlay named
        // user_reconnect_c2s.
        session.send(fmt::format("back {} {}", id, key), "user_reconnect_c2s", true);
    }

    void showLoading(Overlay kind, const std::string& name) override { note("show " + overlay(kind, name)); }
    void hideLoading(Overlay kind, const std::string& name) override { note("hide " + overlay(kind, name)); }
    void showServerKick(std::int64_t number) override { note(fmt::format("kicked {}", number)); }
    std::int64_t playerId() const override { return 77; }
    void startAuthLogin() override { note("login"); }
    void onNetWorkReConnect() override { note("reconnected"); }
    void pauseWorld() override { note("pause"); }
    void resumeWorld() override { note("resume"); }
    void onQueryTimeRecv(std::int64_t echoed, std::int64_t server, std::int64_t) override {
        note(fmt::format("time {} {}", echoed, server));
    }

    std::map<std::string, app::MsgHandler> handlers_;
    std::function<void(const std::string&)> hook_;
};

TEST_F(TcpSession, SurvivesSplitAndCompressedFramesALossAndAReconnection) {
    ASSERT_TRUE(pollUntil([&] { return peer.accept(); }));
    client->send("too early", "early");
    const std::string packed = packedFrame("news n=2");
    peer.say(frame("news n=1") + packed.substr(0, 5));
    ASSERT_TRUE(await("news 1"));
    peer.say(packed.substr(5));
    ASSERT_TRUE(await("news 2"));
    // Emptying the list here lets the check after the reconnection start from nothing.
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("show connect", "hide connect", "login", "news 1", "news 2"));

    client->send(std::string(70'000, 'x'), "too long");
    client->send("move", "move");
    ASSERT_TRUE(awaitSent("move"));
    // Equality, not a search, proves that neither the message sent before the login nor the one of
    // 70,000 characters went out.
    EXPECT_EQ(peer.heard(), frame("move"));

    // Half a frame of the old connection must not garble the new one.
    peer.say(frame("news n=3") + packed.substr(0, 5));
    peer.hangUp();
    ASSERT_TRUE(await("pause"));
    greet("resume");
    ASSERT_TRUE(awaitSent("back 77 open-sesame"));
    peer.say(frame("user_reconnect_s2c"));
    ASSERT_TRUE(await("reconnected"));
    EXPECT_THAT(events, ElementsAre("news 3", "show reconnect", "pause", "hide reconnect", "resume",
                                    "show user_reconnect_c2s", "hide user_reconnect_c2s", "reconnected"));

    client->close();
    EXPECT_TRUE(awaitSent("goodbye"));
    // The key was set on the client and sent in the reconnect message, yet must not show up in the
    // log.
    EXPECT_EQ(timesLogged("open-sesame"), 0);
}

TEST_F(TcpSession, AFloodIsSpreadOverSeveralFramesAndAHangUpLosesNoneOfIt) {
    logIn();
    std::string flood;
    for (const std::string message : {"news n=1", "news n=2", "news n=3"}) {
        // Spaces fill each message up to the longest body that may be inflated, so one message is
        // as much as a single game frame takes on.
        flood += packedFrame(message + std::string(app::kLongestInflatedBody - message.size(), ' '));
    }
    peer.say(flood);
    peer.hangUp();
    ASSERT_TRUE(await("news 1"));
    EXPECT_THAT(events, ElementsAre("news 1"));
    // The peer has already hung up, but the two messages still waiting are dealt before the loss
    // is announced.
    ASSERT_TRUE(await("pause"));
    EXPECT_THAT(events, ElementsAre("news 1", "news 2", "news 3", "show reconnect", "pause"));
}

TEST_F(TcpSession, NoMessageIsHandedOnAfterOneThatRestartsTheGame) {
    logIn();
    client->regist("restart", [](const app::ServerMsg&) { app::GameStart::restart(); });
    peer.say(frame("restart") + frame("news n=1"));
    // The first start was logged in SetUp, so the second line proves the restart. The extra leap
    // then gives the news from the same batch a chance to turn up wrongly.
    ASSERT_TRUE(pollUntil([&] { return timesLogged("Quembry starts up") == 2; }));
    leap(kBeat);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(TcpSession, ASilentServerIsTriedAgainEveryFiveSeconds) {
    ASSERT_TRUE(pollUntil([&] { return peer.accept(); }));
    // Waiting for the connection took at most 1.414 seconds, so 3.101 more make 4.515, still short
    // of five. The two seconds after that go past it, and greet finds a new connection.
    leap(3);
    leap(kPoll);
    EXPECT_FALSE(peer.accept());
    leap(2);
    EXPECT_THAT(events, ElementsAre("show connect"));
    greet("login");
}

TEST_F(TcpSession, ALinkWhoseHeartbeatsGoUnansweredIsGivenUp) {
    logIn();
    leap(kBeat);
    ASSERT_TRUE(awaitSent("beat"));
    peer.say(frame("heart_beat_s2c time=5 stime=9"));
    ASSERT_TRUE(await("time 5 9"));
    events.clear();

    // As many unanswered beats as the constant allows pass without a word; the one after them ends
    // the link.
    for (int beat = 0; beat < app::TcpClient::HEART_BEAT_OFF_COUNT; ++beat) leap(kBeat);
    EXPECT_THAT(events, IsEmpty());
    leap(kBeat);
    EXPECT_THAT(events, ElementsAre("show reconnect", "pause"));
}

TEST_F(TcpSession, ALockedMessageIsNotSentTwiceUntilItsAnswerOrItsTime) {
    logIn();
    client->send("first", "ask", true);
    client->send("second", "ask", true);
    peer.say(frame("news n=1"));
    ASSERT_TRUE(await("news 1"));
    client->send("third", "ask", true);
    // A lock time of 0 does not run out: after 4.1 seconds the overlay of "ask" is hidden and that
    // of "wait" is still there.
    client->send("patient", "wait", true, 0);
    leap(4.1);
    EXPECT_THAT(events, ElementsAre("show ask", "hide ask", "news 1", "show ask", "show wait", "hide ask"));
    // "patient" was sent last, so once it has arrived the peer has everything before it, and the
    // missing "second" was really held back.
    ASSERT_TRUE(awaitSent("patient"));
    EXPECT_THAT(peer.heard(), testing::StartsWith(frame("first") + frame("third")));
}

TEST_F(TcpSession, MessagesWaitWhileDisabledAndAHandlerMayCloseTheSession) {
    logIn();
    // Replaces the client's own handler but calls it first, so the kick is still shown before the
    // session closes in the middle of dealing.
    client->regist("user_exit_s2c", [this](const app::ServerMsg& message) {
        client->user_exit_s2c(message);
        client->close(false);
    });
    client->setMsgDealEnable(false);
    peer.say(frame("news n=1") + frame("user_exit_s2c errno=4") + frame("news n=2"));
    for (int poll = 0; poll < 3; ++poll) leap(kPoll);
    EXPECT_THAT(events, IsEmpty());

    client->setMsgDealEnable(true);
    ASSERT_TRUE(pollUntil([&] { return client->isClose(); }));
    leap(kBeat);
    EXPECT_THAT(events, ElementsAre("news 1", "kicked 4"));
    // close(false) says no goodbye, unlike the plain close() in the first test, and a closed
    // session sends no heartbeat either.
    EXPECT_EQ(peer.heard(), "");
}

}  // namespace
