// What the shop and the sale offer share: a button that buys a pack, and what the player sees afterwards.
#pragma once

#include <cstdint>

#include "app/base/PopupWnd.h"

namespace app {

struct GoodsInfo;

// Opens the prize window on coins that the player already owns.
void showCoinsReceived(std::int64_t coins);

class SellingWnd : public PopupWnd {
protected:
    // The button rests while the store has its order. The window can be closed meanwhile, and the outcome is
    // shown all the same.
    void buyOnClick(Widget& button, const GoodsInfo& goods, float zoom = 0);

private:
    void buy(Widget& button, const GoodsInfo& goods);
};

}  // namespace app
