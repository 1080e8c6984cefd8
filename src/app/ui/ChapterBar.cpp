/*
 * Places the chapter's reward markers along the bar, then shows the share reached before the win
 * and grows the bar to the share after it. The markers are clones of one model node, except the
 * one at the bar's very end, which has a node of its own. One function sets both the fill and the
 * percentage from the same share, so the two cannot drift apart.
 */
#include "app/ui/ChapterBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/define/SharedAssets.h"
#include "app/utils/UiHelpers.h"
#include "engine/widget/LoadingBar.h"

namespace app {
namespace {

constexpr double kGrowPause = 0.7;
constexpr double kGrowTime = 0.4;
constexpr int kRewardIcons = 3;

// Shares are measured from the bar's left edge: 0.5 on a bar with x = 10 and width 200 puts the
// marker at 110. The icons stop at the third, so marker 5 still shows game_Icon_coin3.png.
Node& addMarker(const Node& model, const Rect& bar, double share, int number) {
    Node& marker = model.parent()->addClone(model);
    marker.setX(bar.x + bar.width * static_cast<float>(share));
    const std::string icon = fmt::format("game_Icon_coin{}.png", std::min(kRewardIcons, number));
    need<Image>(marker, "Image_Icon").setFrame(SimpleSpriteFrame(icon, Sheet::Game));
    return marker;
}

// Only the next reward has a pointer that can be seen: an animated one in the place of its dot.
void dressMarker(Node& marker, bool isNext) {
    auto& dot = need<Image>(marker, "Image_Dot");
    dot.setFrame(SimpleSpriteFrame("game_lecel_triangle_1.png", Sheet::Game));
    dot.setOpacity(0);
    if (!isNext) return;
    need(marker, "Image_Icon_bg").setScale(1);
    addLoop(*dot.parent(), "Task_progress/Task_progress", "animation", {dot.position()}).setName("Pointer");
}

void placeMarkers(Node& barNode, const Rect& bar, const rules::ChapterProgress& progress) {
    Node& model = need(barNode, "Node_Mid");
    Node& last = need(barNode, "Node_Max");
    last.setVisible(false);
    bool isNext = true;
    int number = 0;
    // Hidden rewards are counted too, so a marker keeps its icon as the bar passes others. With
    // shares 0.3, 0.6 and 1 and a bar at 0.4, the first is hidden, the second becomes the next
    // reward with icon 2, and the third uses Node_Max.
    for (const double share : progress.arr) {
        ++number;
        Node& marker = share < 1 ? addMarker(model, bar, share, number) : last;
        marker.setVisible(share > progress.before());
        if (marker.isVisible()) dressMarker(marker, std::exchange(isNext, false));
    }
    // The model can go only now, as the loop clones it and finds the parent through it.
    model.removeFromParent();
}

}  // namespace

void showChapterBar(Node& barNode, const rules::ChapterProgress& progress) {
    auto& bar = need<LoadingBar>(barNode, "LoadingBar_1");
    auto& label = need<Label>(barNode, "Fnt_Percent");
    placeMarkers(barNode, bar.boundingBox(), progress);

    const auto grow = [&bar, &label, from = progress.before(), to = progress.after()](float done) {
        const double share = std::lerp(from, to, static_cast<double>(done));
        bar.setPercent(static_cast<float>(share * 100));
        label.setText(fmt::format("{}%", rules::wholePercent(share)));
    };
    // Sets the old share at once, since the tween starts only after the pause.
    grow(0);
    bar.runAction(act::sequence(act::delay(kGrowPause), act::tween(kGrowTime, grow)));
}

}  // namespace app
