/*
 * Forwards each native call to the wrapped phone, but first swaps the callbacks for which the case
 * has replies, and afterwards replaces the result if the case gives one. The swapped replies
 * gather in due_ and reach the game only when deliver() runs.
 */
#include "fuzz/TamperedPhone.h"

namespace fuzz {

using platform::NativeArg;
using platform::NativeResult;

void TamperedPhone::deliver() {
    // The queue is emptied before the first reply runs. A reply that makes another native call may
    // thus queue more without disturbing this loop, and those wait for the next deliver().
    for (const auto& reply : std::exchange(due_, {})) reply();
}

NativeResult TamperedPhone::callAndroid(const std::string& classPath, const std::string& method,
                                        const std::vector<NativeArg>& args, platform::NativeKind result) {
    auto passedOn = args;
    for (NativeArg& arg : passedOn) takeOverCallback(method, arg);
    return resultOf(method, phone_.callAndroid(classPath, method, passedOn, result));
}

NativeResult TamperedPhone::callIos(const std::string& className, const std::string& method,
                                    const std::map<std::string, NativeArg>& args) {
    auto passedOn = args;
    for (auto& [name, arg] : passedOn) takeOverCallback(method, arg);
    return resultOf(method, phone_.callIos(className, method, passedOn));
}

void TamperedPhone::takeOverCallback(const std::string& method, NativeArg& arg) {
    auto* callback = std::get_if<platform::NativeCallback>(&arg);
    const json& replies = member(member(methods_, method), "replies");
    if (callback == nullptr || replies.is_null()) return;
    for (const json& reply : replies) {
        std::vector<std::string> texts;
        for (const json& text : reply) texts.push_back(bytesOf(text, marks_));
        // Keeps a copy of the game's callback, because the original is overwritten below. With an
        // empty list of replies nothing is queued, and the game never hears back.
        due_.emplace_back([toGame = *callback, texts] { toGame(texts); });
    }
    *callback = [](const std::vector<std::string>&) { return false; };
}

NativeResult TamperedPhone::resultOf(const std::string& method, NativeResult honest) const {
    if (!member(methods_, method).contains("gives")) return honest;
    const json& value = methods_[method]["gives"];
    if (value.is_null()) return {false, std::int64_t{-1}};
    if (value.is_boolean()) return {true, value.get<bool>()};
    if (value.is_number_integer()) return {true, value.get<std::int64_t>()};
    // An object becomes a table only where the honest result was one; otherwise it is given as
    // text, as is a number like 1.5.
    if (!value.is_object() || !std::holds_alternative<platform::NativeTable>(honest.value)) {
        return {true, bytesOf(value, marks_)};
    }
    platform::NativeTable table;
    for (const auto& entry : value.items()) table[entry.key()] = bytesOf(entry.value(), marks_);
    return {true, table};
}

}  // namespace fuzz
