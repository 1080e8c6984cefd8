/*
 * Turns the calls that the game made to the phone into text that tests can compare. `spell` writes
 * each as a line like code, and `eventsOf` picks its events out of those lines, so a change to the
 * spelling must be matched in its pattern.
 */
#include "support/game/NativeCalls.h"

#include <regex>
#include <stdexcept>

#include <fmt/format.h>

namespace {

// `std::visit` chooses the overload by the type that the argument holds. Text gets quotes, which
// tells '12' from the number 12, but the items of a list stand bare.
struct Speller {
    std::string operator()(const std::string& text) const { return "'" + text + "'"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const std::vector<std::string>& list) const {
        return fmt::format("[{}]", fmt::join(list, ", "));
    }
    std::string operator()(const platform::NativeCallback& /*callback*/) const { return "<reply>"; }
};

}  // namespace

std::vector<std::string> spell(const std::vector<phone::Call>& calls) {
    std::vector<std::string> spelled;
    for (const phone::Call& call : calls) {
        std::vector<std::string> args;
        for (const auto& [name, value] : call.args) {
            args.push_back((name.empty() ? "" : name + "=") + std::visit(Speller(), value));
        }
        // Cuts the package off. Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so
        // the whole name stays.
        const std::string className = call.className.substr(call.className.rfind('/') + 1);
        spelled.push_back(fmt::format("{}.{}({})", className, call.method, fmt::join(args, ", ")));
    }
    return spelled;
}

std::vector<std::string> methodsOf(const std::vector<phone::Call>& calls) {
    std::vector<std::string> methods;
    for (const phone::Call& call : calls) methods.push_back(call.method);
    return methods;
}

std::vector<std::string> eventsOf(const std::vector<phone::Call>& calls) {
    // The whole line has to match: PlatformTool.logEvent('Brannow_win', [level, 3], 1) becomes
    // "win [level, 3] 1". Arguments that carry names would not fit.
    const std::regex pattern(R"(PlatformTool\.logEvent\('Brannow_(\w+)', (\[.*\]), (\d+)\))");
    std::vector<std::string> events;
    for (const std::string& call : spell(calls)) {
        std::smatch parts;
        if (std::regex_match(call, parts, pattern)) events.push_back(parts.format("$1 $2 $3"));
    }
    return events;
}

platform::NativeCallback callbackOf(const std::vector<phone::Call>& calls, const std::string& method) {
    // Goes from the newest call back, and passes over calls of the method that hold no callback,
    // so the result may come from an older one.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->method != method) continue;
        for (const auto& [name, value] : call->args) {
            if (const auto* callback = std::get_if<platform::NativeCallback>(&value)) return *callback;
        }
    }
    throw std::runtime_error("no call of " + method + " handed over a callback");
}
