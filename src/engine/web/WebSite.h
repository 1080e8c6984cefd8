// A folder of the package that holds web pages. It decides what their addresses lead to, and so is the one
// place that keeps a page from reaching anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebSite {
    // A package path ending in "/".
    std::string folder;

    // The package path that `address` names when it stands in the file `from`. Nothing for an address with a
    // scheme, an absolute one, or one that climbs out of the folder.
    std::optional<std::string> resolve(std::string_view from, std::string_view address) const;
};

}  // namespace engine
