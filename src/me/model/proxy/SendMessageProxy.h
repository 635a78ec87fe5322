#pragma once
// The message templates of the configuration ("sendmessage"), sorted by id: gifts, egg messages
// and help requests, and the one being composed.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/SendMessageVo.h"
#include "me/model/vo/SendMsgTipVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class SendMessageProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "SendMessageProxy";
    static SendMessageProxy& getInstance();
    // The template of the island help request.
    static constexpr const char* MSG_REQUESTHELP = "16";

    void initSendMessage(const platform::data::Value& table);
    const ConfigList<vo::SendMessageVo>::List& sendMessageArr() const { return sendMessageArr_.list(); }
    // None, with the error line, when no template fits.
    std::shared_ptr<const vo::SendMessageVo> getSendMessageById(const std::string& id) const;
    std::shared_ptr<const vo::SendMessageVo> getSendGiftMessageByItemId(const std::string& itemId) const;
    std::shared_ptr<const vo::SendMessageVo> getSendEggMessageByItemId(const std::string& itemId) const;

    vo::SendMsgTipVo currentVo;

  private:
    SendMessageProxy() : ProxyBase(NAME) {}
    std::shared_ptr<const vo::SendMessageVo> byItemId(const std::string& itemId, const char* kind) const;
    ConfigList<vo::SendMessageVo> sendMessageArr_;
};

}  // namespace me::model::proxy
