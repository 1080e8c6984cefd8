// The native interface as tables: every class and method that the phone has, what each takes and what it
// does.
#pragma once

#include "platform/NativeSide.h"

namespace phone {

struct Device;

// In the order of platform::NativeArg's alternatives.
enum class ArgKind { Text, Integer, Texts, Callback };

using Value = decltype(platform::NativeResult::value);

// A call whose arguments have been checked, in the order in which its method lists them.
struct Invocation {
    const std::string& text(std::size_t i) const { return std::get<std::string>(args.at(i)); }
    const platform::NativeCallback& callback(std::size_t i) const {
        return std::get<platform::NativeCallback>(args.at(i));
    }

    Device& device;
    std::vector<platform::NativeArg> args;
};

// What a method does. It throws to fail its call; without one, the call is accepted and nothing happens.
class Body {
public:
    Body() = default;

    template <class Function>
    Body(Function function)
        : run_([function](const Invocation& call) -> Value {
              if constexpr (std::is_void_v<decltype(function(call))>) {
                  function(call);
                  return {};
              } else {
                  return function(call);
              }
          }) {}

    Value operator()(const Invocation& call) const { return run_ ? run_(call) : Value(); }

private:
    std::function<Value(const Invocation&)> run_;
};

// A body that returns this value.
Body gives(Value value);
// A body that answers the callback at that position with this text.
Body answers(std::size_t position, std::string text);

struct AndroidMethod {
    std::string name;
    std::vector<ArgKind> params;
    Body body;
    platform::NativeKind result = platform::NativeKind::None;
};

struct IosParam {
    // `Optional` ones come last. A `Numbered` one stands for name1 to nameN, N being the argument "length".
    enum class Use { Required, Optional, Numbered };

    std::string name;
    ArgKind kind = ArgKind::Text;
    Use use = Use::Required;
};

struct IosMethod {
    std::string name;
    std::vector<IosParam> params;
    Body body;
};

template <class Method>
using Classes = std::map<std::string, std::vector<Method>>;

const Classes<AndroidMethod>& androidClasses();
const Classes<IosMethod>& iosClasses();

}  // namespace phone
