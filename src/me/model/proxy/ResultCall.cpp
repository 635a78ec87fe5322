/*
 * Adapts a plain pair of callbacks to ServiceProxy::runCall, passing one failure function as both
 * its error and its fault handler.
 */
#include "me/model/proxy/ResultCall.h"

#include "me/model/proxy/ServiceProxy.h"

namespace me::model::proxy {

using platform::data::Value;

void resultCall(const rpc::RequestDescriptor& desc, Value args, std::function<void(const Value&)> cb,
                std::function<void(const Value&)> onFail) {
    ServiceProxy::Callback fail;
    // Wrapped only when set: ServiceProxy tests its handlers before calling them.
    if (onFail) fail = [onFail](const Value& reply) { onFail(reply); };
    ServiceProxy::instance().runCall(
        desc, std::move(args),
        [cb = std::move(cb)](const Value& result) {
            if (cb) cb(result);
        },
        fail, fail);
}

}  // namespace me::model::proxy
