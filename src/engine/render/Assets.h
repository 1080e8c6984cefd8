// The caches of what is drawn: sheets and their frames, single images, fonts and the palette. Whatever cannot
// be found or read is a fault that names the file, and yields null; a null frame draws nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/render/Frame.h"

namespace engine {

class Painter;

class Assets {
public:
    // Layouts, animations and particle systems name their sheets from here.
    static constexpr std::string_view kSheetFolder = "ui/csdResources/";

    explicit Assets(Painter& painter);
    ~Assets();

    // Makes the frames of the sheet at that path (without extension) known by name. Loading a sheet that is
    // loaded, or whose frames are still in use, costs nothing. Its pictures are decoded on the side, so
    // loading it some time before it is shown spares that frame the wait; loading it again says that it is
    // still expected, and brings back pictures that have given up their pixels.
    bool loadSheet(const std::string& path);
    // Loads it for good: until the next purge, dropping it does nothing.
    void keepSheet(const std::string& path);
    void dropSheet(const std::string& path);
    // A frame of a sheet that is loaded, or dropped but still in use.
    FramePtr frame(std::string_view name) const;
    // The same, for a caller that expects to miss: no fault.
    FramePtr findFrame(std::string_view name) const;

    // A whole image, by its path with extension. It stays cached until it is dropped.
    FramePtr image(const std::string& path);
    void dropImage(const std::string& path);

    // A name of the palette, or "#rrggbb".
    std::optional<Color> color(std::string_view text);

    // A parsed asset file, read once until the next purge. Each type has entries of its own, since one asset
    // may name another of the wrong kind.
    template <class T, class Load>
    std::shared_ptr<const T> cached(const std::string& path, Load load) {
        std::shared_ptr<const void>& entry = cacheEntry(typeid(T), path);
        if (!entry) entry = load();
        return std::static_pointer_cast<const T>(entry);
    }

    // Forgets everything, so that patched files are read anew.
    void purge();

    // The memory of every texture that is alive.
    std::size_t textureBytes() const;
    std::string summary() const;

private:
    // Stays in its place until the next purge.
    std::shared_ptr<const void>& cacheEntry(std::type_index type, const std::string& path);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
