// The small picture that stands for a reward.
#pragma once

#include "app/define/SharedAssets.h"
#include "app/rules/Reward.h"
#include "app/utils/UiHelpers.h"

namespace app {

// Each window has its own picture for coins. Null for an id that is no reward.
inline engine::FramePtr rewardIcon(int id, std::string_view coinFrame,
                                   std::string_view coinSheet = Sheet::Common) {
    switch (id) {
        case ITEM_TYPE::COIN:
            return SimpleSpriteFrame(coinFrame, coinSheet);
        case ITEM_TYPE::HINT:
            return SimpleSpriteFrame("common_Icon_Hint.png", Sheet::Common);
        case ITEM_TYPE::FILL:
            return SimpleSpriteFrame("common_Icon_Fill.png", Sheet::Common);
        case ITEM_TYPE::BRUSH:
            return SimpleSpriteFrame("common_Icon_Brush.png", Sheet::Common);
        default:
            return nullptr;
    }
}

}  // namespace app
