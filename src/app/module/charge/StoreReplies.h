// The stores' replies as typed records. They come from outside, so any text may arrive; one that is not of
// its form gives nothing.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace app::store_replies {

// A purchase as Android's store wrote and signed it.
struct SignedPurchase {
    // "" when the text has none.
    std::string orderId() const;
    // Whether the owner of the key signed exactly this text, and not for another product.
    bool isGenuine(const std::string& sku, const std::string& publicKey) const;

    std::string text;
    std::string signature;
};

struct NotBought {
    std::optional<int> errorCode;
};

struct GoodsReport {
    bool hasResult = false;
    // "" when the report names no owned product.
    std::string sku;
    SignedPurchase purchase;
};

struct Inventory {
    bool owned = false;
    std::string orderId;
};

struct Price {
    std::string currency;
    double hundredths = 0;
};

std::optional<std::variant<SignedPurchase, NotBought>> buyReply(const std::string& text);
GoodsReport goodsReport(const std::string& text);
std::optional<Inventory> inventory(const std::string& text);
std::optional<Price> priceDetail(const std::string& text);
// From the id and receipt of an iOS transaction.
std::optional<std::string> transactionId(const std::string& text);

}  // namespace app::store_replies
