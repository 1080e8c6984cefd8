// Everything inside the stand-in phone that its native methods work on.
#pragma once

#include "phone/Adverts.h"
#include "phone/AndroidStore.h"
#include "phone/IosStore.h"
#include "phone/PriceList.h"

namespace phone {

inline constexpr const char* kDeviceName = "Stand-in phone";
inline constexpr const char* kAppVersion = QUEMBRY_VERSION;

struct Device {
    explicit Device(bool byHand) : adverts(switches, replies, byHand) {}

    void logIn(const platform::NativeCallback& reply) {
        replies.send(reply, switches.login ? "1000001###Stand-in player" : "0");
    }

    Switches switches;
    Replies replies;
    Adverts adverts;
    PriceList prices;
    AndroidStore androidStore{switches, replies};
    IosStore iosStore{switches, replies};
    std::map<std::string, std::string> savedStrings;
};

}  // namespace phone
