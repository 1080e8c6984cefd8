/*
 * Loads the goods table into memory and answers lookups on it by id, by type and by store product.
 * The constructor reads the rows, and the lookups then work on that one vector: getInfobyId points
 * into it, while getGoodsByType hands out a copy.
 */
#include "app/module/shop/ShopWndData.h"

#include <algorithm>

#include "app/utils/Table.h"
#include "app/utils/string_util.h"
#include "platform/System.h"

namespace app {

const std::string& GoodsInfo::sku() const {
    return platform::System::get().target() == platform::Target::Ios ? iap_id : play_id;
}

std::string GoodsInfo::dollarPrice() const {
    // Dividing by 100.0 keeps the cents: 199 gives 1.99, where an integer division would give 1.
    return "$" + string_util::decimal(cent / 100.0);
}

void ShopWndData::initData() {
    goods_ = readRows("shop", [](const Row& row) {
        return GoodsInfo{.goods_id = row.integer("goods_id"),
                         .type = row.integer("type", GoodsInfo::kShopPack, GoodsInfo::kSalePack),
                         .play_id = row.text("play_id"),
                         .iap_id = row.text("iap_id"),
                         .cent = row.integer("cent", 0),
                         .gold = row.integer("gold", 0),
                         .addition_percent = row.object("addition_percent").number("x"),
                         .special_illustration = row.text("special_illustration"),
                         .show_no_ads = row.integer("show_no_ads") == 1,
                         .displayName = row.text("displayName")};
    });
}

const GoodsInfo* ShopWndData::getInfobyId(int goodsId) const {
    // The first row wins if an id occurs twice. The pointer leads into goods_, so it must not be
    // kept across another initData.
    const auto found = std::ranges::find(goods_, goodsId, &GoodsInfo::goods_id);
    return found == goods_.end() ? nullptr : &*found;
}

std::vector<GoodsInfo> ShopWndData::getGoodsByType(int type) const {
    std::vector<GoodsInfo> goods = goods_;
    std::erase_if(goods, [type](const GoodsInfo& each) { return each.type != type; });
    return goods;
}

std::optional<std::string> ShopWndData::getSkuByGoodsid(int goodsId) const {
    const GoodsInfo* goods = getInfobyId(goodsId);
    // A row without a product for this platform gives nothing, just like an unknown id.
    if (goods == nullptr || goods->sku().empty()) return std::nullopt;
    return goods->sku();
}

}  // namespace app
