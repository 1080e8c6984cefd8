#include "phone/Ledger.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/System.h"

namespace phone {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sale, sku, orderId, receipt, signature)

std::string phoneFolder() {
    return platform::System::get().files().writablePath() + "phone/";
}

void writePhoneFile(const std::string& name, const std::string& bytes) {
    namespace fs = std::filesystem;
    const std::string path = phoneFolder() + name;
    // The folder is closed first, so the file is out of reach even before it has its own permissions.
    fs::create_directories(phoneFolder());
    fs::permissions(phoneFolder(), fs::perms::owner_all);
    if (!platform::Files::write(path, bytes)) throw std::runtime_error("cannot write " + path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

Ledger::Ledger(std::string fileName) : fileName_(std::move(fileName)) {
    const std::string path = phoneFolder() + fileName_;
    const auto text = platform::System::get().files().read(path);
    if (!text) return;
    try {
        const auto ledger = nlohmann::json::parse(*text);
        sold_ = ledger.at("sold").get<std::uint32_t>();
        open_ = ledger.at("open").get<std::vector<Sale>>();
    } catch (const nlohmann::json::exception&) {
        platform::log("stand-in phone: {} is damaged", path);
        platform::Files::setAside(path);
    }
}

std::string Ledger::nextOrderId() const {
    return fmt::format("SI.{}-{}", platform::System::get().clock().seconds(), sold_ + 1);
}

void Ledger::add(const Sale& sale) {
    auto open = open_;
    open.push_back(sale);
    replace(sold_ + 1, std::move(open));
}

void Ledger::close(const std::string& orderId) {
    auto open = open_;
    std::erase_if(open, [&orderId](const Sale& sale) { return sale.orderId == orderId; });
    replace(sold_, std::move(open));
}

void Ledger::replace(std::int64_t sold, std::vector<Sale> open) {
    writePhoneFile(fileName_, nlohmann::json{{"sold", sold}, {"open", open}}.dump(2));
    sold_ = sold;
    open_ = std::move(open);
}

}  // namespace phone
