#pragma once
// The activity model: the activity tables of the configuration, the seven-day carnival's goal
// kinds and the player's monthly sign-in state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/SevenDayOpenVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class ActivityProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "ActivityProxy";
    static ActivityProxy& getInstance();

    // Configuration tables, each replacing what the last load left.
    void initActivity(const platform::data::Value& table);
    void initOnlineGift(const platform::data::Value& table);
    // Only a non-empty list loads goal kinds; a second login's rows replace the first's.
    void initSevenDayInfo(const platform::data::Value& table);
    void initSignInData(const platform::data::Value& table) { _signInObj = table; }
    void initExchangeFuyuanshi(const platform::data::Value& table) { _exchageFYSObj = table; }

    // Rows as received, ascending by numeric id.
    const platform::data::Value& activeArr() const { return activeArr_; }
    const platform::data::Value& onlineGiftArr() const { return onlineGiftArr_; }
    // None, with the error line, for an id no row has.
    platform::data::Value getOnlineGiftById(const std::string& id) const;
    const std::vector<std::shared_ptr<vo::SevenDayOpenVo>>& seveDayActivityData() const { return sevenDays_; }
    std::shared_ptr<const vo::SevenDayOpenVo> getSeveDayActivityData(const std::string& id) const;
    platform::data::Value _signInObj;
    platform::data::Value _exchageFYSObj;

    // Monthly sign-in state of the logged-in account.
    platform::data::Value everyDaySignInArr = platform::data::Value::array();
    std::int32_t retroactiveCount = 0;
    bool isEveryDaySignIn = false;
    // Written by the right face at each fill: the seven-day carnival is open for this player.
    bool seveDayIsOpen = false;
    // Back to the state of no account: run before each login copy and at logout.
    void resetSignInState();
    // The sign-in keys of a login's private state, over a reset state.
    void initSignInState(const platform::data::Value& privateState);

    // Buys that many activity tickets of the item; the callback gets the result of an accepted
    // purchase only (a refusal takes the central handling and changes nothing).
    void buyTicketNew(const std::string& ticketId, std::int32_t num,
                      std::function<void(const platform::data::Value&)> callback);
    // Claims that day of the newcomer seven-day gift (6713); onFailed runs after the central
    // handling of a refusal.
    void getNewPlayersContinueLoginBouns(std::int32_t day,
                                         std::function<void(const platform::data::Value&)> callback,
                                         std::function<void(const platform::data::Value&)> onFailed = {});

  private:
    ActivityProxy() : ProxyBase(NAME) {}
    platform::data::Value activeArr_ = platform::data::Value::array();
    platform::data::Value onlineGiftArr_ = platform::data::Value::array();
    std::vector<std::shared_ptr<vo::SevenDayOpenVo>> sevenDays_;
};

}  // namespace me::model::proxy
