// What a stand-in store has charged for and not yet seen consumed or finished. Every change is on disk before
// it counts, so the ledger outlives a killed game as a real store's would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace phone {

// The phone's own folder in the writable path, ending in "/".
std::string phoneFolder();
// Writes a file there that only its owner can read. Throws when it cannot.
void writePhoneFile(const std::string& name, const std::string& bytes);

struct Sale {
    std::string sku;
    std::string orderId;
    // Android's signed purchase text and its signature; on iOS only the receipt.
    std::string receipt;
    std::string signature;
};

class Ledger {
public:
    explicit Ledger(std::string fileName);

    const std::vector<Sale>& open() const { return open_; }
    // Never one that was given before, even if the ledger has been lost since.
    std::string nextOrderId() const;

    // Both throw, and change nothing, when the ledger cannot be written.
    void add(const Sale& sale);
    void close(const std::string& orderId);

private:
    void replace(std::int64_t sold, std::vector<Sale> open);

    std::string fileName_;
    std::int64_t sold_ = 0;
    std::vector<Sale> open_;
};

}  // namespace phone
