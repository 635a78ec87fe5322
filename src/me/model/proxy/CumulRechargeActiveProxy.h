#pragma once
// The tiers of the cumulative recharge event, sorted by id.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/RechargeActiveVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class CumulRechargeActiveProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "CumulRechargeActiveProxy";
    static CumulRechargeActiveProxy& getInstance();

    void initRechargeActive(const platform::data::Value& table);
    const ConfigList<vo::RechargeActiveVo>::List& rechargeActiveArr() const {
        return rechargeActiveArr_.list();
    }

  private:
    CumulRechargeActiveProxy() : ProxyBase(NAME) {}
    ConfigList<vo::RechargeActiveVo> rechargeActiveArr_;
};

}  // namespace me::model::proxy
