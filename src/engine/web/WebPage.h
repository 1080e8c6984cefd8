// A web page once it is laid out: a list of things to draw, and the places of its links. Packaged pages never
// change, so the document is not kept. Boxes are in units from the page's upper left corner, and so lie below
// y = 0.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/web/WebSite.h"

namespace engine {

struct WebPage {
    struct Fill {
        Color color;
        float alpha = 1;
        float radius = 0;
    };
    struct Word {
        std::string text;
        float fontSize = 0;
        Color color;
    };
    struct Mark {
        Rect box;
        std::variant<Fill, Word, FramePtr> look;
    };
    // A link that wraps has one for each line.
    struct Link {
        Rect box;
        std::string address;
    };

    // Lays out the site's file at that package path. One that cannot be read is a fault, and gives a page
    // that says so.
    //
    // A CSS pixel is a unit, and the default font is large enough to read on a phone, so a page that is sized
    // in rems suits a browser too. The medium is "handheld", which no browser answers to. There is one
    // typeface, one radius to a box, no tiled backgrounds and no scripts.
    static WebPage load(const WebSite& site, const std::string& path, Size view);

    float height = 0;
    Color background;
    // In drawing order.
    std::vector<Mark> marks;
    std::vector<Link> links;
};

}  // namespace engine
