// Darkens the whole screen but for some rounded holes. Its mask takes every touch, also in the holes.
#pragma once

#include <memory>
#include <string>

#include "app/base/EngineNames.h"
#include "engine/scene/CutOut.h"

namespace app {

// How dark the screen is behind a lesson or a choice.
inline constexpr float kLessonShade = 150;

class Spotlight : public CutOut {
public:
    Spotlight();

    Panel& mask() const { return mask_; }
    // In screen units.
    void addHole(const Rect& box);

private:
    Panel& mask_;
};

// The line that says what to do in the spotlight.
std::unique_ptr<Label> createPrompt();
// Gives a label its text and a dark plate to fit, so that it can be read over whatever lies beneath.
void setPlatedText(Label& label, std::string text);

// A white rounded rectangle that fills the box.
std::unique_ptr<Image> createRoundedBox(const Rect& box);

}  // namespace app
