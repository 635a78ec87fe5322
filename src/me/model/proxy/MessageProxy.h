#pragma once
// Player-facing texts by message id, from the configuration's table "message", with built-in
// texts for the named ids the table lacks.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/MessageVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class MessageProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "MessageProxy";
    static MessageProxy& getInstance();

    // Replaces the texts with the table's rows, sorted by numeric id; a missing table gives none.
    void initMessage(const platform::data::Value& table);
    // Never none: the stored record, else a new one with the built-in text or an empty content.
    std::shared_ptr<const vo::MessageVo> getMessageById(const std::string& id) const;

    const std::vector<std::shared_ptr<vo::MessageVo>>& messageArr() const { return messageArr_; }

    // Rows of a table as records sorted by the numeric value of their id (ties keep table order).
    template <class R>
    static std::vector<std::shared_ptr<R>> sortedRecords(const platform::data::Value& table);

  private:
    MessageProxy() : ProxyBase(NAME) {}
    std::vector<std::shared_ptr<vo::MessageVo>> messageArr_;
};

template <class R>
std::vector<std::shared_ptr<R>> MessageProxy::sortedRecords(const platform::data::Value& table) {
    auto out = ConfigList<R>::recordsOf(table);
    ConfigList<R>::sortById(out);
    return out;
}

}  // namespace me::model::proxy
