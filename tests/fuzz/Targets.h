// The fuzz targets: each takes any bytes as one kind of outside input, and throws when the game mishandles
// them. libFuzzer and the replay of the kept cases both go through this list.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

struct Target {
    // Also its folder in cases/.
    std::string_view name;
    void (*run)(std::string_view input);
    // How many mutations in ten keep a JSON input well-formed. The others work on its bytes.
    int jsonShare = 0;
};

std::span<const Target> targets();

inline void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

void readRecords(std::string_view input);
void cutFrames(std::string_view input);
void unpackArchive(std::string_view input);
void playCase(std::string_view input);

}  // namespace fuzz
