// The executable itself, installed away from the checkout and played with the mouse in a real window.
#include <array>

#include <fmt/core.h>
#include <spawn.h>

#include "platform/Files.h"
#include "support/Eventually.h"
#include "support/VirtualDisplay.h"
#include "support/game/GameTest.h"

namespace {

using namespace testing;

class InstalledGame : public GameTest {
protected:
    void SetUp() override {
        // That component is everything. Naming it spares the manifest, which an install with sudo leaves
        // belonging to root.
        const std::string install =
            fmt::format("'{}' --install '{}' --component Unspecified --prefix '{}' >/dev/null", QUEMBRY_CMAKE,
                        QUEMBRY_BUILD_FOLDER, prefix.path());
        ASSERT_EQ(std::system(install.c_str()), 0);
    }

    // Starts it from the root folder, with no sound card, and with all that it says going to `said`.
    pid_t launch(const std::string& arguments) const {
        std::string command =
            fmt::format("cd / && SDL_AUDIODRIVER=none exec '{0}bin/quembry' {1} >'{0}said' 2>&1",
                        prefix.path(), arguments);
        prefix.write("said", "");
        std::string shell = "sh";
        std::string flag = "-c";
        const std::array<char*, 4> words{shell.data(), flag.data(), command.data(), nullptr};
        pid_t game = 0;
        EXPECT_EQ(posix_spawnp(&game, "sh", nullptr, nullptr, words.data(), environ), 0);
        return game;
    }

    std::string said() const { return platform::Files::readFile(prefix.path() + "said").value_or(""); }
    bool hasSaid(const char* text) const { return said().find(text) != std::string::npos; }

    static int exitCodeOf(pid_t game) {
        int status = 0;
        waitpid(game, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder prefix;
};

TEST_F(InstalledGame, ANewPlayerReachesTheTutorialWithTheMouse) {
    boot();
    const engine::Vec2 button = drive().node("MainWnd/Button_Level").worldBox().center();
    kill();

    const VirtualDisplay display;
    const pid_t game = launch(fmt::format("--size 384x682 --data-dir '{}'", folder.path()));
    const std::string click =
        fmt::format("search --name Quembry mousemove --window %1 {} {} click 1",
                    static_cast<int>(button.x / 2), static_cast<int>(682 - button.y / 2));
    // The button answers only once the title has dropped in.
    EXPECT_TRUE(eventually([&] {
        if (hasSaid("open MainWnd")) display.xdotool(click);
        return hasSaid("open TutorialWnd");
    })) << said();

    ::kill(game, SIGTERM);
    EXPECT_EQ(exitCodeOf(game), 0) << said();
    EXPECT_FALSE(hasSaid("ERROR")) << said();
    EXPECT_FALSE(storedBool("ShowStartTutorial"));
    EXPECT_TRUE(platform::Files::readFile(prefix.path() + "share/applications/quembry.desktop"));
}

TEST_F(InstalledGame, AStartThatFailsSaysWhyInOneLine) {
    const ScopedVariable noDisplay("DISPLAY", nullptr);
    const ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable anyDriver("SDL_VIDEODRIVER", nullptr);
    const std::string own = fmt::format("--data-dir '{}saves'", prefix.path());
    // The driver's game holds its own folder meanwhile.
    drive();
    for (const auto& [arguments, advice] : std::vector<std::pair<std::string, const char*>>{
             {"--fly", "--help"},
             {own, "display"},
             {own + " --package /no/such/folder", "--package"},
             {"--data-dir /proc/quembry", "--data-dir"},
             {fmt::format("--data-dir '{}'", folder.path()), "already"}}) {
        EXPECT_EQ(exitCodeOf(launch(arguments)), 1) << arguments;
        EXPECT_THAT(said(), AllOf(HasSubstr(advice), MatchesRegex("[^\n]+\n"))) << arguments;
    }
}

}  // namespace
