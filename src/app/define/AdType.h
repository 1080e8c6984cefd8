// The advert placements, as the native side knows them.
#pragma once

#include <string_view>

namespace app::AD_TYPE {

inline constexpr std::string_view INSPIRING_AD = "reward";
inline constexpr std::string_view BANNER_AD = "HomeBanner";
inline constexpr std::string_view INSERT_AD = "complete";

}  // namespace app::AD_TYPE
