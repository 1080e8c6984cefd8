/*
 * Builds typed values from two JSON tables and refuses those of the wrong shape. Each getter hands
 * SimpleJsonValue a table name and a builder, and the builder throws when the number of rows is
 * wrong. The class table must also follow the order of kClassIds, because UserStrategy picks its
 * rows by place.
 */
#include "app/module/UserStrategy/UserTables.h"

#include "app/module/UserStrategy/UserStrategy.h"
#include "app/utils/Table.h"

namespace app {
namespace {

// The rows are known by their place alone, so their order in the table is part of its format. Rows
// after the tenth are not read.
ClassThresholds buildThresholds(const Rows& rows) {
    if (rows.size() < 10) throw TableError("it needs ten rows");
    const auto value = [&rows](std::size_t row) { return rows[row].integer("value"); };
    return {.idleTime = value(0),
            .idleLevels = value(1),
            .longestAsHighSpender = value(2),
            .longestAsLowSpender = value(3),
            .shopOpenings = {value(4), value(5)},
            .coinsSpent = {value(6), value(7)},
            .levelReached = {value(8), value(9)}};
}

// A new column needs a choice between `amount` for a number and `flag` for a switch.
// if_snake_revive_video goes through `amount`, and getSnakeRevive passes the number on as it is.
// The initializers must keep the order of the fields in UserClassData, or the code does not
// compile.
UserClassData parseClass(const Row& row) {
    const auto amount = [&row](const char* field) { return row.integer(field, 0); };
    const auto flag = [&row](const char* field) { return row.integer(field, 0, 1) == 1; };
    return {.class_id = row.integer("class_id"),
            .class_name = row.text("class_name"),
            .purchase_pack = row.integers("purchase_pack"),
            .recommend_pack = row.integers("recommend_pack", 1),
            .inspiring_ad = flag("inspiring_ad"),
            .inspiring_ad_num = amount("inspiring_ad_num"),
            .inspiring_ad_cd = amount("inspiring_ad_cd"),
            .inspiring_ad_cycle = amount("inspiring_ad_cycle"),
            .inspiring_levels = amount("inspiring_levels"),
            .inspiring_ad_coin = amount("inspiring_ad_coin"),
            .insert_ad = flag("insert_ad"),
            .insert_ad_num = amount("insert_ad_num"),
            .insert_ad_cd = amount("insert_ad_cd"),
            .insert_ad_cycle = amount("insert_ad_cycle"),
            .insert_levels = amount("insert_levels"),
            .insert_ad_frequency = amount("insert_ad_frequency"),
            .banner_ad = flag("banner_ad"),
            .banner_levels = amount("banner_levels"),
            .if_popup_purchase = flag("if_popup_purchase"),
            .popup_goods_id = amount("popup_goods_id"),
            .popup_purchase_levels = amount("popup_purchase_levels"),
            .popup_per_levels = amount("popup_per_levels"),
            .revive_video_per_level = amount("revive_video_per_level"),
            .revive_video_per_day = amount("revive_video_per_day"),
            .if_reward_multiple_video = flag("if_reward_multiple_video"),
            .if_wrong_video = flag("if_wrong_video"),
            .need_wrong_times = amount("need_wrong_times"),
            .need_lower_coin = amount("need_lower_coin"),
            .wrong_video_per_day = amount("wrong_video_per_day"),
            .if_snake_revive_video = amount("if_snake_revive_video")};
}

std::vector<UserClassData> buildClasses(const Rows& rows) {
    using UserStrategy::kClassIds;
    // The count must match exactly, since the loop below uses the same index for the rows and for
    // kClassIds; a fifth row would read past the end of the ids.
    if (rows.size() != kClassIds.size()) throw TableError("it needs one row for each of the four classes");
    auto classes = parseRows(rows, parseClass);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // If the first two rows were swapped, row 0 would hold 1002 and fail with "must be 1001".
        // Otherwise initStrategy would give a class the strategy type of another.
        if (classes[i].class_id != kClassIds[i])
            rows[i].fail("class_id", "must be " + std::to_string(kClassIds[i]));
    }
    return classes;
}

}  // namespace

std::shared_ptr<const ClassThresholds> classThresholds() {
    return SimpleJsonValue("user_config", buildThresholds);
}

std::shared_ptr<const std::vector<UserClassData>> userClasses() {
    return SimpleJsonValue("user_class", buildClasses);
}

}  // namespace app
