// The advert rules of one user class: a row of data/user_class.json. Times are seconds.
#pragma once

#include <string>
#include <vector>

namespace app {

struct UserClassData {
    int class_id = 0;
    std::string class_name;
    // Goods ids, and places (from 1) in that list.
    std::vector<int> purchase_pack;
    std::vector<int> recommend_pack;

    // The rewarded video of the level screen's button.
    bool inspiring_ad = false;
    int inspiring_ad_num = 0;
    int inspiring_ad_cd = 0;
    int inspiring_ad_cycle = 0;
    int inspiring_levels = 0;
    int inspiring_ad_coin = 0;

    // Interstitials.
    bool insert_ad = false;
    int insert_ad_num = 0;
    int insert_ad_cd = 0;
    int insert_ad_cycle = 0;
    int insert_levels = 0;
    int insert_ad_frequency = 0;

    bool banner_ad = false;
    int banner_levels = 0;

    // The sale offer.
    bool if_popup_purchase = false;
    int popup_goods_id = 0;
    int popup_purchase_levels = 0;
    int popup_per_levels = 0;

    // Videos for a revive, for a doubled level reward and for a hint after non-words.
    int revive_video_per_level = 0;
    int revive_video_per_day = 0;
    bool if_reward_multiple_video = false;
    bool if_wrong_video = false;
    int need_wrong_times = 0;
    int need_lower_coin = 0;
    int wrong_video_per_day = 0;
    int if_snake_revive_video = 0;
};

}  // namespace app
