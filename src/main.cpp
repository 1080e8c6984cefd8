#include <cstdio>

#include "app/MainLoop.h"

int main(int argc, char** argv) {
    try {
        const auto options = app::parseOptions(argc, argv, app::Mode::ByHand);
        if (!options) return 0;
        app::Game game(*options, app::Mode::ByHand);
        game.start();
        app::MainLoop(game).run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quembry: %s\n", error.what());
        return 1;
    }
}
