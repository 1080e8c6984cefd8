/*
 * Reads the stores' texts into records, for the purchase flow and the recovery to act on.
 * Android's purchase and inventory replies are JSON, of which field reads one member at a time;
 * prices and iOS transactions are split at a separator. An empty optional means that the text
 * could not be understood, which callers keep apart from a clear no.
 */
#include "app/module/charge/StoreReplies.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "app/bridge/Reply.h"
#include "app/utils/string_util.h"
#include "platform/Crypto.h"

namespace app::store_replies {
namespace {

using nlohmann::json;

json parse(const std::string& text) {
    return json::parse(text, nullptr, false);
}

// Native code is as likely to write 0 as "0", so a whole number reads as its digits.
std::optional<std::string> field(const json& object, const char* key) {
    // On anything but an object find returns the end, so text that failed to parse reads as a
    // missing field.
    const auto value = object.find(key);
    if (value == object.end()) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    return value->is_number_integer() ? std::optional(value->dump()) : std::nullopt;
}

template <class Number>
std::optional<Number> wholeNumber(const std::string& text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // The whole text must be digits, with a minus sign at most: "12a", "" and a number too large
    // for the type all give nothing.
    return read.ec == std::errc() && read.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string SignedPurchase::orderId() const {
    return field(parse(text), "orderId").value_or("");
}

bool SignedPurchase::isGenuine(const std::string& sku, const std::string& publicKey) const {
    const auto bytes = platform::decodeBase64(signature);
    // The signature covers the text byte for byte, so it must be kept as received and not written
    // anew from parsed JSON.
    return bytes && platform::verifyRsaSha1(publicKey, text, *bytes) &&
           field(parse(text), "productId").value_or(sku) == sku;
}

std::optional<std::variant<SignedPurchase, NotBought>> buyReply(const std::string& text) {
    const json reply = parse(text);
    if (!reply.contains("result")) return std::nullopt;
    // Matches 0 and "0" alike. A missing or unreadable errorCode still means not bought, only
    // without a code.
    if (field(reply, "result") == "0")
        return NotBought{wholeNumber<int>(field(reply, "errorCode").value_or(""))};
    const auto halves = string_util::split(field(reply, "data").value_or(""), bridge::kFieldSeparator);
    if (halves.size() < 2) return std::nullopt;
    const SignedPurchase purchase{halves[0], halves[1]};
    // Credit is recorded by order id, so a purchase without one counts as unreadable, and the
    // caller treats it as a possible charge.
    if (purchase.orderId().empty()) return std::nullopt;
    return purchase;
}

GoodsReport goodsReport(const std::string& text) {
    const json reply = parse(text);
    const auto result = reply.find("result");
    // Anything but null and false counts as a result, even 0 or an empty string.
    GoodsReport report{result != reply.end() && !result->is_null() && *result != false};
    const auto sku = field(reply, "sku");
    const auto purchase = field(reply, "orijson");
    const auto signature = field(reply, "signature");
    // All three or none: a purchase without its signature could not be checked later.
    if (sku && purchase && signature) {
        report.sku = *sku;
        report.purchase = {*purchase, *signature};
    }
    return report;
}

std::optional<Inventory> inventory(const std::string& text) {
    const json answer = parse(text);
    const auto result = field(answer, "result");
    if (!result) return std::nullopt;
    // Any result other than 1 means not owned, which makes the recovery drop the pending order;
    // that is why a missing result returns nothing above.
    if (*result != "1") return Inventory{};
    // Wrapped without a signature just to read the id; nothing is verified here.
    return Inventory{true, SignedPurchase{field(answer, "OriginalJson").value_or("")}.orderId()};
}

std::optional<Price> priceDetail(const std::string& text) {
    constexpr double kMicrosPerHundredth = 10'000;
    const auto halves = string_util::split(text, "#");
    const auto micros = halves.size() == 2 ? wholeNumber<std::int64_t>(halves[1]) : std::nullopt;
    if (!micros) return std::nullopt;
    // "USD#1990000" gives USD and 1990000 / 10000 = 199 hundredths, that is 1.99.
    return Price{halves[0], static_cast<double>(*micros) / kMicrosPerHundredth};
}

std::optional<std::string> transactionId(const std::string& text) {
    const auto halves = string_util::split(text, bridge::kRecordSeparator);
    const std::string& id = halves[0];
    const bool printable = std::all_of(id.begin(), id.end(), [](char c) { return c >= ' ' && c <= '~'; });
    // Text without a separator, such as the iOS codes "0" and "-1", is never taken for an id.
    return halves.size() >= 2 && !id.empty() && printable ? std::optional(id) : std::nullopt;
}

}  // namespace app::store_replies
