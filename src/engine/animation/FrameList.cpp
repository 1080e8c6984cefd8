/*
 * Gathers the names of sheets and frames and turns them into frames on load(). The loaded list is
 * shared through a weak pointer, so it lasts only as long as some caller holds it. Names must be
 * added before load(), because a list still in use is returned as it is.
 */
#include "engine/animation/FrameList.h"

#include <algorithm>

#include "engine/AssetFile.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "platform/Log.h"

namespace engine {

std::size_t FrameList::add(const std::string& name) {
    const auto index =
        static_cast<std::size_t>(std::find(names_.begin(), names_.end(), name) - names_.begin());
    if (index == names_.size()) names_.push_back(name);
    return index;
}

FrameList::Frames FrameList::load() const {
    if (Frames frames = inUse_.lock()) return frames;
    Assets& assets = Director::get().assets();
    for (const std::string& sheet : sheets_) assets.loadSheet(sheet);
    const auto frames = std::make_shared<std::vector<FramePtr>>();
    for (const std::string& name : names_) {
        // A missing frame takes its place as null, which keeps the indices from add() valid.
        frames->push_back(assets.findFrame(name));
        if (!frames->back()) platform::fault("{}: none of its sheets has the frame {}", file_, name);
    }
    inUse_ = frames;
    return frames;
}

Blend readBlend(const AssetValue& value) {
    const std::string name = value.text();
    if (name == "add") return Blend::Add;
    if (name != "normal") value.fail(R"(expected "normal" or "add")");
    return Blend::Normal;
}

}  // namespace engine
