// Stands between the game and the stand-in phone, and changes what some native methods answer.
#pragma once

#include "fuzz/CaseText.h"
#include "platform/NativeSide.h"

namespace fuzz {

class TamperedPhone : public platform::NativeSide {
public:
    // `methods` has, by method name, any of:
    //   "gives"    the call's result; null makes the call fail, and an object stays a table on iOS
    //   "replies"  the calls of its callback, each a list of texts
    TamperedPhone(platform::NativeSide& phone, const json& methods, Marks marks)
        : phone_(phone), methods_(methods), marks_(std::move(marks)) {}

    // Makes the replies that are due. The stand-in's own replies to the same calls are not heard.
    void deliver();

    platform::NativeResult callAndroid(const std::string& classPath, const std::string& method,
                                       const std::vector<platform::NativeArg>& args,
                                       platform::NativeKind result) override;
    platform::NativeResult callIos(const std::string& className, const std::string& method,
                                   const std::map<std::string, platform::NativeArg>& args) override;
    void reportCrash(const std::string&, const std::string&) override {}
    std::string deviceId() const override { return phone_.deviceId(); }
    std::string deviceName() const override { return phone_.deviceName(); }
    bool isOnMobileData() const override { return phone_.isOnMobileData(); }

private:
    void takeOverCallback(const std::string& method, platform::NativeArg& arg);
    platform::NativeResult resultOf(const std::string& method, platform::NativeResult honest) const;

    platform::NativeSide& phone_;
    const json& methods_;
    Marks marks_;
    std::vector<std::function<void()>> due_;
};

}  // namespace fuzz
