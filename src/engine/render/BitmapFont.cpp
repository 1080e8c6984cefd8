/*
 * Turns the text of a font description into glyphs measured in ems, and draws them. The
 * constructor reads line by line, and the order matters: `info` sets the size that `toEms` divides
 * by, `common` the baseline that glyph boxes are measured from, and `page` the picture that the
 * `char` lines after it cut from. A missing field or unreadable number throws, so a font never
 * stays half read. Drawing looks up each placed glyph and scales its box by the font size of the
 * run.
 */
#include "engine/render/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include <fmt/core.h>

#include "engine/render/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

// One line of the file: a tag, then fields such as `x=12` and `file="digits.png"`.
class BitmapFont::Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    std::string_view tag() const { return text_.substr(0, text_.find(' ')); }

    std::string_view text(std::string_view field) const {
        // The leading space keeps a name from matching the end of a longer one, as `id=` would
        // inside `grid=`.
        const std::string_view rest = after(fmt::format(" {}=\"", field));
        return rest.substr(0, rest.find('"'));
    }
    float number(std::string_view field) const { return static_cast<float>(integer(field)); }
    char32_t code(std::string_view field) const { return static_cast<char32_t>(integer(field)); }

private:
    int integer(std::string_view field) const {
        const std::string_view rest = after(fmt::format(" {}=", field));
        int value = 0;
        // Reading stops at the first character that is no digit, so "12 y=5" gives 12. No digits
        // at all, or a number too large for an int, refuses the line.
        if (std::from_chars(rest.data(), rest.data() + rest.size(), value).ec != std::errc()) refuse();
        return value;
    }
    std::string_view after(const std::string& marker) const {
        const std::size_t at = text_.find(marker);
        if (at == std::string_view::npos) refuse();
        return text_.substr(at + marker.size());
    }
    [[noreturn]] void refuse() const { throw std::runtime_error(fmt::format("bad line \"{}\"", text_)); }

    // Only a view: the string given to the constructor must outlive the line and what `tag` and
    // `text` return.
    std::string_view text_;
};

BitmapFont::BitmapFont(const std::string& path, const std::string& description) {
    FramePtr page;
    float base = 0;
    std::istringstream lines(description);
    for (std::string text; std::getline(lines, text);) {
        const Line line(text);
        if (line.tag() == "info") {
            metrics_.ownSize = std::abs(line.number("size")) / ImageTexture::kPixelsPerUnit;
            if (metrics_.ownSize == 0) throw std::runtime_error("its size is 0");
        } else if (line.tag() == "common") {
            base = line.number("base");
            metrics_.lineHeight = toEms(line.number("lineHeight"));
            // A stand-by, half a line below its top, until a typical glyph gives a better one.
            metrics_.middle = toEms(base) - metrics_.lineHeight / 2;
        } else if (line.tag() == "page") {
            const std::string image = std::filesystem::path(path).replace_filename(line.text("file"));
            page = Director::get().assets().image(image);
            if (auto* picture = page ? dynamic_cast<ImageTexture*>(page->texture.get()) : nullptr)
                picture->pin();
        } else if (line.tag() == "char") {
            if (!page) throw std::runtime_error("its picture is missing");
            addGlyph(line, *page, base);
        }
    }
    if (glyphs_.empty()) throw std::runtime_error("it has no characters");
    // The digit comes last, so its middle wins where the font has both.
    for (const char32_t typical : {U'H', U'0'}) {
        if (glyphs_.contains(typical)) metrics_.middle = glyphs_[typical].box.center().y;
    }
}

void BitmapFont::addGlyph(const Line& line, const Frame& page, float base) {
    const Size pixels{page.size.width * ImageTexture::kPixelsPerUnit,
                      page.size.height * ImageTexture::kPixelsPerUnit};
    const Rect rect{line.number("x"), line.number("y"), line.number("width"), line.number("height")};
    // Here y runs downwards from the picture's upper edge, so `top()` is the lower edge of the
    // character.
    if (rect.x < 0 || rect.y < 0 || rect.right() > pixels.width || rect.top() > pixels.height) {
        throw std::runtime_error("a character lies outside its picture");
    }
    // A character that is described twice keeps the later description.
    Glyph& glyph = glyphs_[line.code("id")];
    glyph.frame.texture = page.texture;
    glyph.frame.uv = {rect.x / pixels.width, rect.y / pixels.height, rect.width / pixels.width,
                      rect.height / pixels.height};
    // The description measures down from the top of the line, the box up from the baseline. With a
    // base of 30, an offset of 5 and a height of 25, the glyph stands on the baseline; a height of
    // 32 reaches 7 pixels below it.
    glyph.box = {toEms(line.number("xoffset")), toEms(base - line.number("yoffset") - rect.height),
                 toEms(rect.width), toEms(rect.height)};
    glyph.advance = toEms(line.number("xadvance"));
}

float BitmapFont::toEms(float pixels) const {
    // The divisor is the font's own size in pixels: at a size of 32, an advance of 16 is 0.5 ems.
    return pixels / (metrics_.ownSize * ImageTexture::kPixelsPerUnit);
}

float BitmapFont::advance(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? 0 : found->second.advance;
}

void BitmapFont::draw(Canvas& canvas, const GlyphRun& run, const DrawState& state) const {
    for (const PlacedGlyph& placed : run.glyphs) {
        const auto found = glyphs_.find(placed.code);
        if (found == glyphs_.end()) continue;
        const Transform fromEms{run.fontSize, 0, 0, run.fontSize, placed.at.x, placed.at.y};
        canvas.drawFrame(found->second.frame, fromEms.apply(found->second.box), state);
    }
}

}  // namespace engine
