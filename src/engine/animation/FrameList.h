// The frames that an animation file names. The parsed file stays in the cache, but only the nodes that play
// it hold its frames, so a dropped sheet is freed with the last of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"

namespace engine {

class AssetValue;

class FrameList {
public:
    using Frames = std::shared_ptr<const std::vector<FramePtr>>;

    // `file` is the one to blame for a frame that no sheet has.
    explicit FrameList(std::string file) : file_(std::move(file)) {}

    void addSheet(std::string path) { sheets_.push_back(std::move(path)); }
    // The frame's place among the loaded ones.
    std::size_t add(const std::string& name);

    // Loads the sheets if need be. A missing frame is a fault, and null.
    Frames load() const;

private:
    std::string file_;
    std::vector<std::string> sheets_;
    std::vector<std::string> names_;
    mutable Frames::weak_type inUse_;
};

// "normal" or "add".
Blend readBlend(const AssetValue& value);

}  // namespace engine
