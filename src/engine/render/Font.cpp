/*
 * Gives each font path one shared font by handing the asset cache a reader to call; the ending
 * ".fnt" picks the bitmap kind, and anything else is taken for TrueType.
 */
#include "engine/render/Font.h"

#include "engine/render/Assets.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/scene/Director.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace engine {
namespace {

std::shared_ptr<const Font> read(const std::string& path) {
    // Only runtime errors end in the empty font, a missing file among them through the throw
    // below. Other exceptions go on to whoever called `load`.
    try {
        std::optional<std::string> bytes = platform::System::get().files().read(path);
        if (!bytes) throw std::runtime_error("there is no such file");
        if (path.ends_with(".fnt")) return std::make_shared<BitmapFont>(path, *bytes);
        return std::make_shared<TrueTypeFont>(std::move(*bytes));
    } catch (const std::runtime_error& error) {
        platform::fault("Cannot load the font {}: {}", path, error.what());
        return std::make_shared<BitmapFont>();
    }
}

}  // namespace

std::shared_ptr<const Font> Font::load(const std::string& path) {
    return Director::get().assets().cached<Font>(path, [&] { return read(path); });
}

}  // namespace engine
