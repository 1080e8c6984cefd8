// What sets the four user classes apart, beyond their rows in the table.
#pragma once

#include "app/module/UserStrategy/AdStrategyBase.h"

namespace app {

// The advert user, who leaves the class only by buying.
class AdStrategy1 : public AdStrategyBase {
public:
    using AdStrategyBase::AdStrategyBase;
};

// The low spender, who becomes an advert user in time; a keen newcomer becomes a high spender first.
class AdStrategy2 : public AdStrategyBase {
public:
    using AdStrategyBase::AdStrategyBase;
    void checkValid(const UserStrategyRecord& record) override;
};

// The high spender, who becomes a low spender in time, and sooner when hardly playing.
class AdStrategy3 : public AdStrategyBase {
public:
    using AdStrategyBase::AdStrategyBase;
    void checkValid(const UserStrategyRecord& record) override;
};

// The paying user, who is shown nothing, whatever the table says.
class AdStrategy4 : public AdStrategyBase {
public:
    using AdStrategyBase::AdStrategyBase;
    void popAdBar() override {}
    bool popEncourageAd(std::function<void(int)> /*endPlayCallback*/) override { return false; }
    bool popInsertAd() override { return false; }
    bool popRecommonBuy() override { return false; }
    bool canShowAD() const override { return false; }
};

}  // namespace app
