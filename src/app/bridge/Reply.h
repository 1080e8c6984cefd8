// The form in which the native side answers: texts, cut into records and fields by fixed separators.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app::bridge {

// Called on a later frame, and never after a restart.
using Reply = std::function<void(const std::string&)>;

inline constexpr std::string_view kRecordSeparator = "###";
inline constexpr std::string_view kFieldSeparator = "@@@";

}  // namespace app::bridge
