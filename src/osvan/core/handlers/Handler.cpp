#include "osvan/core/handlers/Handler.h"

namespace osvan::core::handlers {

void Handler::execute() {
    if (!method) return;
    // A copy: the method may replace this handler's fields while it runs.
    Method m = method;
    m(args ? *args : HandlerArgs{});
}

void Handler::executeWith(const std::optional<HandlerArgs>& data) {
    if (!data) {
        execute();
        return;
    }
    if (!args) args = HandlerArgs{};
    if (!method) return;
    HandlerArgs all = *args;
    all.insert(all.end(), data->begin(), data->end());
    Method m = method;
    m(all);
}

}  // namespace osvan::core::handlers
