#include "phone/AndroidStore.h"

#include <nlohmann/json.hpp>

#include "platform/System.h"

namespace phone {
namespace {

using nlohmann::json;

constexpr const char* kKeyFile = "store-key";

// The store's response codes.
enum class Refusal { Cancelled = 1, Unreachable = 2, Error = 6, AlreadyOwned = 7 };

std::string refusal(Refusal code) {
    return json{{"result", "0"}, {"errorCode", static_cast<int>(code)}}.dump();
}

std::string bought(const std::string& purchase, const std::string& signature) {
    return json{{"result", "1"}, {"data", purchase + "@@@" + signature}}.dump();
}

}  // namespace

std::string AndroidStore::publicKey() {
    return signer().publicKey();
}

void AndroidStore::start(const platform::NativeCallback& reply) {
    replies_.send(reply, isDown() ? "0" : "1");
}

void AndroidStore::reportOwned(const platform::NativeCallback& reply) {
    if (isDown()) return replies_.send(reply, "{}");
    if (ledger_.open().empty()) return replies_.send(reply, json{{"result", "1"}}.dump());
    for (const Sale& sale : ledger_.open()) {
        const json report{
            {"result", "1"}, {"sku", sale.sku}, {"orijson", sale.receipt}, {"signature", sale.signature}};
        replies_.send(reply, report.dump());
    }
}

void AndroidStore::buy(const std::string& sku, const std::string& payload,
                       const platform::NativeCallback& reply) {
    if (const auto answer = sell(sku, payload)) replies_.send(reply, *answer);
}

void AndroidStore::consume(const std::string& sku, const platform::NativeCallback& reply) {
    const auto sale = isDown() ? std::nullopt : owned(sku);
    if (sale) ledger_.close(sale->orderId);
    replies_.send(reply, sale ? "1" : "0");
}

std::string AndroidStore::query(const std::string& sku) const {
    if (isDown()) throw std::runtime_error("the store is down");
    const auto sale = owned(sku);
    return (sale ? json{{"result", "1"}, {"OriginalJson", sale->receipt}} : json{{"result", "0"}}).dump();
}

std::optional<Sale> AndroidStore::owned(const std::string& sku) const {
    for (const Sale& sale : ledger_.open()) {
        if (sale.sku == sku) return sale;
    }
    return std::nullopt;
}

std::optional<std::string> AndroidStore::sell(const std::string& sku, const std::string& payload) {
    using enum Switches::Store;
    if (switches_.store == Down) return refusal(Refusal::Unreachable);
    if (switches_.store == Cancels) return refusal(Refusal::Cancelled);
    if (switches_.store == Fails) return refusal(Refusal::Error);
    if (owned(sku)) return refusal(Refusal::AlreadyOwned);

    const Sale sale = writeOut(sku, payload);
    if (switches_.store == Forges) {
        return bought(sale.receipt, platform::encodeBase64(signer().sign("another purchase")));
    }
    ledger_.add(sale);
    if (switches_.store == Silent) return std::nullopt;
    return bought(sale.receipt, sale.signature);
}

Sale AndroidStore::writeOut(const std::string& sku, const std::string& payload) {
    const std::string orderId = ledger_.nextOrderId();
    const json purchase{{"orderId", orderId},
                        {"packageName", kPackageName},
                        {"productId", sku},
                        {"purchaseTime", platform::System::get().clock().seconds() * 1000},
                        {"developerPayload", payload},
                        {"purchaseToken", "stand-in-token-" + orderId}};
    const std::string text = purchase.dump();
    return {sku, orderId, text, platform::encodeBase64(signer().sign(text))};
}

const platform::RsaSigner& AndroidStore::signer() {
    if (signer_) return *signer_;
    const std::string path = phoneFolder() + kKeyFile;
    if (const auto kept = platform::System::get().files().read(path)) {
        signer_ = platform::RsaSigner::fromPrivateKey(*kept);
        if (signer_) return *signer_;
        platform::Files::setAside(path);
    }
    const auto made = platform::RsaSigner::generate();
    writePhoneFile(kKeyFile, made.privateKey());
    return signer_.emplace(made);
}

}  // namespace phone
