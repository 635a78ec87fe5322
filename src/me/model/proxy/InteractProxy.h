#pragma once
// The sneak-raid state of the player: the steals of the current raid, today's raided players and
// the raided home's farm state, with the raid request itself.

#include <cstdint>
#include <functional>

#include "me/model/proxy/ProxyBase.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class InteractProxy : public ProxyBase {
  public:
    using Callback = std::function<void(const platform::data::Value&)>;

    static InteractProxy& getInstance();

    struct SneakInfoModel {
        // Raids allowed today (the free ones and those bought).
        std::int32_t sneakLimit = 10;
        std::int32_t stealCount = 0;
        // {name, img, oid, ts} of each player raided today.
        platform::data::Value todayRaided = platform::data::Value::array();
        // The raids made since the device's local midnight of the server clock's day.
        std::int32_t TodaySneakCount() const;
    };
    SneakInfoModel _sneakInfoModel;
    // The raided home's farm state (`myfarms`: farm index to the stealers' gains).
    platform::data::Value targetHomeSneakinfo = platform::data::Value::object();

    // Builds the raid state from the login info's object, or an empty one for none.
    void initSneakInfo(const platform::data::Value& info);
    // The raid request; onError gets the refusal after the central handling, onFail a fault.
    void SneakIntoTargetHome(const std::string& openid, Callback onResult, Callback onError = {},
                             Callback onFail = {});
    // Steals from a farm of the raided island; onFailed gets a refusal or a fault.
    void SneakIntoTargetHomeStealFood(const std::string& openid, const std::string& farmIndex,
                                      Callback onResult, Callback onFailed = {});
    void onSneakInfoOtherPlayerSucceed(const platform::data::Value& reply);
    void resetForLogout();

  private:
    InteractProxy() : ProxyBase("InteractProxy") {}
};

}  // namespace me::model::proxy
