/*
 * Reads the command line into Options and checks it before a Game is built from them. Bad input
 * leaves as a StartError with a text for the user, while a call for help is no error and yields no
 * options.
 */
#include "app/Options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/ConfigLoader.h"
#include "app/utils/string_util.h"
#include "platform/Errors.h"

namespace app {
namespace {

using platform::StartError;

constexpr int kFewestPixels = 16;
constexpr int kMostPixels = 8192;
// The end of the year 2261, which the clock's nanoseconds still hold.
constexpr double kLatestTime = 9.2e9;

// Gives 0 for an unsuitable side, which can't be mistaken for a size since the least is 16. The
// whole text must be a number: 768px stops short of the end and fails, as do an empty text and a
// number too large for an int.
int parsePixels(const std::string& text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && pixels >= kFewestPixels && pixels <= kMostPixels ? pixels : 0;
}

platform::PixelSize parseSize(const std::string& text) {
    const std::vector<std::string> sides = string_util::split(text, "x");
    const platform::PixelSize size{parsePixels(sides.front()), parsePixels(sides.back())};
    // The count is checked too, because `768` alone is both front and back, and the middle of
    // `768x10x1364` would go unnoticed.
    if (sides.size() != 2 || size.width == 0 || size.height == 0) {
        throw StartError(fmt::format("--size {}: give the pixels as WxH, such as 768x1364.", text));
    }
    return size;
}

// Tries the assignment on a table of its own, so `Global` stays untouched until `MyApp` applies
// the setting for good.
void checkSetting(const std::string& assignment) {
    try {
        GlobalTable trial;
        ConfigLoader(trial).set(assignment);
    } catch (const StartError& error) {
        throw StartError(fmt::format("--set {}: {}. The settings are those of src/config*.json.", assignment,
                                     error.what()));
    }
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, Mode mode) {
    Options options;
    std::string platformName = "windows";
    std::string size;

    CLI::App command(mode == Mode::ByHand ? "Quembry, a word puzzle."
                                          : "Drives Quembry by JSON lines on standard input.");
    command.add_option("--platform", platformName, "The platform to run as (default: windows)")
        ->check(CLI::IsMember({"windows", "mac", "android", "ios"}));
    command.add_option("--size", size, "The screen in pixels")->type_name("WxH");
    command.add_option("--data-dir", options.dataDir, "Where the saves are kept")->type_name("DIR");
    command.add_option("--package", options.package, "The folder that holds res/ and src/")->type_name("DIR");
    // Each --set takes one value, so the argument after it is not swallowed as another.
    command.add_option("--set", options.settings, "Overrides a switch or setting; repeatable")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    // In play by hand the option does not exist, and giving it is an error.
    if (mode == Mode::Driven) {
        command.add_option("--time", options.time, "The wall clock at the start")
            ->type_name("SECONDS")
            ->check(CLI::Range(0.0, kLatestTime));
    }

    try {
        // A call for help is itself a kind of ParseError, so its handler has to stand first.
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", command.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(fmt::format("{}. Run it with --help to see the options.", error.what()));
    }

    options.platform = platform::parseTarget(platformName).value_or(options.platform);
    // Without --size the default in Options stands.
    if (!size.empty()) options.size = parseSize(size);
    for (const std::string& assignment : options.settings) checkSetting(assignment);
    return options;
}

}  // namespace app
