/*
 * Checks downloads of themes, patches and pictures, from the request to the files left on disk.
 * Most tests use a patch server that answers by itself; those about timing use a TcpPeer and hand
 * out the answer byte by byte. record() gives a download a callback that collects its reports, and
 * the last report tells whether it is done or has failed. Game time is leapt over, so long
 * silences take no real waiting.
 */
#include "app/Global.h"
#include "app/update/DownloadManager.h"
#include "support/TcpPeer.h"
#include "support/game/OnlineTest.h"
#include "support/game/PatchServer.h"

namespace {

using app::DownloadReport;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Download : public OnlineTest {
protected:
    void SetUp() override {
        // The settings have to be complete before start().
        options.settings = server.settings();
        options.settings.emplace_back("NEED_UPDATE=false");
        drive().start();
    }

    app::DownloadCallback record() {
        // Old reports go first, or hasEnded() would see the end of the previous download.
        reports.clear();
        return {[this](const DownloadReport& report, const std::any&) { reports.push_back(report); }};
    }
    bool hasEnded() const {
        return !reports.empty() && (reports.back().isDone() || reports.back().isFailure());
    }
    // False if the download failed as well as if it did not end while being pumped.
    bool succeeds() {
        return pump([this] { return hasEnded(); }) && reports.back().isDone();
    }

    // Asks a server that the test works by hand, and lets it begin its answer.
    void beginAnswer(TcpPeer& peer, const std::string& text) {
        download.requestPic(peer.url(), "me.png", record());
        ASSERT_TRUE(pump([&] { return peer.accept(); }));
        // A blank line ends the request's head, so the peer answers only once the whole request is
        // in.
        ASSERT_TRUE(pump([&] { return peer.heard().ends_with("\r\n\r\n"); }));
        peer.say("HTTP/1.1 200 OK\r\n" + text);
        // The text must hold at least one byte of the body, since the first report is awaited
        // here.
        ASSERT_TRUE(pump([&] { return !reports.empty(); }));
    }
    void trickle(TcpPeer& peer, double secondsLater) {
        leap(secondsLater);
        const std::size_t before = reports.size();
        peer.say("x");
        // A download that failed during the leap has already reported and sends nothing for this
        // byte, so its end must stop the wait as well.
        ASSERT_TRUE(pump([&] { return reports.size() > before || hasEnded(); }));
    }

    PatchServer server;
    app::DownloadPic download;
    std::vector<DownloadReport> reports;
};

struct Catalogue : app::ThemeCatalogue {
    void markDownloaded(const std::string& id) override { events.push_back("marked " + id); }
    void onDownloadNotice(const app::ThemeProgress&, const std::optional<std::string>& id) override {
        // Notices without an id are passed over; only those that name a theme are noted as its
        // end.
        if (id) events.push_back("ended " + *id);
    }
    std::vector<std::string> events;
};

TEST_F(Download, AThemeIsUnpackedIntoItsFolderAndADamagedOneChangesNothing) {
    Catalogue catalogue;
    app::DownloadManager themes(catalogue);
    const auto fetch = [&](const std::string& version) {
        catalogue.events.clear();
        const auto onReport = [&](const DownloadReport& report, const std::any& id) {
            themes.updateThemeDownloadProgress(std::any_cast<std::string>(id), report);
        };
        // The id has to be wrapped as a std::string: any_cast asks for that exact type, and a bare
        // literal would make it throw.
        themes.createDownloadWork("4").requestTheme(version, "castle", {onReport, std::string("4")});
        EXPECT_TRUE(pump([&] { return !catalogue.events.empty(); }));
    };
    server.serve("/themes/castle-3.thm", zipOf({{"tower.png", "tower"}}));
    server.serve("/themes/castle-4.thm", "no archive");

    fetch("3");
    EXPECT_THAT(catalogue.events, ElementsAre("marked 4", "ended 4"));
    EXPECT_TRUE(themes.getThemeDownloadState("4").value().downloaded);
    // Here "4" is the version, while the theme's id is also "4". The broken archive clears the
    // downloaded state but leaves the files and the stored version of 3 as they were.
    fetch("4");
    EXPECT_THAT(catalogue.events, ElementsAre("ended 4"));
    EXPECT_FALSE(themes.getThemeDownloadState("4").value().downloaded);
    EXPECT_THAT(filesIn("deploy/themes"), ElementsAre(Pair("castle/tower.png", "tower")));
    EXPECT_EQ(storedText("theme4-version"), "3");
}

TEST_F(Download, APatchWithoutTheArchiveFlagIsOnlySaved) {
    const std::string archive = zipOf({{"a.txt", "a"}});
    server.publish(1, archive);
    download.requestPatches(false, "1.pch", record());
    EXPECT_TRUE(succeeds());
    EXPECT_THAT(filesIn("deploy/patches"), ElementsAre(Pair("1.pch", archive)));
}

TEST_F(Download, AFileThatCannotBeSavedOrWouldLeaveItsFolderIsAFailure) {
    server.serve("/photo", "photo");
    for (const char* name : {"../escaped", "/escaped", "..", ""}) {
        download.requestPic(server.url() + "/photo", name, record());
        EXPECT_FALSE(succeeds()) << name;
    }
    // None of these names reached the server, so they are refused before any request is made. This
    // must be checked before the next download, which does ask the server.
    EXPECT_THAT(server.paths(), IsEmpty());

    // Writing a file below me.png turns that name into a folder, so the picture cannot be saved
    // there.
    folder.write("userPhoto/me.png/in-the-way", "");
    download.requestPic(server.url() + "/photo", "me.png", record());
    EXPECT_FALSE(succeeds());
}

TEST_F(Download, ASlowLineGetsThroughWithProgressBelowAHundred) {
    TcpPeer peer;
    beginAnswer(peer, "Content-Length: 4\r\n\r\nx");
    // The three pauses make 27 seconds, more than the silence that fails a download below, but
    // each byte starts the count afresh. One byte of four gives the 25 in the first report.
    for (int byte = 0; byte < 3; ++byte) trickle(peer, 9);
    EXPECT_TRUE(succeeds());
    EXPECT_THAT(reports, ElementsAre(testing::Field(&DownloadReport::arg, 25), testing::_, testing::_,
                                     testing::Field(&DownloadReport::arg, 100)));
    EXPECT_THAT(filesIn("userPhoto"), ElementsAre(Pair("me.png", "xxxx")));
}

TEST_F(Download, ALineThatFallsSilentOrTricklesPastTheWatchFails) {
    TcpPeer peer;
    beginAnswer(peer, "\r\nx");
    // Without a Content-Length there is nothing to measure against, so the progress stays at 0.
    EXPECT_EQ(reports.back().arg, 0);
    leap(10.5);
    EXPECT_TRUE(reports.back().isFailure());

    beginAnswer(peer, "\r\nx");
    download.StartTimer();
    // Bytes about a second apart never leave the line silent for long, so only the watch can end
    // this download. It survives 30 such steps and fails on the next leap, and no partial file
    // remains.
    for (int second = 0; second < 30; ++second) trickle(peer, 1.001);
    EXPECT_FALSE(hasEnded());
    leap(1.001);
    EXPECT_TRUE(reports.back().isFailure());
    EXPECT_THAT(filesIn("userPhoto"), IsEmpty());
}

}  // namespace
