// An image that is sure to be shown soon, such as the next screen's background. It is held by this alone, and
// said to be expected in every frame, so that its pixels are ready when it shows, and the memory of pictures
// that nobody expects goes first. Whoever shows it takes it from the cache as usual.
#pragma once

#include <string>

#include "engine/render/Frame.h"

namespace engine {

class ExpectedImage {
public:
    // Loads the image at that path, and lets go of any other.
    void expect(const std::string& path);
    void forget();
    // Once a frame, for as long as it is expected.
    void keepExpecting() const;
    bool isExpected(const std::string& path) const { return frame_ && path_ == path; }

private:
    std::string path_;
    FramePtr frame_;
};

}  // namespace engine
