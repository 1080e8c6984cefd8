/*
 * Passes named server messages to a ChargeReceiver by way of a table, and sends claims that
 * consist of a name alone. The constructor registers one handler for each row, so a new message
 * needs a row here and a method in the receiver.
 */
#include "app/module/charge/ChargePacket.h"

#include <array>

#include "app/Global.h"
#include "app/network/NetworkManager.h"

namespace app {
namespace {

struct Route {
    const char* name;
    // Called through a member pointer, a virtual method still runs the receiver's override.
    void (ChargeReceiver::*receive)(const ServerMsg&);
};

// The size must match the rows: too many do not compile, while too few leave entries with a null
// name and method, which the constructor would register.
constexpr std::array<Route, 12> kRoutes{{
    {"charge_error_s2c", &ChargeReceiver::recv_charge_error_s2c},
    {"charge_first_state_s2c", &ChargeReceiver::recv_charge_first_state_s2c},
    {"charge_first_state_update_s2c", &ChargeReceiver::recv_charge_first_state_update_s2c},
    {"charge_first_rewards_s2c", &ChargeReceiver::recv_charge_first_rewards_s2c},
    {"charge_recharge_init_s2c", &ChargeReceiver::recv_charge_recharge_init_s2c},
    {"charge_recharge_update_s2c", &ChargeReceiver::recv_charge_recharge_update_s2c},
    {"charge_success_s2c", &ChargeReceiver::recv_charge_success_s2c},
    {"card_error_s2c", &ChargeReceiver::recv_card_error_s2c},
    {"card_init_s2c", &ChargeReceiver::recv_card_init_s2c},
    {"card_mcard_rewards_s2c", &ChargeReceiver::recv_card_mcard_rewards_s2c},
    {"card_gcard_rewards_s2c", &ChargeReceiver::recv_card_gcard_rewards_s2c},
    {"card_update_s2c", &ChargeReceiver::recv_card_update_s2c},
}};

void claim(const char* name) {
    NetworkManager& network = *Global.networkMgr;
    network.SendMsg({.msgname = name}, true, network.currentServer());
}

}  // namespace

ChargePacket::ChargePacket(ChargeReceiver& manager) {
    for (const Route& route : kRoutes) {
        // The route is copied, but the manager is held by reference and must outlive this object.
        const auto handler = [&manager, route](const ServerMsg& message) {
            (manager.*route.receive)(message);
        };
        // Nothing here takes a handler back; it is the guard that keeps a message from reaching
        // the manager once lifetime_ has ended.
        Global.networkMgr->AddHandler(route.name, lifetime_.guard(handler));
    }
}

void ChargePacket::send_charge_first_rewards_c2s() {
    claim("charge_first_rewards_c2s");
}

void ChargePacket::send_card_receive_mcard_c2s() {
    claim("card_receive_mcard_c2s");
}

void ChargePacket::send_card_receive_gcard_c2s() {
    claim("card_receive_gcard_c2s");
}

}  // namespace app
