/*
 * Writes numbers as text and cuts, joins and upper-cases strings, keeping nothing between calls.
 */
#include "app/utils/string_util.h"

#include <fmt/format.h>

namespace app::string_util {

std::string numToStr(std::int64_t number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so a comma already inserted does not shift the places still to come:
    // 1234567 becomes 1234,567, then 1,234,567. firstDigit keeps a comma from landing right after
    // a minus sign: -123 stays as it is.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

std::string decimal(double number) {
    return fmt::format("{:.14g}", number);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // The separator must not be empty: it would be found at 0 again and again, and the loop would
    // not end.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(split(text, from), to));
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return result;
}

}  // namespace app::string_util
