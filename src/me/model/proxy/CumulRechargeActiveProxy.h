#pragma once
// The two recharge rebates: the rows of "cumulRechargeGift" (sorted by id), the last cumulative
// state (6715) and the last daily state (6720), the claimed lists mirrored into the player record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/RechargeActiveVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class CumulRechargeActiveProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "CumulRechargeActiveProxy";
    static constexpr const char* kNoRow = "未找到充值返利活动内容，id：";
    static CumulRechargeActiveProxy& getInstance();

    void initRechargeActive(const platform::data::Value& table);
    const ConfigList<vo::RechargeActiveVo>::List& rechargeActiveArr() const {
        return rechargeActiveArr_.list();
    }
    // None, with the error line, for an id no row has.
    std::shared_ptr<const vo::RechargeActiveVo> getActiveInfoById(const std::string& id) const;

    // 6715 and 6720: each reply is kept whole and its claimed list copied to the player; the
    // callback runs after. A refusal keeps the last state and skips the callback.
    void requestRechargeMainInfo(std::function<void()> done = {});
    void requestDailyRechargeMainInfo(std::function<void()> done = {});

    std::int32_t CurrSumCost() const;
    // The row named by the last cumulative state's openId; none for 0 or no state.
    std::shared_ptr<const vo::RechargeActiveVo> CurrOpenRechargeGiftInfo() const;
    const platform::data::Value& dailyRechargeInfo() const { return daily_; }
    const platform::data::Value& rechargeInfo() const { return main_; }

    // Neither state survives the account: run at login and logout.
    void resetLoginState();

  private:
    CumulRechargeActiveProxy() : ProxyBase(NAME) {}
    ConfigList<vo::RechargeActiveVo> rechargeActiveArr_;
    platform::data::Value main_;
    platform::data::Value daily_;
};

}  // namespace me::model::proxy
