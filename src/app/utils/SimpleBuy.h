// How a window buys: the purchase service's results, boiled down to bought or not.
#pragma once

#include <functional>
#include <optional>

namespace app {

struct GoodsInfo;

// Calls back once, with true only when the coins have been credited. The caller's window may be gone by then.
void SimpleBuy(const GoodsInfo& goods,
               std::function<void(bool bought, std::optional<int> errorCode)> callback);

}  // namespace app
