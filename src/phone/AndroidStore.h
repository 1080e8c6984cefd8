// The stand-in for Android's store. It signs what it sells with a key of its own, and a product stays owned,
// and cannot be bought again, until it is consumed.
#pragma once

#include <optional>

#include "phone/Ledger.h"
#include "phone/Replies.h"
#include "phone/Switches.h"
#include "platform/Crypto.h"

namespace phone {

inline constexpr const char* kPackageName = "example.quembry";

class AndroidStore {
public:
    AndroidStore(const Switches& switches, Replies& replies) : switches_(switches), replies_(replies) {}

    std::string publicKey();

    void start(const platform::NativeCallback& reply);
    // Tells of every owned product, also of one that the game did not announce.
    void reportOwned(const platform::NativeCallback& reply);
    void buy(const std::string& sku, const std::string& payload, const platform::NativeCallback& reply);
    void consume(const std::string& sku, const platform::NativeCallback& reply);
    std::string query(const std::string& sku) const;

private:
    bool isDown() const { return switches_.store == Switches::Store::Down; }
    std::optional<Sale> owned(const std::string& sku) const;
    // The buy reply; nothing from a silent store.
    std::optional<std::string> sell(const std::string& sku, const std::string& payload);
    Sale writeOut(const std::string& sku, const std::string& payload);
    // Made when it is first needed, and kept from then on.
    const platform::RsaSigner& signer();

    const Switches& switches_;
    Replies& replies_;
    Ledger ledger_{"android-store.json"};
    std::optional<platform::RsaSigner> signer_;
};

}  // namespace phone
