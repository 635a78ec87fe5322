#pragma once
// A server call whose callback sees a success's result only and whose failure path sees refusals
// and failed calls alike.

#include <functional>

#include "me/rpc/RequestDescriptor.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

void resultCall(const rpc::RequestDescriptor& desc, platform::data::Value args,
                std::function<void(const platform::data::Value&)> cb,
                std::function<void(const platform::data::Value&)> onFail);

}  // namespace me::model::proxy
