// Unpacks zlib streams and zip archives that came from outside, and so may be damaged or hostile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform {

// Nothing for a stream that is damaged, stops short of its end or holds more than `maxBytes`.
std::optional<std::string> inflate(std::string_view stream, std::size_t maxBytes);

struct UnzipLimits {
    std::uint64_t bytes = std::uint64_t{256} << 20;
    std::uint64_t entries = 10'000;
};

// Unpacks a whole archive into a folder that it creates, or logs why not and leaves nothing. It is refused
// when the folder exists, when it exceeds the limits, and when any entry is damaged, is neither a file nor a
// folder, or has a path that could lead outside.
bool unzip(std::string_view archive, const std::string& folder, const UnzipLimits& limits = {},
           const std::stop_token& stop = {});

}  // namespace platform
