// Connects a game server's purchase and card messages to a manager, and sends the three claims. It needs
// Global.networkMgr.
#pragma once

#include "app/network/ServerMsg.h"
#include "platform/Lifetime.h"

namespace app {

class ChargeReceiver {
public:
    virtual ~ChargeReceiver() = default;

    virtual void recv_charge_error_s2c(const ServerMsg& message) = 0;
    virtual void recv_charge_first_state_s2c(const ServerMsg& message) = 0;
    virtual void recv_charge_first_state_update_s2c(const ServerMsg& message) = 0;
    virtual void recv_charge_first_rewards_s2c(const ServerMsg& message) = 0;
    virtual void recv_charge_recharge_init_s2c(const ServerMsg& message) = 0;
    virtual void recv_charge_recharge_update_s2c(const ServerMsg& message) = 0;
    virtual void recv_charge_success_s2c(const ServerMsg& message) = 0;
    virtual void recv_card_error_s2c(const ServerMsg& message) = 0;
    virtual void recv_card_init_s2c(const ServerMsg& message) = 0;
    virtual void recv_card_mcard_rewards_s2c(const ServerMsg& message) = 0;
    virtual void recv_card_gcard_rewards_s2c(const ServerMsg& message) = 0;
    virtual void recv_card_update_s2c(const ServerMsg& message) = 0;
};

class ChargePacket {
public:
    // The manager hears the messages for as long as this object exists.
    explicit ChargePacket(ChargeReceiver& manager);

    // Each is a locking message to the current server.
    static void send_charge_first_rewards_c2s();
    static void send_card_receive_mcard_c2s();
    static void send_card_receive_gcard_c2s();

private:
    platform::Lifetime lifetime_;
};

}  // namespace app
