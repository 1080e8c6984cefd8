// The fixture of the tests that play the whole game. All that they leave to chance comes from one seed: the
// screen's shape, the time of the first start, and the player's choices. docs/testing.md has the long forms.
#pragma once

#include <array>
#include <cstdlib>
#include <iostream>

#include "app/rules/Random.h"
#include "support/game/GameTest.h"

class WholeGameTest : public GameTest {
protected:
    static constexpr std::array kPlatforms{Target::Windows, Target::Android, Target::Ios};

    // Reads a number from the environment, and adds it to the line that replays the run.
    int setting(const char* name, int fallback) {
        const char* text = std::getenv(name);
        const int value = text != nullptr ? std::stoi(text) : fallback;
        replay_ += fmt::format("{}={} ", name, value);
        return value;
    }

    // The cases of one test differ in `variant`, so that they do not all make the same choices.
    void prepare(Target platform, int variant) {
        // Small, because drawing in software costs by the pixel.
        constexpr std::array<platform::PixelSize, 3> kShapes{{{192, 341}, {192, 416}, {192, 256}}};
        constexpr std::int64_t kMostVariants = 1000;
        const int seed = setting("QUEMBRY_SEED", 1);
        random = app::rules::Random(seed * kMostVariants + variant);
        options.platform = platform;
        options.size = kShapes.at(static_cast<std::size_t>(seed + variant) % kShapes.size());
        options.time = kStartTime + random.between(0, 365 * kDay);

        // Printed first, since a sanitizer ends the process without a chance to.
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::cout << "Replay: " << replay_ << "quembry-test-play --gtest_filter=" << test.test_suite_name()
                  << '.' << test.name() << std::endl;
    }

    bool oneIn(int times) { return random.between(1, times) == 1; }

    app::rules::Random random;

private:
    std::string replay_;
};
