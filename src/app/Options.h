// How the game is to run, and the command line that says so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/System.h"
#include "platform/Window.h"

namespace app {

// Played by hand in a window, or driven: no window, no sound, and a clock that moves only when told.
enum class Mode { ByHand, Driven };

struct Options {
    platform::Target platform = platform::Target::Windows;
    // In pixels. Zero: the default.
    platform::PixelSize size;
    // Empty: the default.
    std::string dataDir;
    std::string package;
    // NAME=VALUE
    std::vector<std::string> settings;
    // Where a driven clock starts.
    std::optional<double> time;
};

// Nothing when the command line only asked for help, which has been printed. Throws platform::StartError.
std::optional<Options> parseOptions(int argc, const char* const* argv, Mode mode);

}  // namespace app
