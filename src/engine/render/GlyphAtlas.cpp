/*
 * Packs glyphs into square pages and remembers where each one went. A lookup that misses measures
 * the glyph and reserves a cell on the current page, or on a new one when that is full; no pixels
 * are made yet. Each page keeps its entries in the order they came, and `prepare` rasterises those
 * not yet done, so a page can go on filling between paints.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 512;
// When these are full the atlas starts afresh, and takes in only the glyphs that are still in use.
constexpr int kMostPages = 12;
// Clear pixels around each glyph, so that filtering never reaches its neighbour.
constexpr int kGutter = 1;

// `top` is measured upwards from the baseline, so the gutter is added to it but taken from `left`.
// A box of 10 by 12 becomes a cell of 12 by 14.
GlyphBox withGutter(const GlyphBox& box) {
    return {
        box.left - kGutter, box.top + kGutter, {box.size.width + 2 * kGutter, box.size.height + 2 * kGutter}};
}

Rect toRect(int x, int y, PixelSize size, float scale = 1) {
    return {static_cast<float>(x) * scale, static_cast<float>(y) * scale,
            static_cast<float>(size.width) * scale, static_cast<float>(size.height) * scale};
}

}  // namespace

// Glyphs stand side by side on shelves, each on the first that is about its height.
class GlyphAtlas::Page : public Texture {
public:
    explicit Page(Device& device) : Texture(device) {}

    // The glyph's part of the texture; nothing when there is no room.
    std::optional<Rect> add(const TrueTypeFont& font, const GlyphShape& shape, const GlyphBox& box) {
        const GlyphBox cell = withGutter(box);
        Shelf* shelf = shelfFor(cell.size);
        if (!shelf) return std::nullopt;
        // The entry must note `used` as its x before the next line moves it on.
        const Entry& entry =
            entries_.emplace_back(Entry{font.shared_from_this(), shape, cell, shelf->used, shelf->y});
        shelf->used += cell.size.width;
        // The gutter is left out of the part that is drawn: a cell at x 0 gives a left edge of
        // 1/512.
        return toRect(entry.x + kGutter, entry.y + kGutter, box.size, 1.0F / kPageSide);
    }

    PixelSize size() const override { return {kPageSide, kPageSide}; }

    void prepare() override {
        if (!handle()) {
            if (!create()) return;
            // A new texture holds none of the earlier glyphs, so every entry is rasterised again.
            rasterised_ = 0;
        }
        for (; rasterised_ < entries_.size(); ++rasterised_) {
            const Entry& entry = entries_[rasterised_];
            upload(entry.font->rasterise(entry.shape, entry.cell), entry.x, entry.y);
        }
    }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct Entry {
        std::shared_ptr<const TrueTypeFont> font;
        GlyphShape shape;
        GlyphBox cell;
        int x;
        int y;
    };

    Shelf* shelfFor(PixelSize cell) {
        constexpr int kHeightStep = 8;
        // Rounded up to a multiple of 8, so that near heights share a shelf: 17 becomes 24, and 24
        // stays.
        const int height = (cell.height + kHeightStep - 1) / kHeightStep * kHeightStep;
        for (Shelf& shelf : shelves_) {
            if (shelf.height == height && shelf.used + cell.width <= kPageSide) return &shelf;
        }
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        // A cell larger than a page finds no shelf even on an empty one.
        if (y + height > kPageSide || cell.width > kPageSide) return nullptr;
        return &shelves_.emplace_back(Shelf{y, height, 0});
    }

    std::vector<Shelf> shelves_;
    std::vector<Entry> entries_;
    std::size_t rasterised_ = 0;
};

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = key.shape.code;
    for (const int part : {key.shape.fontSize, key.shape.outline, key.shape.shift}) {
        hash = hash * 1021 + static_cast<std::size_t>(part);
    }
    return hash;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const TrueTypeFont& font, const GlyphShape& shape) {
    const Key key{&font, shape};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const GlyphBox box = font.boxOf(shape);
    std::optional<Rect> uv = page_ ? page_->add(font, shape, box) : std::nullopt;
    if (!uv) {
        // This must come before the new page is made, since it lets go of the current page and
        // sets the count to zero.
        if (pageCount_ == kMostPages) clear();
        page_ = std::make_shared<Page>(device_);
        ++pageCount_;
        uv = page_->add(font, shape, box);
    }
    // A glyph that fits no page is remembered too, with an empty frame, so it is not tried again
    // until the atlas is cleared.
    Glyph& glyph = glyphs_[key];
    if (uv) glyph = {{.texture = page_, .uv = *uv}, toRect(box.left, box.top - box.size.height, box.size)};
    return glyph;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    page_.reset();
    pageCount_ = 0;
}

}  // namespace engine
