/*
 * Loads layouts from JSON and checks the node trees they become. The fixture writes a file of
 * shared styles, and load writes one view file and hands it to loadLayout. A layout that loaded
 * well is kept, so a later load in the same test does not read the new text; one that failed is
 * read afresh. Mistakes in the layout itself throw LayoutError, while missing or unsuitable
 * frames, particles and fonts are recorded as faults and still leave a tree.
 */
#include "engine/EngineTest.h"
#include "engine/render/Assets.h"
#include "engine/render/Painter.h"
#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/LayoutLoader.h"
#include "engine/widget/ScrollView.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Layouts : public EngineTest {
protected:
    Layouts() {
        // wideCard builds on card and replaces its size. ring contains itself, which is an error
        // for a layout that uses it and does not disturb the others.
        writeAsset("ui/styles.json", R"({
            "card": {"type": "panel", "size": [200, 100], "touch": true, "children": [{"name": "Shadow"}]},
            "wideCard": {"style": "card", "size": [400, 100], "comment": "for long words"},
            "ring": {"children": [{"style": "ring"}]}
        })");
    }

    std::unique_ptr<Node> load(std::string_view json) {
        writeAsset("ui/view.json", json);
        return loadLayout("ui/view");
    }
};

TEST_F(Layouts, StylesGiveDefaultsAndTheirChildrenComeFirst) {
    findGameFont();
    const auto root = load(R"({"_why": "a remark", "children": [
        {"style": "wideCard", "name": "Card", "touch": false, "children": [
            {"type": "label", "name": "Title", "text": "Hi", "textColor": "#102030", "at": ["25%", 30]}
        ]}
    ]})");

    auto& card = dynamic_cast<Panel&>(*root->find("Card"));
    auto& title = dynamic_cast<Label&>(*root->find("Title"));
    EXPECT_FALSE(card.takesTouches());
    // The style's Shadow comes before the layout's own children, so it is drawn behind the title.
    EXPECT_THAT(card.children(), ElementsAre(root->find("Shadow"), &title));
    // 25% of the 400 that wideCard sets; the 200 of card would have given 50.
    EXPECT_EQ(title.position(), (Vec2{100, 30}));
    EXPECT_EQ(title.style().color, (Color{0x10, 0x20, 0x30}));
}

TEST_F(Layouts, AnOverrideChangesOnlyTheNodeOnItsPathAndPercentagesFollow) {
    writeAsset("ui/base.json", R"({"children": [
        {"name": "Top", "children": [{"style": "card", "name": "Map"}]},
        {"name": "Center", "children": [{"children": [
            {"style": "card", "name": "Map", "children": [{"name": "Pin", "at": ["50%", "100%"]}]}
        ]}]}
    ]})");
    // The path skips the unnamed node between Center and Map. Top has a Map as well, which keeps
    // the size from its style.
    const auto root = load(R"({"extends": "ui/base", "override": {"Center/Map": {"size": [560, 560]}},
                               "children": [{"name": "Extra"}]})");

    EXPECT_EQ(root->find("Top")->find("Map")->size(), (Size{200, 100}));
    // Percentages are worked out after the override: half of 560 and all of 560.
    EXPECT_EQ(root->find("Pin")->position(), (Vec2{280, 560}));
    EXPECT_EQ(root->children().back()->name(), "Extra");
    // The base on its own still has a Map of 200 by 100, so overriding must not have changed the
    // kept copy.
    EXPECT_EQ(loadLayout("ui/base")->find("Pin")->position(), (Vec2{100, 100}));
}

TEST_F(Layouts, AScrollViewsChildrenStandInItsInnerAreaWhichStartsAtTheTop) {
    const auto root = load(R"({"type": "scroll", "size": [300, 400], "innerSize": [0, 1000],
                               "children": [{"name": "Row", "at": ["50%", "100%"]}]})");
    const auto copy = root->clone();
    // The clone needs an inner area of its own, with the row in the same place.
    for (const Node* view : {root.get(), copy.get()}) {
        const Node& row = *dynamic_cast<const ScrollView&>(*view).inner().childByName("Row");
        // An inner width of 0 gives way to the view's 300, whose half is 150. The row stands at
        // the top of the 1000 high area, and that top starts out level with the view's, at 400.
        EXPECT_EQ(row.worldPosition(), (Vec2{150, 400}));
    }
}

TEST_F(Layouts, ALayoutBringsBackItsDroppedSheetWithoutBeingReadAgain) {
    writeAsset("ui/csdResources/art.json",
               R"({"image": "art.png", "frames": {"a.png": {"rect": [0, 0, 8, 4]}}})");
    // 8 * 4 pixels of 4 bytes make the 128.
    const Bitmap picture{8, 4, std::vector<std::uint8_t>(128, 255)};
    ASSERT_TRUE(picture.savePng(package.path() + "res/ui/csdResources/art.png"));
    // At two pixels a unit the 8 by 4 frame measures 4 by 2. The button is gone at the end of the
    // statement and does not hold on to the sheet.
    EXPECT_EQ(load(R"({"sheets": ["art"], "type": "button", "frame": "a.png"})")->size(), (Size{4, 2}));

    director.assets().dropSheet("ui/csdResources/art");
    EXPECT_EQ(director.assets().textureBytes(), 0);
    // The file now holds something that would not parse, so the button has to come from the kept
    // layout, while its sheet is loaded once more.
    EXPECT_NE(dynamic_cast<Button&>(*load("no longer JSON")).frame(), nullptr);
}

TEST_F(Layouts, AMissingFrameIsAFaultButTheWindowStillOpens) {
    EXPECT_NE(load(R"({"type": "image", "frame": "lost.png"})"), nullptr);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("lost.png")));
}

TEST_F(Layouts, NamingAFileOfTheWrongKindIsAFaultAndNoCrash) {
    // Both names lead to the styles file, which exists but is neither a particle system nor a
    // font. The label stays in the tree with a width of 0.
    const auto root = load(R"({"style": "card", "children": [
        {"type": "particles", "particles": "ui/styles"},
        {"type": "label", "text": "Hi", "font": "ui/styles.json"}
    ]})");
    EXPECT_EQ(root->children().back()->size().width, 0);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("particle system"), HasSubstr("font")));
}

TEST_F(Layouts, AMalformedLayoutNamesItsFileAndWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error"},
        {"[]", "expected an object"},
        {std::string(100000, '['), "nested too deeply"},
        {R"({"children": [{}, {"name": "Ok", "text": "x"}]})",
         R"(children[1].text: unknown field of a node (in node "Ok"))"},
        {R"({"children": [{"sheets": []}]})", "children[0].sheets: unknown field"},
        {R"({"type": "slider"})", R"(type: "slider" is unknown)"},
        {R"({"type": "animation"})", R"("animation" is missing)"},
        {R"({"type": "label", "outline": {"colour": "#000000"}})", "outline.colour: unknown field"},
        {R"({"size": [1]})", "size: expected a list of 2"},
        {R"({"tag": 1e30})", "tag: expected a whole number"},
        {R"({"color": "#12"})", "is not a colour"},
        {R"({"children": [{"at": ["half", 0]}]})", "at[0]: expected a number or a percentage"},
        {R"({"at": ["50%", 0]})", "no parent"},
        {R"({"style": "nope"})", R"(no style "nope")"},
        {R"({"style": "ring"})", "ui/styles.json: ring.children[0].style"},
        {R"({"extends": "ui/view"})", "refers to itself"},
        {R"({"extends": "ui/lost"})", "ui/lost.json: no such file"},
        {R"({"override": {"Nobody": {}}})", "override.Nobody: there is no such node"},
    };
    // Every case goes through the same ui/view.json, which works because a layout that failed is
    // not kept.
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { load(bad.first); },
                    ThrowsMessage<LayoutError>(AllOf(StartsWith("ui/view.json: "), HasSubstr(bad.second))));
    }
}

}  // namespace
}  // namespace engine
