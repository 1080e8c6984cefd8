// What a game server has reported about purchases: the first purchase, the goods on offer and the two
// privilege cards.
#pragma once

#include <utility>
#include <vector>

namespace app {

class ChargeData {
public:
    void update_first_charge(bool state) { m_firstcharge = state; }
    bool get_first_charge() const { return m_firstcharge; }

    void update_chargeid(std::vector<int> ids) { m_chargeids = std::move(ids); }
    const std::vector<int>& get_chargeid() const { return m_chargeids; }

    void update_cards_state(bool mcardState, int mcardDaysLeft, bool gcardState) {
        m_mcard_state = mcardState;
        m_mcard_leftday = mcardDaysLeft;
        m_gcard_state = gcardState;
    }
    bool get_mcard_state() const { return m_mcard_state; }
    int get_mcard_leftday() const { return m_mcard_leftday; }
    bool get_gcard_state() const { return m_gcard_state; }

private:
    std::vector<int> m_chargeids;
    bool m_firstcharge = false;
    bool m_mcard_state = false;
    int m_mcard_leftday = 0;
    bool m_gcard_state = false;
};

}  // namespace app
