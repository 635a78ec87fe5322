#pragma once
// The system-message model. Its log reports go to the server only once the player's configuration
// has arrived, which the configuration reply records here.

#include "me/model/proxy/ProxyBase.h"

namespace me::model::proxy {

class SysMessageProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "SysMessageProxy";
    static SysMessageProxy& getInstance();

    bool isInitUserProxy = false;

  private:
    SysMessageProxy() : ProxyBase(NAME) {}
};

}  // namespace me::model::proxy
