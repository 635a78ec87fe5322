#pragma once
// The common base of the game's proxies: the hub's proxy, registered under a name, holding one
// data object and able to send notifications.

#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Proxy.h"

namespace me::model::proxy {

class ProxyBase : public platform::mvc::Proxy {
  public:
    explicit ProxyBase(std::string name = "", platform::data::Value data = {})
        : platform::mvc::Proxy(std::move(name), std::move(data)) {}
};

}  // namespace me::model::proxy
