/*
 * Drives the game through its screens so that they read and act on the values they were started
 * with. visit() first brings the game to the lobby, clear of pop-ups, and then takes at most one
 * of four tours. Windows that may or may not come are handled by tapping and closing only what is
 * shown, while await() turns a wait that runs out into a DriverError.
 */
#include "fuzz/Visits.h"

#include <chrono>
#include <thread>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/UIManager.h"
#include "app/rules/ChallengeStage.h"
#include "app/ui/ChallengeKeys.h"
#include "app/utils/userdata_util.h"
#include "driver/Player.h"

namespace fuzz {
namespace {

using app::Global;
using driver::DriverError;

constexpr double kPatience = 15;
// Longer than a window takes to open, and than an item's flight.
constexpr double kPause = 0.6;
constexpr double kItemTime = 1.2;
constexpr auto kServerPatience = std::chrono::seconds(60);

class Visitor {
public:
    explicit Visitor(driver::Driver& game) : game_(game), player_(game) {}

    void reachLobby() {
        if (Global.hotUpdate) sitThroughUpdate();
        await("MainWnd");
        game_.wait(1);
        seeOffPrize();
        // The lobby takes no taps until it has looked for its next pop-up.
        game_.wait(kPause);
        // The wheel is optional: without it the lobby has been reached.
        if (!shows("DailyLuckyWheelWnd")) return;
        game_.wait(kPause);
        if (tapIfShown("DailyLuckyWheelWnd/spin_btn")) await("PrizeWnd");
        seeOffPrize();
        close("DailyLuckyWheelWnd", "close_Btn");
        game_.wait(kPause);
    }

    void playLevel() {
        if (!Global.role->canOpenGame()) return;
        // Read before play, so that the check at the end can demand exactly one step: from level 7
        // only 8 will do, and neither 7 nor 9.
        const int level = player_.level();
        if (app::userdata_util::get_bool(app::profile_key::kShowStartTutorial)) await("MainWnd/StartHand");
        game_.tap("MainWnd/Button_Level");
        game_.wait(kPause);
        if (shows("TutorialWnd")) {
            player_.followLesson();
        } else {
            player_.clearTheWay();
            useItems("GameWnd");
            // A wrong guess comes before the right one, so that the windows of a failed game are
            // passed through whenever this guess was the last.
            guessWrong(player_.answer());
            player_.clearTheWay();
            player_.solve();
        }
        game_.wait(kPause);
        // Both ways out of the panel, by the video or by closing it, must end with the panel gone.
        if (!tapIfShown("SuccessPanel/Button_watch")) player_.closeSuccessPanel();
        await("SuccessPanel", false);
        if (!shows("TutorialWnd")) player_.clearTheWay();
        if (player_.level() != level + 1) throw DriverError("the win did not lead to the next level");
    }

    void playChallenge() {
        using namespace app::userdata_util;
        Global.uiMgr->switchTo("ChallengeWnd");
        game_.wait(kItemTime);
        if (Global.uiMgr->haveMsg()) return;
        useItems("ChallengeWnd");
        const auto stage = app::rules::ChallengeStageInfo::parse(get_str(app::challenge_key::kInfo));
        if (!stage) throw DriverError("no stage has begun");
        // Rows count from 1, so row 1 is words[0]. A row outside the stage makes at() throw.
        guessWrong(stage->words.at(get_int(app::challenge_key::kRow, 1) - 1));
        game_.tap("ChallengeWnd/Button_Record");
        game_.wait(kPause);
        close("ChallengeRecordWnd", "Button_Close");
        // The stage is solved only with more guesses than words: for 5 words a stored 5 is too
        // few, and 6 is enough.
        if (get_int(app::challenge_key::kGuess) > std::ssize(stage->words)) player_.solveStage();
    }

    void shop() {
        for (const char* pack : {"ShopWnd/Item_1/Button_buy", "ShopWnd/Item_2/Button_buy"}) {
            open("ShopWnd");
            tapIfShown(pack);
            seeOffPrize();
        }
        close("ShopWnd", "Button_close");
        open("SuperSaleWnd");
        tapIfShown("SuperSaleWnd/Button_buy");
    }

    void openWindows() {
        open("SettingWnd");
        tapIfShown("SettingWnd/FbConnect_Btn");
        seeOffPrize();
        open("DailyBonusWnd");
        tapIfShown("DailyBonusWnd/Collect_Btn");
        seeOffPrize();
        for (const char* window : {"ChallengeRecordWnd", "ChallengeStartWnd", "ChallengeWormWnd"})
            open(window);
        game_.wait(2);
    }

private:
    bool shows(const std::string& path) const { return game_.find(path) != nullptr; }

    // Waits for the path to appear or, with shown false, to go away. In the second case a path
    // that was never there is no failure.
    void await(const std::string& path, bool shown = true) {
        if (!game_.waitUntil([&] { return shows(path) == shown; }, kPatience)) {
            throw DriverError(path + (shown ? " did not come" : " did not go"));
        }
    }

    bool tapIfShown(const std::string& path) {
        if (!shows(path)) return false;
        game_.tap(path);
        game_.wait(kPause);
        return true;
    }

    void open(const std::string& window) {
        game_.open(window);
        game_.wait(kPause);
    }

    // Does nothing when the window is absent, so callers can close whatever might have come up.
    // When the window is there but its button is not, the tap is skipped, yet the window must
    // still go within kPatience.
    void close(const std::string& window, const std::string& button) {
        if (!shows(window)) return;
        // Lets a window that has only just come finish opening before it is tapped.
        game_.wait(kPause);
        tapIfShown(window + "/" + button);
        await(window, false);
    }

    void seeOffPrize() { await("PrizeWnd", false); }

    // Declines every dialog. The clock stands still, so that a slow machine changes nothing.
    void sitThroughUpdate() {
        // Measured on the real clock, because game time cannot bound this wait.
        const auto end = std::chrono::steady_clock::now() + kServerPatience;
        while (!shows("MainWnd")) {
            if (std::chrono::steady_clock::now() > end) throw DriverError("the update never ends");
            tapIfShown("ChoiceDialog/Button_no");
            // The dialog of a new package stays after that.
            if (!game_.takeUrls().empty()) tapIfShown("ChoiceDialog/Button_yes");
            // Frames are run directly, and the short sleep keeps the loop from spinning while it
            // waits.
            game_.game().frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // Without coins for it an item leads to the shop, and from there to the offer of a video.
    void useItems(const std::string& screen) {
        for (const char* item : {"/Button_Hint", "/Button_Brush", "/Button_Ad"}) {
            // This pause adds to the one in tapIfShown(): 0.6 + 0.6 = 1.2 seconds, the time of an
            // item's flight.
            if (tapIfShown(screen + item)) game_.wait(kPause);
            close("ShopWnd", "Button_close");
            tapIfShown("InspiringADBonusWnd/Button_ok");
            seeOffPrize();
            close("InspiringADBonusWnd", "Button_close");
        }
    }

    // When that was the last guess, the revive is declined and the player tries again.
    void guessWrong(const std::string& answer) {
        player_.guess(player_.wrongWord({}, answer));
        game_.wait(kItemTime);
        // The order follows the windows as they come: the revive, the offer of a video, then the
        // failure. After a guess that was not the last, none of them is shown and all three calls
        // return at once.
        close("GameReviveWnd", "Button_Close");
        close("InspiringADBonusWnd", "Button_close");
        close("GameFailedWnd", "Button_Retry");
    }

    driver::Driver& game_;
    driver::Player player_;
};

}  // namespace

void visit(driver::Driver& game, const std::string& place) {
    Visitor visitor(game);
    visitor.reachLobby();
    if (place == "level") visitor.playLevel();
    if (place == "challenge") visitor.playChallenge();
    if (place == "shop") visitor.shop();
    if (place == "windows") visitor.openWindows();
}

}  // namespace fuzz
