#pragma once
// The activity model: the activity tables of the configuration, the seven-day carnival's goal
// kinds, claimable counts and pet tallies, the player's monthly sign-in state, and the activity
// module's server calls (each a thin wrapper; a failure reaches the optional fail callback after
// the central handling).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/SevenDayOpenVo.h"
#include "me/model/vo/signin/Model_SignInGiftActive.h"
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
    // The newcard row of a month (1 to 12); an empty row when the table has none.
    vo::signin::Model_SignInGiftActive getObjByMonth(std::int32_t month) const;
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
    // The server day of the last sign-in the state knows of; when the server day turns while the
    // game runs, today counts as not signed and no make-up made yet (rollDay).
    double signInServerDay = -1;
    // Called by the sign-in window before it reads the state.
    void rollDay(double serverDay);
    // Back to the state of no account: run before each login copy and at logout.
    void resetSignInState();
    // The sign-in state, the carnival's counts and the egg lottery's jackpot, at login and logout.
    void resetLoginState();
    // The sign-in keys of a login's private state, over a reset state.
    void initSignInState(const platform::data::Value& privateState);

    // ---- seven-day carnival
    // Written by the right face at each fill: the seven-day carnival is open for this player.
    bool seveDayIsOpen = false;
    // The goal kinds of the four tabs of each carnival day.
    static const std::array<std::array<std::int32_t, 4>, 7> openArr;
    // The kinds of the days reached (days past the seventh add none).
    std::vector<std::int32_t> openArrNow;
    bool isKindOpen(std::int32_t kind) const;
    // Claimable counts of kinds 1 to 18 (index 0 unused); the badge sums 1 to 17.
    std::array<std::int32_t, 19> canGetid{};
    std::int32_t canGet(std::int32_t kind) const { return kind >= 1 && kind <= 18 ? canGetid[kind] : 0; }
    std::int32_t allHasCangetNum = 0;
    // The carnival's recharge total of the last 6728 reply (0 before one).
    std::int32_t sumCost = 0;

    // One pet goal row: N pets needed that meet X, how many do, its row number from 1.
    struct PetTallyRow {
        std::string cost, n, x;
        std::int32_t count = 0;
        std::int32_t row = 0;
        std::int32_t need = 0, threshold = 0;  // N and X read as integers
    };
    struct PetTally {
        std::vector<PetTallyRow> rows;  // in row order
        std::uint32_t builtFrom = 0;    // the configuration load the rows come from
        // The row of a cost text; null when none has it.
        const PetTallyRow* find(const std::string& cost) const;
    };
    PetTally getPetStatus, getPetLeveStatus, getPetJieStatus, getPetXingStatus;

    // Stores the count of kind id (1 to 17) and reports the badge total when it changed, or always
    // with mast.
    void sendAllHasCangetNum(std::int32_t id = 0, std::int32_t val = 0, bool mast = false);
    // Opens the kinds of the days reached and recounts every kind.
    void initAllDataByGetData();
    // The recount of one kind (1 to 18; 5 and unknown kinds do nothing; 6, 8, 9, 10 run their
    // pet scope).
    void initSevenDatsHasOkID(std::int32_t kind);
    void initSevenDatsHasOkID1() { initSevenDatsHasOkID(1); }
    void initSevenDatsHasOkID2() { initSevenDatsHasOkID(2); }
    void initSevenDatsHasOkID3() { initSevenDatsHasOkID(3); }
    void initSevenDatsHasOkID4() { initSevenDatsHasOkID(4); }
    void initSevenDatsHasOkID7() { initSevenDatsHasOkID(7); }
    void initSevenDatsHasOkID11() { initSevenDatsHasOkID(11); }
    void initSevenDatsHasOkID12() { initSevenDatsHasOkID(12); }
    void initSevenDatsHasOkID13() { initSevenDatsHasOkID(13); }
    void initSevenDatsHasOkID14() { initSevenDatsHasOkID(14); }
    void initSevenDatsHasOkID15() { initSevenDatsHasOkID(15); }
    void initSevenDatsHasOkID16() { initSevenDatsHasOkID(16); }
    void initSevenDatsHasOkID17() { initSevenDatsHasOkID(17); }
    void initSevenDatsHasOkID18() { initSevenDatsHasOkID(18); }
    // The recounts that features still to come run after their change: an arena campaign win
    // (login days and stars), stamina spent in a sweep or battle, a rank-ladder challenge, stamina
    // bought, a star-up.
    void recountAfterArenaWin() {
        initSevenDatsHasOkID(2);
        initSevenDatsHasOkID(7);
    }
    void recountAfterStaminaSpent() { initSevenDatsHasOkID(15); }
    void recountAfterRankChallenge() { initSevenDatsHasOkID(11); }
    void recountAfterStaminaBought() { initSevenDatsHasOkID(12); }
    void recountAfterStarUp() { initSevenDatsHasOkID6("xing"); }
    // Pet tallies of a scope: "all", "yuansu" (elements), "leve" (levels), "xing" (stars).
    void initSevenDatsHasOkID6(const std::string& typa = "all");
    // Whether a list of numbers (claimed rows, days) holds n; anything but a list holds nothing.
    static bool holds(const platform::data::Value& list, double n);
    // The claimed row numbers of a kind, created empty when the player has none.
    platform::data::Value& claimedList(std::int32_t kind);
    // The egg lottery's jackpot text, as the server last reported it; empty until then.
    std::string collectivePrizes;

    // ---- server calls of the activity module
    using Callback = std::function<void(const platform::data::Value&)>;
    void getCDKActiveGift(const std::string& cdk, Callback cb, Callback onFail = {});
    void getRechargeGiftMain(Callback cb, Callback onFail = {});
    void getRechargeGiftReward(std::int32_t order, Callback cb, Callback onFail = {});
    void getDailyRechargeGiftMain(Callback cb, Callback onFail = {});
    void getDailyRechargeGiftReward(std::int32_t order, Callback cb, Callback onFail = {});
    void getDuihuanFYSReward(const std::string& itemid, Callback cb, Callback onFail = {});
    void getlottery3(const std::string& lotterytype, std::int32_t lotteryCount, Callback cb,
                     Callback onFail = {});
    void getlottert5(const std::string& lotteryType, const std::string& subType, bool isUseTool, Callback cb,
                     Callback onFail = {});
    void getlottery4(std::int32_t lotterytype, bool isUseTicket, Callback cb, Callback onFail = {});
    void getDandanInfo(Callback cb, Callback onFail = {});
    // Ticket type 1 buys the silver-egg ticket, any other the gold-egg one.
    void buyDandanTicket(std::int32_t ticketType, std::int32_t num, Callback cb, Callback onFail = {});
    // Buys that many activity tickets of the item; the callback gets the result of an accepted
    // purchase only (a refusal takes the central handling and changes nothing).
    void buyTicketNew(const std::string& ticketId, std::int32_t num, Callback cb, Callback onFail = {});
    void getDuanwuLotteryItems(const std::string& lotterytype, bool isUseTicket, Callback cb,
                               Callback onFail = {});
    void getDuanwuLotteryTurnOverCard(const std::string& token, Callback cb, Callback onFail = {});
    void getEveryDaySignInReward(std::int32_t day, Callback cb, Callback onFail = {});
    void getEveryDayRetroActiveReward(std::int32_t day, Callback cb, Callback onFail = {});
    void getSevenDayLoginReward(std::int32_t day, Callback cb, Callback onFail = {});
    // At most one in flight: a caller while one is out waits for its reply. The reply's sumCost
    // (0 when absent) is kept in sumCost before the callbacks run.
    void getSevenDayLeijiNum(Callback cb, Callback onFail = {});
    bool leijiNumInFlight() const { return !leijiWaiters_.empty(); }
    void getSevenDayLeijiReward(std::int32_t day, Callback cb, Callback onFail = {});
    void getSevenDayBanjiaReward(std::int32_t day, Callback cb, Callback onFail = {});
    void getSevenDayOtherReward(std::int32_t id, std::int32_t index, Callback cb, Callback onFail = {});
    void getNewPlayersContinueLoginBouns(std::int32_t day, Callback cb, Callback onFail = {});
    void sendLeavingReturnCode(const std::string& password, Callback cb, Callback onFail = {});
    void getReturnReward(const std::string& oid, const std::string& code, Callback cb, Callback onFail = {});

  private:
    ActivityProxy() : ProxyBase(NAME) {}
    platform::data::Value activeArr_ = platform::data::Value::array();
    platform::data::Value onlineGiftArr_ = platform::data::Value::array();
    std::vector<std::shared_ptr<vo::SevenDayOpenVo>> sevenDays_;
    // By kind number, with each row's cost read as an integer once per configuration load.
    std::array<std::shared_ptr<vo::SevenDayOpenVo>, 19> byKind_{};
    std::array<std::vector<std::int32_t>, 19> costs_{};
    std::uint32_t configLoads_ = 1;

    void countGoal(std::int32_t kind, std::int32_t progress);
    void countLogin();
    void countRecharge();
    void countPets(std::int32_t kind, const PetTally& tally);
    std::vector<std::pair<Callback, Callback>> leijiWaiters_;
    // Bumped at each reset, so a reply to the last account's 6728 is dropped.
    std::uint32_t generation_ = 0;
};

}  // namespace me::model::proxy
