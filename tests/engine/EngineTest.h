// The engine on an empty package of its own, with an offscreen window of one pixel to a unit. A fault that
// the test has not taken fails it.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    explicit EngineTest(platform::PixelSize windowSize = {768, 1364}, bool offscreen = true)
        : window({.offscreen = offscreen, .size = windowSize}) {
        system.files().addSearchPath("res");
        director.replaceScene(std::make_unique<engine::Scene>());
        step();
    }
    void TearDown() override { EXPECT_THAT(log.faults, testing::IsEmpty()); }

    engine::Scene& scene() { return *director.runningScene(); }

    // Writes a file under the package's res/.
    void writeAsset(const std::string& path, std::string_view bytes) { package.write("res/" + path, bytes); }
    std::vector<std::string> takeFaults() { return std::exchange(log.faults, {}); }

    // In the built package, since the test's own has none.
    void findGameFont() {
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        system.files().addSearchPath(programs.parent_path() / "share/quembry/res",
                                     platform::Files::Place::Back);
    }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            director.step(kFrame);
            director.freeRemovedNodes();
        }
    }
    void wait(double seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }

    // One phase of a touch, and the frame after it.
    void touch(engine::Touch::Phase phase, engine::Vec2 at) {
        director.touch(phase, at);
        step();
    }
    void tap(engine::Vec2 at) {
        touch(engine::Touch::Phase::Began, at);
        touch(engine::Touch::Phase::Ended, at);
    }

    LogCapture log;
    TempFolder package;
    TempFolder data;
    platform::System system{systemOptions()};
    platform::Window window;
    engine::Director director{window};

private:
    platform::SystemOptions systemOptions() const {
        platform::Files::createFolder(package.path() + "res");
        return {.packagePath = package.path(),
                .writablePath = data.path(),
                .startTime = 0,
                .audio = platform::Audio::Output::Silent};
    }
};
