// The prices of Android's stand-in store. A real store has them from its developer console; this one reads
// the product ids and cents of the packaged goods table.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace phone {

class PriceList {
public:
    // Both are "" for a product that is not listed.
    std::string text(const std::string& sku);
    std::string detail(const std::string& sku);

private:
    std::optional<int> cents(const std::string& sku);

    std::map<std::string, int> cents_;
};

}  // namespace phone
