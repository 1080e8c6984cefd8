#include "phone/IosStore.h"

#include "platform/Errors.h"

namespace phone {
namespace {

std::string transactionOf(const Sale& sale) {
    return sale.orderId + "###" + sale.receipt;
}

}  // namespace

void IosStore::buy(const std::string& sku, const platform::NativeCallback& reply) {
    using enum Switches::Store;
    switch (switches_.store) {
        case Sells:
            replies_.later([this, reply, sale = charge(sku)] {
                if (reply({transactionOf(sale)})) finish(sale);
            });
            break;
        case Silent:
            charge(sku);
            break;
        case Cancels:
            replies_.send(reply, "0");
            break;
        // Receipts are checked on the native side here, so the game hears of a forged one as a failure.
        case Forges:
        case Fails:
        case Down:
            replies_.send(reply, "-1");
            break;
    }
}

void IosStore::restore(const platform::NativeCallback& reply) {
    if (!isAvailable()) return;
    replies_.later([this, reply] {
        const std::vector<Sale> unfinished = ledger_.open();
        for (const Sale& sale : unfinished) {
            if (reply({sale.sku, transactionOf(sale)})) finish(sale);
        }
    });
}

Sale IosStore::charge(const std::string& sku) {
    const std::string orderId = ledger_.nextOrderId();
    Sale sale{sku, orderId, "stand-in-receipt-" + orderId};
    ledger_.add(sale);
    return sale;
}

void IosStore::finish(const Sale& sale) {
    platform::guarded([&] { ledger_.close(sale.orderId); });
}

}  // namespace phone
