// Numbers as the player reads them, and the splitting of the texts that the native side sends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app::string_util {

// With a comma before every group of three digits: "1,000".
std::string numToStr(std::int64_t number);

// At most 14 significant digits and no trailing zeros: "1.99", "5".
std::string decimal(double number);

// Keeps empty fields, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// ASCII letters only.
std::string upper(std::string_view text);

}  // namespace app::string_util
