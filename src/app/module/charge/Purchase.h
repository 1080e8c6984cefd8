// How a purchase ends for its buyer, and what the store said of it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace app {

namespace BuyResult {
inline constexpr int kCredited = 1;
// Refused, cancelled, or not sold by Android's store.
inline constexpr int kNotBought = 0;
inline constexpr int kFailedOnIos = -1;
}  // namespace BuyResult

// The game's own reasons for a refusal. Any other code is the Android store's.
namespace BuyError {
inline constexpr int kStoreNotReady = -2001;
inline constexpr int kAnotherInFlight = -2002;
inline constexpr int kNoSuchProduct = -1000;
inline constexpr int kStillPending = 7;
}  // namespace BuyError

using BuyCallback = std::function<void(int result, std::optional<int> code)>;

struct OrderInfo {
    // "" on the desktop, which has no store.
    std::string orderId;
    // Only Android's store tells what was paid; the price is in hundredths of the currency's unit.
    std::optional<std::string> currency;
    std::optional<double> price;
};

}  // namespace app
