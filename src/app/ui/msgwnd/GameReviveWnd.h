// Offers more guesses for coins. It ends in a revive, for those coins or for a video, or in the failure.
#pragma once

#include <optional>

#include "app/ui/msgwnd/LevelPopupWnd.h"

namespace app {

class GameReviveWnd : public LevelPopupWnd {
public:
    struct Params {
        Ref<GameWnd> screen;
        // Without one, the first offer of a level.
        std::optional<ReviveOffer> offer;
    };

    explicit GameReviveWnd(const Params& params);

private:
    void buy();
    void decline();

    ReviveOffer offer_;
};

}  // namespace app
