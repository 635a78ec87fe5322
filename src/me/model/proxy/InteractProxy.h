#pragma once
// The player's sneak-raid state (one SneakInfoModel) and every call of the sneak raids (6630 to
// 6638); the callers write a reply into the state only once the call has succeeded. Also the raided
// home's farm state and the rules that decide whether a target may be raided now.

#include <cstdint>
#include <functional>
#include <string>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/interact/SneakInfoModel.h"
#include "platform/data/Value.h"

namespace me::model::vo {
class GlobalParams;
}

namespace me::model::proxy {

class InteractProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "InteractProxy";
    using Callback = std::function<void(const platform::data::Value&)>;
    using SneakInfoModel = vo::interact::SneakInfoModel;

    static constexpr const char* kRaidedToday = "今日已经潜入过他的家园，明天再来吧~";
    static constexpr const char* kNoneLeft = "当前潜入次数已经用完，明天再来吧~";
    static constexpr const char* kTooLow = "该玩家等级较低，请换个玩家进行潜入~";

    static InteractProxy& getInstance();

    SneakInfoModel _sneakInfoModel;
    // The raided home's farm state (`myfarms`: farm index to the raiders' gains); empty outside a
    // raid.
    platform::data::Value targetHomeSneakinfo = platform::data::Value::object();

    // Replaces the whole state from a sneak info object (none gives the defaults).
    void initSneakInfo(const platform::data::Value& info);
    // A raid just entered counts from now on.
    void onSneakInfoOtherPlayerSucceed(const platform::data::Value& reply);

    // Whether the player may raid the target (an object with `oid`, and `level` for the level
    // rule) now. Used up with purchases left: the purchase offer starts instead of a warning.
    bool checkIsMeetSneakQequirements(const platform::data::Value& target, bool isCheckLevel = false,
                                      bool isAlert = true);
    // The same on given parameters and clock, the first refusal's warning text ("" for none or
    // for the purchase offer) in *warning, and *offer set when the purchase should be offered.
    bool checkRules(const platform::data::Value& target, bool isCheckLevel, const vo::GlobalParams& params,
                    std::int32_t playerLevel, double now, std::string* warning, bool* offer) const;

    void SneakIntoSceneMainInfo(Callback onResult);
    void SneakIntoRefreshPlayerList(Callback onResult);
    void SneakInto_updateSneakArmy(const platform::data::Value& army, Callback onResult,
                                   Callback onFailed = {});
    void SneakInto_updateGuardArmy(const platform::data::Value& army, Callback onResult,
                                   Callback onFailed = {});
    // The raid request; onError gets the refusal after the central handling, onFail a fault.
    void SneakIntoTargetHome(const std::string& openid, Callback onResult, Callback onError = {},
                             Callback onFail = {});
    // Steals from a farm of the raided island; onFailed gets a refusal or a fault.
    void SneakIntoTargetHomeStealFood(const std::string& openid, const std::string& farmIndex,
                                      Callback onResult, Callback onFailed = {});
    void BuySneakCount(Callback onResult, Callback onFailed = {});
    void BuyArmyCount(Callback onResult, Callback onFailed = {});
    void SneakPkFight(const std::string& openid, Callback onResult, Callback onFailed = {});

    // The food a steal reply brings the player: `food` of a steal, `stealFoodNum` of a won guards'
    // battle ("fight"), nothing for "nofarm".
    static std::int64_t stolenFood(const platform::data::Value& reply);

    // The raid has ended: no farm keeps its robbers.
    void endRaid();
    void resetForLogout();

  private:
    InteractProxy() : ProxyBase(NAME) {}
};

}  // namespace me::model::proxy
