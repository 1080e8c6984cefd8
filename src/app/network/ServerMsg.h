// A message to or from the game server, before it is encoded or after it is decoded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct ServerMsg {
    using Value = std::variant<std::int64_t, std::string>;

    std::string msgname;
    // Decides whether a second one is dropped, and whether the waiting overlay shows.
    std::optional<int> msgid;
    // Shows the waiting overlay while it is sent. It is not part of what is encoded.
    bool needWaitting = false;
    std::map<std::string, Value> fields;

    // 0 for a field that is absent or is no number.
    std::int64_t number(const std::string& field) const {
        const auto found = fields.find(field);
        const auto* value = found != fields.end() ? std::get_if<std::int64_t>(&found->second) : nullptr;
        return value != nullptr ? *value : 0;
    }
};

using MsgHandler = std::function<void(const ServerMsg&)>;

}  // namespace app
