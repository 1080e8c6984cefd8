/*
 * Loads sheets, single images, the palette and parsed files on first request and keeps them for
 * later ones. Sheets and images go through a SharedCache, which reads a file only if nobody holds
 * its content any more; their textures are told to prefetch on repeated requests too. A sheet
 * enters its frames by name in `frames`, which holds them weakly, so a name finds something only
 * while its sheet is alive. An AssetError becomes a fault in `loadSheet`, `image` and
 * `readPalette`.
 */
#include "engine/render/Assets.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <set>

#include "engine/AssetFile.h"
#include "engine/render/Device.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace engine {
namespace {

constexpr std::string_view kPalettePath = "ui/palette.json";

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Its frames are handed out as shares of the whole, so a sheet lives for as long as any of them is in use.
struct Sheet {
    std::shared_ptr<ImageTexture> picture;
    // Pointers into this vector are handed out, so it must not grow once the sheet is in the
    // cache.
    std::vector<Frame> frames;
};

// Throws before any texture is made if the file is missing or cannot be measured, so a texture
// starts out with a real path and size.
std::shared_ptr<ImageTexture> openImage(Device& device, const std::string& path) {
    const std::optional<std::string> fullPath = platform::System::get().files().find(path);
    if (!fullPath) throw AssetError(fmt::format("{}: no such file", path));
    const std::optional<PixelSize> size = Bitmap::measure(*fullPath);
    if (!size) throw AssetError(fmt::format("{}: not a whole PNG picture", path));
    return std::make_shared<ImageTexture>(device, *fullPath, *size);
}

Rect allPixels(const ImageTexture& texture) {
    return {0, 0, static_cast<float>(texture.fileSize().width),
            static_cast<float>(texture.fileSize().height)};
}

// Turns pixels into fractions of the picture and a size in units. In a picture of 256 by 128, a
// rect of 64 by 32 at (128, 32) becomes (0.5, 0.25, 0.25, 0.25).
Frame cutFrame(std::string name, const std::shared_ptr<ImageTexture>& texture, const Rect& pixels) {
    const Rect all = allPixels(*texture);
    return {
        std::move(name),
        texture,
        {pixels.x / all.width, pixels.y / all.height, pixels.width / all.width, pixels.height / all.height},
        {pixels.width / ImageTexture::kPixelsPerUnit, pixels.height / ImageTexture::kPixelsPerUnit}};
}

Frame readFrame(const std::string& name, const AssetValue& value,
                const std::shared_ptr<ImageTexture>& texture) {
    value.allowOnly({"image", "rect", "insets"});
    const std::vector<AssetValue> numbers = value["rect"].items(4);
    const Rect rect{numbers[0].number(), numbers[1].number(), numbers[2].number(), numbers[3].number()};
    const Rect all = allPixels(*texture);
    // The size is tested as well as the corners, because a negative one could pass with both
    // corners inside: x 10 and width -5 reach from 10 to 5.
    if (rect.size().width <= 0 || rect.size().height <= 0 || !all.contains({rect.x, rect.y}) ||
        !all.contains({rect.right(), rect.top()})) {
        value.fail("the frame does not lie within the picture");
    }
    Frame frame = cutFrame(name, texture, rect);
    if (const auto insets = value.find("insets")) frame.insets = insets->insets();
    return frame;
}

std::shared_ptr<const Sheet> readSheet(Device& device, const std::string& path) {
    const AssetValue root = AssetValue::readFile(path + ".json");
    root.allowOnly({"image", "frames"});
    // Pictures are named relative to the sheet: "c.png" in the sheet "ui/a/b" is "ui/a/c.png".
    const auto open = [&](const AssetValue& image) {
        return openImage(device, std::filesystem::path(path).replace_filename(image.text()));
    };
    const auto sheet = std::make_shared<Sheet>();
    sheet->picture = open(root["image"]);
    for (const auto& [name, value] : root["frames"].fields()) {
        const auto own = value.find("image");
        sheet->frames.push_back(readFrame(name, value, own ? open(*own) : sheet->picture));
    }
    return sheet;
}

// "#ff8000" gives 255, 128, 0. Six hex digits cannot overflow the number, and a character that is
// no digit stops the parser before the end, which refuses the text.
std::optional<Color> parseHexColor(std::string_view text) {
    if (text.size() != std::string_view("#rrggbb").size() || text.front() != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Color{static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
                 static_cast<std::uint8_t>(rgb)};
}

// A bad entry ends the reading, but the colours before it stay usable.
ByName<Color> readPalette() {
    ByName<Color> palette;
    try {
        for (const auto& [name, value] : AssetValue::readFile(std::string(kPalettePath)).fields()) {
            const std::optional<Color> color = parseHexColor(value.text());
            if (!color) value.fail("expected \"#rrggbb\"");
            palette[name] = *color;
        }
    } catch (const AssetError& error) {
        platform::fault("Cannot load the palette: {}", error.what());
    }
    return palette;
}

// Keeps what it has loaded until that is dropped, and after that still finds it for as long as others use it.
template <class T>
class SharedCache {
public:
    template <class Load>
    std::shared_ptr<const T> hold(const std::string& path, Load load) {
        // The reference stays valid while `load` runs, since a map never moves its entries. If
        // `load` throws, the entry stays empty and the next call tries again.
        Entry& entry = entries_[path];
        // Finds the object that is held, or one that was dropped but is still used elsewhere, and
        // holds it again. Two copies of one file are thus avoided.
        entry.held = entry.inUse.lock();
        if (!entry.held) entry.inUse = entry.held = load();
        return entry.held;
    }

    void drop(const std::string& path) {
        if (const auto found = entries_.find(path); found != entries_.end()) found->second.held.reset();
    }

private:
    struct Entry {
        std::shared_ptr<const T> held;
        std::weak_ptr<const T> inUse;
    };
    ByName<Entry> entries_;
};

}  // namespace

struct Assets::Impl {
    Painter* painter = nullptr;
    SharedCache<Sheet> sheets;
    std::set<std::string> keptSheets;
    SharedCache<Frame> images;
    // Weak, so that knowing a name does not keep its sheet in memory.
    ByName<std::weak_ptr<const Frame>> frames;
    std::map<std::type_index, ByName<std::shared_ptr<const void>>> files;
    // Nothing until the first name is asked for; a palette that failed to load is an empty map,
    // and is not read again before a purge.
    std::optional<ByName<Color>> palette;
};

Assets::Assets(Painter& painter) : impl_(std::make_unique<Impl>(Impl{&painter})) {}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
Assets::~Assets() = default;

bool Assets::loadSheet(const std::string& path) {
    try {
        const auto held = impl_->sheets.hold(path, [&] {
            std::shared_ptr<const Sheet> sheet = readSheet(impl_->painter->device(), path);
            // The pointer owns a share of the whole sheet but points at one frame. Names are
            // entered only when the sheet is really read, and if two sheets use the same name, the
            // one read last has it.
            for (const Frame& frame : sheet->frames) impl_->frames[frame.name] = FramePtr(sheet, &frame);
            return sheet;
        });
        held->picture->prefetch();
        for (const Frame& frame : held->frames) {
            // Frames cut from an image of their own have a texture that the line above does not
            // reach.
            if (frame.texture != held->picture) frame.texture->prefetch();
        }
        return true;
    } catch (const AssetError& error) {
        platform::fault("Cannot load the sheet {}: {}", path, error.what());
        return false;
    }
}

// A sheet that failed to load is not marked, so it can still be dropped after a later success.
void Assets::keepSheet(const std::string& path) {
    if (loadSheet(path)) impl_->keptSheets.insert(path);
}

void Assets::dropSheet(const std::string& path) {
    if (!impl_->keptSheets.contains(path)) impl_->sheets.drop(path);
}

FramePtr Assets::frame(std::string_view name) const {
    FramePtr found = findFrame(name);
    if (!found) platform::fault("No loaded sheet has the frame {}", name);
    return found;
}

FramePtr Assets::findFrame(std::string_view name) const {
    const auto found = impl_->frames.find(name);
    return found == impl_->frames.end() ? nullptr : found->second.lock();
}

FramePtr Assets::image(const std::string& path) {
    try {
        FramePtr held = impl_->images.hold(path, [&] {
            const auto texture = openImage(impl_->painter->device(), path);
            return std::make_shared<Frame>(cutFrame(path, texture, allPixels(*texture)));
        });
        held->texture->prefetch();
        return held;
    } catch (const AssetError& error) {
        // The messages of `openImage` already begin with the path.
        platform::fault("Cannot load the image {}", error.what());
        return nullptr;
    }
}

void Assets::dropImage(const std::string& path) {
    impl_->images.drop(path);
}

std::optional<Color> Assets::color(std::string_view text) {
    if (text.starts_with('#')) return parseHexColor(text);
    if (!impl_->palette) impl_->palette = readPalette();
    const auto found = impl_->palette->find(text);
    return found == impl_->palette->end() ? std::nullopt : std::optional(found->second);
}

// Only the painter is carried over; even kept sheets and the weak entries go. Frames that others
// hold live on, but their names are no longer found, and loading the same sheet again makes new
// textures beside the old.
void Assets::purge() {
    *impl_ = Impl{impl_->painter};
    impl_->painter->glyphs().clear();
}

std::size_t Assets::textureBytes() const {
    return impl_->painter->device().textureBytes();
}

std::string Assets::summary() const {
    constexpr double kMegabyte = 1024 * 1024;
    return fmt::format("{} textures, {:.1f} MB", impl_->painter->device().textureCount(),
                       static_cast<double>(textureBytes()) / kMegabyte);
}

// Makes a null entry for an unknown path, which `cached` then fills through the reference. The
// type in the key is what makes its cast back from void correct.
std::shared_ptr<const void>& Assets::cacheEntry(std::type_index type, const std::string& path) {
    return impl_->files[type][path];
}

}  // namespace engine
