// The stand-in phone: the native side for runs as Android or iOS. It answers every native class and method
// that the game knows, and fails a call whose name or arguments are wrong, as a real bridge would.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "phone/Switches.h"
#include "platform/NativeSide.h"

namespace phone {

struct Device;

// One bridge call as it was made. On Android the arguments' names are empty.
struct Call {
    std::string className;
    std::string method;
    std::vector<std::pair<std::string, platform::NativeArg>> args;
};

class StandInPhone : public platform::NativeSide {
public:
    // Played by hand, adverts cover the screen for a moment and hold the engine's clock. Driven, they are
    // over by the next frame.
    enum class Pace { ByHand, Driven };

    // Needs the System and the Director, and must not outlive them.
    explicit StandInPhone(Pace pace);
    ~StandInPhone() override;

    Switches& switches();
    // Told of every bridge call, whether it succeeds or not.
    void setObserver(std::function<void(const Call&)> observer);

    // Once a frame: delivers the replies that are due.
    void step(double seconds);

    // The public half of the key with which its store signs purchases, as Base64 of its X.509 form.
    std::string publicKey();

    platform::NativeResult callAndroid(const std::string& classPath, const std::string& method,
                                       const std::vector<platform::NativeArg>& args,
                                       platform::NativeKind result) override;
    platform::NativeResult callIos(const std::string& className, const std::string& method,
                                   const std::map<std::string, platform::NativeArg>& args) override;
    void reportCrash(const std::string& message, const std::string& traceback) override;
    std::string deviceId() const override;
    std::string deviceName() const override;
    bool isOnMobileData() const override;

private:
    std::unique_ptr<Device> device_;
    std::function<void(const Call&)> observer_;
};

}  // namespace phone
