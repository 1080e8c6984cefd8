/*
 * Turns an HTML page into a flat list of marks and link boxes, with litehtml doing the parsing and
 * the layout. `WebPage::load` reads the source and hands it to a `PageRecorder`, which the library
 * calls back for fonts, text widths, picture sizes and style sheets, and then to draw. The drawing
 * calls append to `page_.marks`, so the order of the calls becomes the drawing order. Links are
 * gathered last, from the elements in their final places, and the page is then moved out of the
 * recorder.
 */
#include "engine/web/WebPage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <litehtml/litehtml.h>

#include "engine/render/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/Text.h"
#include "engine/scene/Director.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace engine {
namespace {

namespace html = litehtml;

// Lengths in em grow from this too: an h1 at 2em comes to 52 unless the page sets other sizes.
constexpr int kDefaultFontSize = 26;
constexpr int kUnderlineWidth = 2;

// The library comes without the style sheet that tells a paragraph from a span.
constexpr const char* kDefaultStyles = R"(
    html, body, div, p, h1, h2, h3, ul, ol, header, main, nav, section, footer { display: block }
    head, script, style, [hidden] { display: none }
    br { display: block }
    img { display: inline-block }
    li { display: list-item }
    body, p, h1, h2, h3, ul, ol { margin: 0.75em }
    ul, ol { padding-left: 1em }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    a { text-decoration: underline }
)";

constexpr const char* kMissingPage =
    R"(<p style="margin-top: 4em; text-align: center">This page could not be opened.</p>)";

// The library's y grows downwards from the top of a box. A box at y 10 with a height of 20 has its
// bottom at 30, and so becomes y -30 with the height unchanged.
Rect toRect(const html::position& at) {
    return {static_cast<float>(at.x), static_cast<float>(-at.bottom()), static_cast<float>(at.width),
            static_cast<float>(at.height)};
}

Color toColor(const html::web_color& color) {
    return {color.red, color.green, color.blue};
}

WebPage::Fill toFill(const html::web_color& color, int radius = 0) {
    return {toColor(color), static_cast<float>(color.alpha) / 255, static_cast<float>(radius)};
}

int rounded(float length) {
    return static_cast<int>(std::lround(length));
}

// Answers the library's questions about fonts and files, and writes what it draws into a page.
class PageRecorder final : public html::document_container {
public:
    PageRecorder(const WebSite& site, std::string path, Size view)
        : site_(site), path_(std::move(path)), view_(0, 0, rounded(view.width), rounded(view.height)) {}

    // Callable only on an rvalue, since it moves the page out and leaves the recorder spent. If
    // the library gives no document, the page comes back empty, with a height of 0.
    WebPage record(const std::string& source) && {
        html::context context;
        context.load_master_stylesheet(kDefaultStyles);
        if (const auto document = html::document::createFromUTF8(source.c_str(), this, &context)) {
            // Elements have their places and the document its height only after this, so drawing
            // and the search for links must follow it.
            document->render(view_.width);
            const html::position whole(0, 0, view_.width, std::max(document->height(), view_.height));
            document->draw(0, 0, 0, &whole);
            page_.height = static_cast<float>(document->height());
            if (document->root()) findLinks(*document->root());
        }
        return std::move(page_);
    }

private:
    struct Face {
        float size = 0;
        int ascent = 0;
        bool underlined = false;
    };

    // A font's handle is its place in `faces_`, from 1.
    html::uint_ptr create_font(const char* /*family*/, int size, int /*weight*/, html::font_style /*style*/,
                               unsigned decoration, html::font_metrics* metrics) override {
        const Font::Metrics ems = Font::load(std::string(kDefaultFont))->metrics();
        Face face{static_cast<float>(std::max(size, 1))};
        face.ascent = rounded((ems.lineHeight / 2 + ems.middle) * face.size);
        face.underlined = (decoration & html::font_decoration_underline) != 0;
        metrics->height = rounded(ems.lineHeight * face.size);
        metrics->ascent = face.ascent;
        // Taken from the two rounded values, so that ascent and descent add up to the height
        // exactly.
        metrics->descent = metrics->height - face.ascent;
        metrics->x_height = size / 2;
        // Spaces have to reach `draw_text`, or an underline would break between words.
        metrics->draw_spaces = true;
        faces_.push_back(face);
        // Read after the push, so the first font gets 1 and is found again at index 0 by `font -
        // 1`.
        return faces_.size();
    }

    int text_width(const char* text, html::uint_ptr font) override {
        // Measured at the size that `draw_text` records, so that the layout fits what is drawn.
        return rounded(measureText(text, {.fontSize = faces_.at(font - 1).size}).width);
    }

    void draw_text(html::uint_ptr /*device*/, const char* text, html::uint_ptr font, html::web_color color,
                   const html::position& at) override {
        const Face& face = faces_.at(font - 1);
        if (face.underlined) {
            // The line starts its own thickness below the baseline: with a top of 100 and an
            // ascent of 20 it runs from 122 to 124.
            add({at.x, at.y + face.ascent + kUnderlineWidth, at.width, kUnderlineWidth}, toFill(color));
        }
        // A lone space has had its underline by now and leaves nothing else to draw.
        if (std::string_view(text) != " ") add(at, WebPage::Word{text, face.size, toColor(color)});
    }

    void draw_list_marker(html::uint_ptr /*device*/, const html::list_marker& marker) override {
        // The kind of marker is not looked at: each becomes a fill whose radius is the width of
        // its box.
        add(marker.pos, toFill(marker.color, marker.pos.width));
    }

    void get_image_size(const char* address, const char* base, html::size& size) override {
        const FramePtr frame = picture(address, base);
        size.width = frame ? rounded(frame->size.width) : 0;
        size.height = frame ? rounded(frame->size.height) : 0;
    }

    void draw_background(html::uint_ptr /*device*/, const html::background_paint& paint) override {
        // The root's colour becomes the page's background and not a mark, so it has no box of its
        // own in the list.
        if (paint.color.alpha > 0 && paint.is_root) {
            page_.background = toColor(paint.color);
        } else if (paint.color.alpha > 0) {
            add(paint.clip_box, toFill(paint.color, paint.border_radius.top_left_x));
        }
        // Added after the colour, so the picture lies on top of it. An element without a picture
        // has an empty address, which resolves to nothing.
        if (FramePtr frame = picture(paint.image.c_str(), paint.baseurl.c_str())) {
            add({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height},
                std::move(frame));
        }
    }

    void draw_borders(html::uint_ptr /*device*/, const html::borders& borders, const html::position& at,
                      bool /*root*/) override {
        const auto& [left, top, right, bottom, radius] = borders;
        if (radius.top_left_x > 0 && underlayBorder(borders, at)) return;
        // Reached for square corners, and for round ones that had no matching fill to work on. Top
        // and bottom come last, so they cover the sides where these meet at the corners.
        addSide(left, {at.x, at.y, left.width, at.height});
        addSide(right, {at.right() - right.width, at.y, right.width, at.height});
        addSide(top, {at.x, at.y, at.width, top.width});
        addSide(bottom, {at.x, at.bottom() - bottom.width, at.width, bottom.width});
    }

    void import_css(std::string& text, const std::string& address, std::string& base) override {
        const std::optional<std::string> path = resolve(address.c_str(), base.c_str());
        // Once each, or sheets that import each other would never end.
        if (!path || !styleSheets_.insert(*path).second) return;
        const std::optional<std::string> styles = platform::System::get().files().read(*path);
        if (!styles) platform::fault("Cannot load the style sheet {}", *path);
        text = styles.value_or("");
        // Addresses inside the sheet are relative to the sheet, not to the page.
        base = *path;
    }

    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_handheld;
        media.width = media.device_width = view_.width;
        media.height = media.device_height = view_.height;
    }

    void get_client_rect(html::position& client) const override { client = view_; }
    // Multiplied before the whole-number division: 12 points give 16 and 10 give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_language(std::string& language, std::string& /*culture*/) const override { language = "en"; }

    // The rest is for a browser.
    void delete_font(html::uint_ptr /*font*/) override {}
    // Nothing to do here: `picture` fetches an image when its size or its drawing is first asked
    // for.
    void load_image(const char* /*address*/, const char* /*base*/, bool /*redraw*/) override {}
    void set_caption(const char* /*caption*/) override {}
    void set_base_url(const char* /*base*/) override {}
    void link(const html::document::ptr& /*document*/, const html::element::ptr& /*element*/) override {}
    void on_anchor_click(const char* /*address*/, const html::element::ptr& /*element*/) override {}
    void transform_text(std::string& /*text*/, html::text_transform /*transform*/) override {}
    void set_cursor(const char* /*cursor*/) override {}
    void set_clip(const html::position& /*at*/, const html::border_radiuses& /*radius*/, bool /*across*/,
                  bool /*down*/) override {}
    void del_clip() override {}
    html::element::ptr create_element(const char* /*tag*/, const html::string_map& /*attributes*/,
                                      const html::document::ptr& /*document*/) override {
        // Null leaves it to the library to make its own element for the tag.
        return nullptr;
    }

    template <class Look>
    void add(const html::position& at, Look look) {
        page_.marks.push_back({toRect(at), std::move(look)});
    }

    void addSide(const html::border& side, const html::position& at) {
        // The styles `none` and `hidden` come first in the library's list. Those after them,
        // dashed and dotted too, are drawn as a solid bar.
        if (side.width > 0 && side.style > html::border_style_hidden) add(at, toFill(side.color));
    }

    // A round border is a box in the colour of its lower side, under the background that was just drawn.
    bool underlayBorder(const html::borders& borders, const html::position& at) {
        // Works only if the last mark is a fill of this very box. With a transparent background,
        // or a picture on top of the colour, it changes nothing and the caller draws straight
        // sides.
        if (page_.marks.empty() || page_.marks.back().box != toRect(at)) return false;
        auto* const fill = std::get_if<WebPage::Fill>(&page_.marks.back().look);
        if (fill == nullptr) return false;
        // The old fill is recoloured in place as the border, and its former look comes back as a
        // smaller box on top. A box 100 wide with borders of 2 and a radius of 8 gets a face 96
        // wide with a radius of 6.
        WebPage::Fill face = std::exchange(*fill, toFill(borders.bottom.color, borders.radius.top_left_x));
        face.radius -= static_cast<float>(borders.left.width);
        add({at.x + borders.left.width, at.y + borders.top.width,
             at.width - borders.left.width - borders.right.width,
             at.height - borders.top.width - borders.bottom.width},
            face);
        return true;
    }

    // `base` is the style sheet that holds the address, if one does.
    std::optional<std::string> resolve(const char* address, const char* base) const {
        // A null or empty base means that the address stands in the page itself. A null address
        // counts as empty, which the site resolves to nothing.
        return site_.resolve(base != nullptr && *base != '\0' ? base : path_,
                             address != nullptr ? address : "");
    }

    FramePtr picture(const char* address, const char* base) {
        const std::optional<std::string> path = resolve(address, base);
        if (!path) return nullptr;
        // One entry for each path, so a picture is asked for once however often the page uses it.
        // A null result is kept as well and not tried again.
        const auto [entry, isNew] = pictures_.try_emplace(*path);
        if (isNew) {
            Assets& assets = Director::get().assets();
            entry->second = assets.image(*path);
            // Only the page holds it, so it is freed with the page.
            assets.dropImage(*path);
        }
        return entry->second;
    }

    void findLinks(html::element& element) {
        if (!element.is_visible()) return;
        const char* const address = element.get_attr("href");
        if (address != nullptr && std::string_view(element.get_tagName()) == "a") {
            // The search does not go inside a link. An `a` without an `href` is no link, and its
            // children are searched like those of other elements.
            for (const html::position& box : boxesOf(element)) page_.links.push_back({toRect(box), address});
            return;
        }
        for (int i = 0; i < static_cast<int>(element.get_children_count()); ++i)
            findLinks(*element.get_child(i));
    }

    static html::position::vector boxesOf(html::element& element) {
        html::position place = element.get_placement();
        // A block link can be touched over its padding and border too. Content at 20, 30 of size
        // 100 by 40, with a padding of 10 and a border of 2 all round, gives a box at 8, 18 of
        // size 124 by 64.
        if (element.get_display() != html::display_inline) {
            place += element.get_paddings();
            place += element.get_borders();
            return {place};
        }
        html::position::vector lines;
        element.get_inline_boxes(lines);
        // The library gives these boxes relative to the element, so its place is added to get
        // places on the page.
        for (html::position& line : lines) line.move_to(place.x + line.x, place.y + line.y);
        return lines;
    }

    const WebSite& site_;
    std::string path_;
    html::position view_;
    std::vector<Face> faces_;
    // Shares the frames with the marks, which keep those they show once the recorder is gone.
    std::map<std::string, FramePtr> pictures_;
    std::set<std::string> styleSheets_;
    WebPage page_;
};

}  // namespace

WebPage WebPage::load(const WebSite& site, const std::string& path, Size view) {
    const std::optional<std::string> source = platform::System::get().files().read(path);
    if (!source) platform::fault("Cannot load the web page {}", path);
    // The substitute goes through the same recorder, so it is laid out for the same view and with
    // the same default styles as a real page.
    return PageRecorder(site, path, view).record(source.value_or(kMissingPage));
}

}  // namespace engine
