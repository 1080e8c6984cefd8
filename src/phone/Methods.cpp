#include "phone/Methods.h"

#include "phone/Device.h"

namespace phone {

Body gives(Value value) {
    return [value = std::move(value)](const Invocation&) { return value; };
}

Body answers(std::size_t position, std::string text) {
    return [position, text = std::move(text)](const Invocation& call) {
        call.device.replies.send(call.callback(position), text);
    };
}

}  // namespace phone
