// A skeletal animation's file, parsed once and shared by every node that plays it.
#pragma once

#include <map>

#include "engine/animation/FrameList.h"
#include "engine/animation/Track.h"

namespace engine {

struct SkeletonData {
    struct Bone {
        std::string name;
        // Always an earlier bone.
        std::optional<std::size_t> parent;
        Vec2 at;
        Vec2 scale{1, 1};
        float rotation = 0;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        FrameChoice frame;
        // From the picture's anchor to the bone's space.
        Transform place;
        Vec2 anchor = kCenter;
        std::optional<Size> size;
        Color color;
        float opacity = 255;
        Blend blend = Blend::Normal;
    };
    struct BoneTracks {
        Track<Vec2> at;
        Track<Vec2> scale;
        Track<float> rotation;
    };
    struct SlotTracks {
        Track<FrameChoice> frame;
        Track<float> opacity;
        Track<Color> color;
    };
    struct Clip {
        double duration = 0;
        // One for each bone, and one for each slot.
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
    };

    // Never null: a file that cannot be read is a fault, and gives a skeleton with nothing in it.
    static std::shared_ptr<const SkeletonData> load(const std::string& name);
    static std::string sheetPath(const std::string& name);

    std::string file;
    FrameList frames;
    bool readable = false;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Clip> clips;
    // The clip that changes nothing, and is over at once.
    Clip rest;
};

}  // namespace engine
