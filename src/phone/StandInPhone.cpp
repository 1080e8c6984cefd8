#include "phone/StandInPhone.h"

#include <algorithm>
#include <optional>

#include "phone/Device.h"
#include "phone/Methods.h"
#include "platform/Log.h"

namespace phone {
namespace {

using platform::NativeArg;
using platform::NativeResult;
using Args = std::vector<NativeArg>;
using NamedArgs = std::map<std::string, NativeArg>;

enum class Error : std::int64_t { NoSuchMethod = -1, WrongArguments = -2, MethodFailed = -3 };

NativeResult failure(Error error) {
    return {false, static_cast<std::int64_t>(error)};
}

// The gateway does not look at failures, so a mistake in one of its calls would otherwise go unseen.
NativeResult refusal(const std::string& method, Error error) {
    platform::log("stand-in phone: refused the call of {}", method);
    return failure(error);
}

bool isOfKind(const NativeArg& arg, ArgKind kind) {
    return arg.index() == static_cast<std::size_t>(kind);
}

template <class Method>
const Method* findMethod(const Classes<Method>& classes, const std::string& className,
                         const std::string& name) {
    const auto methods = classes.find(className);
    if (methods == classes.end()) return nullptr;
    for (const Method& method : methods->second) {
        if (method.name == name) return &method;
    }
    return nullptr;
}

// The arguments in the method's order; nothing when one is missing, unknown or of the wrong kind.
std::optional<Args> inOrder(const IosMethod& method, const NamedArgs& named) {
    Args args;
    const auto take = [&](const std::string& name, ArgKind kind) {
        const auto arg = named.find(name);
        if (arg == named.end() || !isOfKind(arg->second, kind)) return false;
        args.push_back(arg->second);
        return true;
    };
    for (const IosParam& param : method.params) {
        if (param.use == IosParam::Use::Numbered) {
            for (std::int64_t i = 1; i <= std::get<std::int64_t>(named.at("length")); ++i) {
                if (!take(param.name + std::to_string(i), param.kind)) return std::nullopt;
            }
        } else if (!take(param.name, param.kind) && param.use == IosParam::Use::Required) {
            return std::nullopt;
        }
    }
    return args.size() == named.size() ? std::optional(args) : std::nullopt;
}

NativeResult run(const std::string& method, const Body& body, const Invocation& call) {
    const auto& broken = call.device.switches.broken;
    if (std::find(broken.begin(), broken.end(), method) != broken.end()) return failure(Error::MethodFailed);
    try {
        return {true, body(call)};
    } catch (const std::exception& error) {
        platform::log("stand-in phone: {} failed: {}", method, error.what());
        return failure(Error::MethodFailed);
    }
}

}  // namespace

StandInPhone::StandInPhone(Pace pace) : device_(std::make_unique<Device>(pace == Pace::ByHand)) {}

StandInPhone::~StandInPhone() = default;

Switches& StandInPhone::switches() {
    return device_->switches;
}

void StandInPhone::setObserver(std::function<void(const Call&)> observer) {
    observer_ = std::move(observer);
}

void StandInPhone::step(double seconds) {
    device_->adverts.step(seconds);
    device_->replies.deliver();
}

std::string StandInPhone::publicKey() {
    return device_->androidStore.publicKey();
}

NativeResult StandInPhone::callAndroid(const std::string& classPath, const std::string& method,
                                       const Args& args, platform::NativeKind result) {
    if (observer_) {
        Call call{classPath, method};
        for (const NativeArg& arg : args) call.args.emplace_back("", arg);
        observer_(call);
    }
    const AndroidMethod* found = findMethod(androidClasses(), classPath, method);
    if (!found) return refusal(method, Error::NoSuchMethod);
    const bool fits = found->result == result && std::equal(args.begin(), args.end(), found->params.begin(),
                                                            found->params.end(), isOfKind);
    return fits ? run(method, found->body, {*device_, args}) : refusal(method, Error::WrongArguments);
}

NativeResult StandInPhone::callIos(const std::string& className, const std::string& method,
                                   const NamedArgs& args) {
    if (observer_) observer_({className, method, {args.begin(), args.end()}});
    const IosMethod* found = findMethod(iosClasses(), className, method);
    if (!found) return refusal(method, Error::NoSuchMethod);
    const auto ordered = inOrder(*found, args);
    return ordered ? run(method, found->body, {*device_, *ordered}) : refusal(method, Error::WrongArguments);
}

void StandInPhone::reportCrash(const std::string& message, const std::string& /*traceback*/) {
    platform::log("stand-in phone: crash report: {}", message);
}

std::string StandInPhone::deviceId() const {
    return "stand-in-0001";
}

std::string StandInPhone::deviceName() const {
    return kDeviceName;
}

bool StandInPhone::isOnMobileData() const {
    return false;
}

}  // namespace phone
