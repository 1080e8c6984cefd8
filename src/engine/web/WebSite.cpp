/*
 * Turns an address in a page or sheet into a normalised package path: `site/a/b.html` with
 * `../c.png?x` gives `site/c.png`, provided that starts with `folder`. Absolute addresses and bare
 * fragments give nothing.
 */
#include "engine/web/WebSite.h"

#include <filesystem>

namespace engine {

std::optional<std::string> WebSite::resolve(std::string_view from, std::string_view address) const {
    address = address.substr(0, address.find_first_of("?#"));
    if (address.empty() || address.front() == '/' || address.find_first_of(":\\") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path = std::filesystem::path(from).replace_filename(address).lexically_normal();
    if (!path.starts_with(folder) || path.ends_with('/')) return std::nullopt;
    return path;
}

}  // namespace engine
