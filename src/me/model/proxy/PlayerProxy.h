#pragma once
// The catalogue of head pictures, in the table's order.

#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/UserHead.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class PlayerProxy : public ProxyBase {
  public:
    static PlayerProxy& getInstance();
    void initUserHeadInfo(const platform::data::Value& table);
    std::vector<vo::UserHead> _headArr;

  private:
    PlayerProxy() : ProxyBase("PlayerProxy") {}
};

}  // namespace me::model::proxy
