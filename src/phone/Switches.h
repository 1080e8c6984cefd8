// How the stand-in phone behaves; may be changed at any time.
#pragma once

#include <string>
#include <vector>

namespace phone {

struct Switches {
    enum class Video { Watched, Abandoned, None };
    // A silent store charges and never replies; one that forges charges nothing and claims that it did.
    enum class Store { Sells, Cancels, Fails, Silent, Forges, Down };

    Video video = Video::Watched;
    bool interstitial = true;
    // In pixels.
    int banner = 100;
    Store store = Store::Sells;
    bool login = true;
    std::string attribution;
    // Native methods whose calls fail.
    std::vector<std::string> broken;
};

}  // namespace phone
