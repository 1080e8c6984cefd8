// The stand-in for the store of iOS. A transaction stays unfinished, and is offered at every restore, until
// the game has taken a reply that tells of it.
#pragma once

#include "phone/Ledger.h"
#include "phone/Replies.h"
#include "phone/Switches.h"

namespace phone {

class IosStore {
public:
    IosStore(const Switches& switches, Replies& replies) : switches_(switches), replies_(replies) {}

    bool isAvailable() const { return switches_.store != Switches::Store::Down; }
    void buy(const std::string& sku, const platform::NativeCallback& reply);
    void restore(const platform::NativeCallback& reply);

private:
    Sale charge(const std::string& sku);
    void finish(const Sale& sale);

    const Switches& switches_;
    Replies& replies_;
    Ledger ledger_{"ios-store.json"};
};

}  // namespace phone
