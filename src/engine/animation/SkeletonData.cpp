/*
 * Parses an animation's JSON file into bones, slots and clips, with the names that link them
 * turned into indices. `load` asks the cache of Assets first, and only a miss runs `read`, which
 * fills a fresh SkeletonData through a SkeletonReader. Bones are read before slots and slots
 * before clips, since each looks up names among what is already in the data. An AssetError thrown
 * during the parsing ends in `read`, which drops the half-filled data and returns an empty
 * skeleton.
 */
#include "engine/animation/SkeletonData.h"

#include <functional>

#include "engine/AssetFile.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace engine {
namespace {

std::string basePath(const std::string& name) {
    return "animation/" + name;
}

// Searches from the front, so of two parts with the same name the first is found. A missing name
// is reported on `blamed`, the value that asked for it; `fail` must not return, as there is no
// index to give back.
template <class Part>
std::size_t indexOf(const std::vector<Part>& parts, const std::string& name, const AssetValue& blamed) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) return i;
    }
    blamed.fail(fmt::format("\"{}\" has not been listed", name));
}

Ease readEase(const AssetValue& value) {
    const std::optional<Ease> ease = parseEase(value.text());
    if (!ease) value.fail("unknown easing");
    return *ease;
}

// Calls `read`, a member of AssetValue or a lambda, on the second part of each key. Without keys
// the track stays empty, which leaves the value at rest.
template <class Read>
auto readTrack(const std::optional<AssetValue>& keys, Read read) {
    Track<std::invoke_result_t<Read, const AssetValue&>> track;
    if (!keys) return track;
    for (const AssetValue& key : keys->items()) {
        const std::vector<AssetValue> parts = key.items();
        if (parts.size() != 2 && parts.size() != 3)
            key.fail("expected [time, value] or [time, value, easing]");
        const double time = parts[0].seconds();
        // An empty track ends at 0, so this also refuses a first key before 0. Equal times pass
        // and make a jump: with keys at 0, 1 and 1 the value heads for the second key, and from 1
        // on it is the third.
        if (time < track.end()) key.fail("the times must not go back");
        track.add({time, std::invoke(read, parts[1]), parts.size() == 3 ? readEase(parts[2]) : Ease::Linear});
    }
    return track;
}

class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : data_(data) {}

    void read(const AssetValue& root) {
        root.allowOnly({"sheets", "bones", "slots", "clips"});
        for (const AssetValue& sheet : root.itemsOf("sheets")) {
            data_.frames.addSheet(std::string(Assets::kSheetFolder) + sheet.text());
        }
        for (const AssetValue& bone : root["bones"].items()) data_.bones.push_back(readBone(bone));
        for (const AssetValue& slot : root.itemsOf("slots")) data_.slots.push_back(readSlot(slot));
        // Must follow the bones and slots and precede the clips, since each clip starts as a copy
        // of `rest`.
        data_.rest.bones.resize(data_.bones.size());
        data_.rest.slots.resize(data_.slots.size());
        for (const auto& [name, clip] : root.fieldsOf("clips")) data_.clips[name] = readClip(clip);
        data_.readable = true;
    }

private:
    SkeletonData::Bone readBone(const AssetValue& value) const {
        value.allowOnly({"name", "parent", "at", "scale", "rotation"});
        SkeletonData::Bone bone{.name = value["name"].text()};
        // Only the bones before this one are in the data yet, so a bone that names itself or a
        // later one fails. That keeps parents ahead of their children and rules out cycles.
        if (const auto parent = value.find("parent"))
            bone.parent = indexOf(data_.bones, parent->text(), *parent);
        readPlacement(value, bone);
        return bone;
    }

    static void readPlacement(const AssetValue& value, SkeletonData::Bone& placed) {
        if (const auto at = value.find("at")) placed.at = at->pair();
        if (const auto scale = value.find("scale")) placed.scale = scale->scale();
        if (const auto rotation = value.find("rotation")) placed.rotation = rotation->number();
    }

    SkeletonData::Slot readSlot(const AssetValue& value) {
        value.allowOnly({"name", "bone", "frame", "at", "anchor", "scale", "rotation", "size", "color",
                         "opacity", "blend"});
        SkeletonData::Slot slot{.bone = indexOf(data_.bones, value["bone"].text(), value["bone"])};
        // Serves only to share the defaults and the reading of a bone's placement; the slot keeps
        // the transform made from it.
        SkeletonData::Bone placed;
        readPlacement(value, placed);
        slot.place = Transform::make(placed.at, placed.scale, placed.rotation);
        if (const auto name = value.find("name")) slot.name = name->text();
        if (const auto frame = value.find("frame")) slot.frame = readFrame(*frame);
        if (const auto anchor = value.find("anchor")) slot.anchor = anchor->pair();
        if (const auto size = value.find("size")) slot.size = size->size();
        if (const auto color = value.find("color")) slot.color = color->color();
        if (const auto opacity = value.find("opacity")) slot.opacity = opacity->number();
        if (const auto blend = value.find("blend")) slot.blend = readBlend(*blend);
        return slot;
    }

    // A null is a choice of no frame, which lets a key of a clip hide the slot's picture.
    FrameChoice readFrame(const AssetValue& value) {
        return value.isNull() ? FrameChoice() : data_.frames.add(value.text());
    }

    SkeletonData::Clip readClip(const AssetValue& value) {
        value.allowOnly({"duration", "bones", "slots"});
        // The copy brings one empty track set for each bone and slot and a duration of 0, so
        // whatever the clip does not mention stays at rest.
        SkeletonData::Clip clip = data_.rest;
        for (const auto& [name, tracks] : value.fieldsOf("bones")) {
            tracks.allowOnly({"at", "scale", "rotation"});
            SkeletonData::BoneTracks& bone = clip.bones[indexOf(data_.bones, name, tracks)];
            bone.at = readTrack(tracks.find("at"), &AssetValue::pair);
            bone.scale = readTrack(tracks.find("scale"), &AssetValue::scale);
            bone.rotation = readTrack(tracks.find("rotation"), &AssetValue::number);
            clip.duration = std::max({clip.duration, bone.at.end(), bone.scale.end(), bone.rotation.end()});
        }
        for (const auto& [name, tracks] : value.fieldsOf("slots")) {
            tracks.allowOnly({"frame", "opacity", "color"});
            SkeletonData::SlotTracks& slot = clip.slots[indexOf(data_.slots, name, tracks)];
            slot.frame =
                readTrack(tracks.find("frame"), [this](const AssetValue& key) { return readFrame(key); });
            slot.opacity = readTrack(tracks.find("opacity"), &AssetValue::number);
            slot.color = readTrack(tracks.find("color"), &AssetValue::color);
            clip.duration = std::max({clip.duration, slot.frame.end(), slot.opacity.end(), slot.color.end()});
        }
        // Without this field the clip lasts until its latest key: tracks that end at 0.8 and 1.2
        // give 1.2. A given duration replaces that, even with a shorter one.
        if (const auto duration = value.find("duration")) {
            clip.duration = duration->seconds();
            if (clip.duration < 0) duration->fail("a duration cannot be negative");
        }
        return clip;
    }

    SkeletonData& data_;
};

std::shared_ptr<const SkeletonData> read(const std::string& file, const std::string& ownSheet) {
    const SkeletonData nothing{file, FrameList(file)};
    try {
        const auto data = std::make_shared<SkeletonData>(nothing);
        // The animation's own sheet is optional, so its absence is no fault.
        if (platform::System::get().files().exists(ownSheet + ".json")) data->frames.addSheet(ownSheet);
        SkeletonReader(*data).read(AssetValue::readFile(file));
        return data;
    } catch (const AssetError& error) {
        platform::fault("Cannot load the animation {}", error.what());
        return std::make_shared<SkeletonData>(nothing);
    }
}

}  // namespace

// The empty skeleton of a failed read is cached too, so a broken file is not parsed again for each
// node, but only after a purge.
std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& name) {
    const std::string file = basePath(name) + ".json";
    return Director::get().assets().cached<SkeletonData>(file, [&] { return read(file, sheetPath(name)); });
}

std::string SkeletonData::sheetPath(const std::string& name) {
    return basePath(name) + ".sheet";
}

}  // namespace engine
