#pragma once
// The gift messages a player can send, sorted by id.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/SendMessageVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class SendMessageProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "SendMessageProxy";
    static SendMessageProxy& getInstance();

    void initSendMessage(const platform::data::Value& table);
    const ConfigList<vo::SendMessageVo>::List& sendMessageArr() const { return sendMessageArr_.list(); }

  private:
    SendMessageProxy() : ProxyBase(NAME) {}
    ConfigList<vo::SendMessageVo> sendMessageArr_;
};

}  // namespace me::model::proxy
