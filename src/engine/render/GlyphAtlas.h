// The pictures of TrueType glyphs, packed into a few pages that all labels share, so that text batches.
// Asking for a glyph only reserves its place; it is rasterised when its page is next painted.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/TrueTypeFont.h"

namespace engine {

class Device;

class GlyphAtlas {
public:
    struct Glyph {
        Frame frame;
        // In pixels from the pen.
        Rect box;
    };

    explicit GlyphAtlas(Device& device) : device_(device) {}

    // Valid until the next call.
    const Glyph& glyph(const TrueTypeFont& font, const GlyphShape& shape);
    // A page lives on for as long as a canvas that was recorded with it.
    void clear();

private:
    class Page;
    struct Key {
        // Kept alive by the glyph's page.
        const TrueTypeFont* font;
        GlyphShape shape;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Device& device_;
    std::shared_ptr<Page> page_;
    int pageCount_ = 0;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
};

}  // namespace engine
