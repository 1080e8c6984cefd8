// The protocol of the tests' servers: a message is its name, and then fields such as "sn=2".
#pragma once

#include <string>

#include "app/network/ServerMsg.h"
#include "app/utils/string_util.h"

inline app::ServerMsg readMessage(const std::string& text) {
    const std::vector<std::string> words = app::string_util::split(text, " ");
    app::ServerMsg message{.msgname = words.front()};
    for (const std::string& word : words) {
        const std::vector<std::string> field = app::string_util::split(word, "=");
        if (field.size() == 2) message.fields[field[0]] = std::int64_t{std::stoll(field[1])};
    }
    if (message.fields.contains("id")) message.msgid = static_cast<int>(message.number("id"));
    return message;
}
