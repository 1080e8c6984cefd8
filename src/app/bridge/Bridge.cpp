/*
 * Carries calls to the native side and replies back from it. Going out, the methods of both
 * classes pass through invoke, where reported prints a failure, and valueOf then gives the result
 * the type asked for. Coming in, handle wraps a Reply in acknowledging, which runs it only while
 * the session lives.
 */
#include "app/bridge/Bridge.h"

#include "app/Global.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app::bridge {
namespace {

using platform::NativeKind;
using platform::NativeResult;

// The call must have succeeded and the variant must hold exactly T. An integer in a failed result,
// or a text where an integer was asked for, gives nothing.
template <class T>
std::optional<T> valueOf(const NativeResult& result) {
    const T* value = std::get_if<T>(&result.value);
    return result.ok && value ? std::optional(*value) : std::nullopt;
}

// Where the platform has no native side, callers see an ordinary failed call: isTrue gives false
// and text gives nothing.
NativeResult noNativeSide() {
    return {false, std::string("no native side")};
}

NativeResult reported(NativeResult result, const char* className, const std::string& method,
                      OnFailure onFailure) {
    if (result.ok || onFailure == OnFailure::KeepQuiet) return result;
    // A failed result carries its error as a number or a text; with a value of another kind the
    // code is printed empty.
    std::string code;
    if (const auto* number = std::get_if<std::int64_t>(&result.value)) code = std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&result.value)) code = *text;
    platform::log("call {} {} error:{}", className, method, code);
    return result;
}

NativeResult invoke(const AndroidClass& target, const std::string& method, const AndroidClass::Args& args,
                    NativeKind kind) {
    auto* native = platform::System::get().native();
    return reported(native ? native->callAndroid(target.path, method, args, kind) : noNativeSide(),
                    target.path, method, target.onFailure);
}

NativeResult invoke(const IosClass& target, const std::string& method, const IosClass::Args& args) {
    auto* native = platform::System::get().native();
    return reported(native ? native->callIos(target.name, method, args) : noNativeSide(), target.name, method,
                    target.onFailure);
}

}  // namespace

platform::NativeCallback acknowledging(platform::NativeCallback reply) {
    // The watch is taken when the callback is made, not when it is called. A callback from before
    // a restart therefore finds its own session ended, even if a new one is running.
    return [session = Global.session->watch(), reply = std::move(reply)](const auto& texts) {
        // Stays false when the session has ended or the reply throws, so the native side learns
        // that the reply was not taken.
        bool taken = false;
        if (session.alive()) platform::guarded([&] { taken = reply(texts); });
        return taken;
    };
}

// Passes on the first text and ignores the rest. It answers true even when `reply` is empty, since
// there was then nothing to run.
platform::NativeCallback handle(Reply reply) {
    return acknowledging([reply = std::move(reply)](const std::vector<std::string>& texts) {
        if (reply) reply(texts.empty() ? "" : texts.front());
        return true;
    });
}

Reply printing(std::string_view what, std::function<void()> then) {
    // `what` is copied into a string because the reply may come after the caller's text has gone.
    return [what = std::string(what), then = std::move(then)](const std::string& text) {
        platform::log("{}: {}", what, text);
        if (then) then();
    };
}

bool AndroidClass::call(const std::string& method, const Args& args) const {
    return invoke(*this, method, args, NativeKind::None).ok;
}

std::optional<std::string> AndroidClass::text(const std::string& method, const Args& args) const {
    return valueOf<std::string>(invoke(*this, method, args, NativeKind::Text));
}

std::optional<std::int64_t> AndroidClass::integer(const std::string& method, const Args& args) const {
    return valueOf<std::int64_t>(invoke(*this, method, args, NativeKind::Integer));
}

// A failed call and an answer of false look the same to the caller.
bool AndroidClass::isTrue(const std::string& method, const Args& args) const {
    return valueOf<bool>(invoke(*this, method, args, NativeKind::Boolean)).value_or(false);
}

bool IosClass::call(const std::string& method, const Args& args) const {
    return invoke(*this, method, args).ok;
}

std::optional<std::string> IosClass::text(const std::string& method, const Args& args) const {
    return valueOf<std::string>(invoke(*this, method, args));
}

std::optional<std::int64_t> IosClass::integer(const std::string& method, const Args& args) const {
    return valueOf<std::int64_t>(invoke(*this, method, args));
}

std::string IosClass::field(const std::string& method, const std::string& key) const {
    // A failed call is replaced by an empty table, and looking up a missing key there adds an
    // empty string, so both cases end in "".
    return valueOf<platform::NativeTable>(invoke(*this, method, {})).value_or(platform::NativeTable{})[key];
}

}  // namespace app::bridge
