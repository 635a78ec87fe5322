#pragma once
// Holds the live player record and carries the login path: the channel login result, the zone
// list, the player info and the registration of a new role.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/BuildFriend.h"
#include "me/model/vo/DragMatch.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/EmailInfoVo.h"
#include "me/model/vo/InfoZoneVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/SendMsgTipVo.h"
#include "me/model/vo/UserInfoZoneVo.h"
#include "me/model/vo/UserLevel.h"
#include "me/model/vo/ZumbraManualModel.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class UserProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "UserProxy";

    static UserProxy& getInstance();

    // The one live record; never replaced.
    const std::shared_ptr<vo::Player>& user() const { return user_; }
    // Stored from a successful reply that carries it; shown and cleared by the init command.
    platform::data::Value updateGift;

    struct TutorialReport {
        bool result = false;
        std::int32_t tutorial = 0;
    };
    // The guide step that a call reports, from where the novice guide stands now.
    static TutorialReport checkQueryServiceNeddSetTutorial();

    // Login path.
    using Handler = std::function<void()>;
    using RegisterCallback = std::function<void(const platform::data::Value& reply)>;

    // The always-empty first argument of the player-info request.
    static constexpr const char* _sdk_ret_user = "{}";

    void getUserInfoOnLogin(const std::string& pfWord, const std::string& testAccount = {});
    void getUserInfoOnLoginBack(const std::string& eventCode, const std::string& response);
    void getPlayerInfo();
    void getZoneList(Handler done = {});
    // The handling of a zone-list reply; false when the reply asked for an update.
    bool zoneListBack(const platform::data::Value& reply);
    void getGameUserInfo();
    void getPlayerInfoBack(const platform::data::Value& reply);
    // The callback gets the result (false for a taken name, else the login info); onError the
    // whole reply of a refused call, after the central handling.
    void RegisterNewRole(const std::string& roleName, const std::string& gender, const std::string& headImg,
                         RegisterCallback callback, RegisterCallback onError = {});
    void setUserInfo(platform::data::Value info) { _userinfo = std::move(info); }
    void beforeEnterMap();

    // Spreads the login info over the live record and the proxy: every key of `user` that the
    // record copies is taken from a fresh record first, so a key the reply lacks gets its default
    // rather than the last account's value. The feature states go to their owners.
    void initUser(const platform::data::Value& info);
    void initUserInfo(const platform::data::Value& user);
    // The private state's keys of the live record and of the fight, pet and sneak-raid models
    // (the login's own keys, sign-in and arena among them, are applied by initUser).
    void initUserPrivateState(const platform::data::Value& privateState);
    // ingGoals, dailyGoals and finishGoals of a goal state replace the record's; null changes nothing.
    void resetGoalsInfo(const platform::data::Value& goalState);
    // Merges pushed achievement counts and hands the level rises to the achievement model.
    void resetAchievementInfo(const platform::data::Value& counts);
    // Every per-account state of a login back to the state of no account: the record's login copy,
    // the kings, the queued achievement rises and the sign-in state. initUser runs it first; the
    // logout runs it too.
    void resetLoginState();
    platform::data::Value CurrentKings = platform::data::Value::object();
    // The league record of the login.
    vo::DragMatch dragMatch;
    // The rank ladder's state from the run's last rank main reply; none before one, and none again
    // after a login or logout.
    std::shared_ptr<vo::DragRank> dragRank;

    // The own island (login and home replies) and the visited one (visit replies), each made whole
    // from the reply's `map`; never null.
    std::shared_ptr<vo::map::DragMap> map = vo::map::DragMap::fromServer({});
    std::shared_ptr<vo::map::DragMap> visitorMap = vo::map::DragMap::fromServer({});
    // The own pet book and the visited player's.
    std::shared_ptr<vo::ZumbraManualModel> manual = vo::ZumbraManualModel::fromServer({});
    std::shared_ptr<vo::ZumbraManualModel> visitorManual = vo::ZumbraManualModel::fromServer({});
    // The own map and book from a login or home reply; during tutorial stages 1 to 3 the island
    // count reads 0.
    void initMapState(const platform::data::Value& info);
    // A visit or raid reply: the visited island and pet book.
    void initVisitorMapState(const platform::data::Value& reply);
    // Logout: the islands and pet books of the account are dropped.
    void resetMapState();

    // Goal state of the record.
    bool checkMainGoalCouldGetReward(const std::string& goalId) const;
    std::vector<std::string> mainGoals_FnishAndNotReward_IDArr() const;
    std::size_t mainGoals_FinishAndNoReward_NUM() const { return mainGoals_FnishAndNotReward_IDArr().size(); }
    std::size_t dailyGoals_FinishAndNoReward_NUM() const;
    void editCompleteMainGoalState(const std::string& goalId, bool rewardTaken);

    // The pet book.
    // Records a species at a stage ("0" egg, "1" to "3" forms) with its book experience.
    void tryNewManual(const std::string& speciesId, const std::string& stage, bool fromStore = false);
    // Records a higher star count of a species.
    void tryNewStarManual(const std::string& speciesId, std::int32_t stars);
    // Unlocks the head picture of a pet whose id is one of the avatar catalogue's.
    void reSetImg_Arr(std::int32_t petId);

    // What the proxy asks of owners built elsewhere; each is skipped while unset. The client's
    // start-up sets them all (GameLinks).
    struct Links {
        // BuildProxy.getLimitsByLvAndType for the farm and the habitat limit type, at a level text.
        std::function<std::pair<std::int32_t, std::int32_t>(const std::string& level)> farmAndHabitatLimits;
        // The first calls after the configuration, before the pet-book checks: fetchAfterConfig.
        std::function<void()> afterConfig;
        // Pet book: ZumbraProxy's element-set and star-set checks, the new-pet popup (species,
        // on close), the tutorial's continuePlay (steps) and the pet-book building's display
        // check on the island (nothing when the island has no such building).
        std::function<void()> checkBookAttributeSuits;
        std::function<void()> checkBookStarSuits;
        std::function<void(const std::string& speciesId, std::function<void()> closed)> showNewPetEgg;
        std::function<void(std::int32_t steps)> continueTutorial;
        std::function<void()> checkPetBookBuilding;
        // The breeding result of the tutorial's bred egg, closed when a known species moves the
        // tutorial on: no new-egg popup is there to close it with itself.
        std::function<void()> closeBreedResult;
        // The activity-item purchase popups: the fixed count's confirmation (ok: bought as shown)
        // and the batch popup starting at a count (ok: the count the player chose).
        std::function<void(std::int32_t ticketId, std::int32_t count, std::function<void()> ok)>
            confirmActiveItem;
        std::function<void(std::int32_t ticketId, std::int32_t count, std::function<void(std::int32_t)> ok)>
            pickActiveItemCount;
    };
    Links& links() { return links_; }

    // Game configuration: the cache, the request and the dispatch of every table.
    void getGameConfig();
    // The configuration of "cg.bs" becomes the current one; gives the version to ask with.
    platform::data::Value loadCachedConfig();
    // Applies one `result` of the configuration call (packed from the server, or the sample's
    // tables); false when it failed, which shows a retry and drops the cache.
    bool gameConfigBack(const platform::data::Value& result);
    const platform::data::Value& config() const { return config_; }
    const platform::data::Value& initMapInfo() const { return initMapInfo_; }

    // Levels and resources.
    void initlvInfo(const platform::data::Value& table);
    const std::vector<vo::UserLevel>& userLvsArr() const { return userLvsArr_; }
    std::optional<vo::UserLevel> getUserLvById(const std::string& level) const;
    std::optional<vo::UserLevel> getUserLvByXp(const std::string& xp) const;
    std::int32_t maxUserLevel() const;
    // Adds num to the resource of that letter ("g", "f", "c", "y", "x") and announces the change.
    void changeUserInfo(const std::string& type, double num);
    // Announces a change made in place on the record.
    void setUser();
    // Every content of a reward bundle: resources through changeUserInfo (each its own broadcast),
    // hammers to the mini-game, life nowhere, the rest into the warehouse. Null logs and gives none.
    void putGameItemInStore(const std::shared_ptr<const vo::map::Model_Gameitem>& item);
    void putMapItemInStore(const std::shared_ptr<vo::map::MapItem>& item);
    // Activity items (lottery tickets, hammers) bought with the player's money: the batch popup
    // from `buy` pieces, or the confirmation of exactly `needbuy`; the balance is checked before
    // the call and charged only once the server has sold them.
    void buyActicveItemVerymuch(std::int32_t ticketId, std::int32_t buy = 10);
    void buyActiveItem(std::int32_t ticketId, std::int32_t needbuy);
    void setNowLimitNums();
    std::int32_t farmLimitNum = 0;
    std::int32_t habitLimitNum = 0;

    // The user id and, on the channels that append them, the login parameters of a response.
    struct LoginId {
        std::string userId;
        std::string channelParams;
    };
    // On the channels that append no parameters, a trailing JSON object that carries the session
    // token is not part of the user id.
    static LoginId splitLoginResponse(const std::string& channel, const std::string& response);
    // The channel's session token in a login response ("token" of its JSON object); "" when none.
    static std::string sessionTokenOf(const std::string& response);
    static bool channelSendsLoginParams(const std::string& channel);

    // Zones sorted by id as numbers.
    static void sortZones(std::vector<vo::InfoZoneVo>& zones);

    const std::vector<vo::InfoZoneVo>& zoneList() const { return _zoneList; }
    const std::vector<vo::UserInfoZoneVo>& userPlayedZones() const { return _userPlayedZones; }
    const std::optional<vo::UserInfoZoneVo>& userLastZone() const { return _userLastZone; }
    const platform::data::Value& userInfo() const { return _userinfo; }
    const std::string& loginPf() const { return _loginPf; }
    const std::string& loginUserId() const { return loginUserId_; }
    const std::string& channelLoginParams() const { return channelLoginParams_; }
    // Sent as the session key of the player-info and registration calls; never logged.
    const std::string& sessionToken() const { return sessionToken_; }

    bool isNewUser = false;

    // Where the player is.
    enum UserState : std::int32_t {
        IN_HOME = 1,
        VISITE_FRIEND = 2,
        Sneak_STRANGER = 3,
        VISITE_STRANGER = 4,
        VISITE_OFFICIAL = 5
    };
    static std::int32_t getUserState() { return userState_; }
    static void setUserState(std::int32_t state) { userState_ = state; }
    static bool isVisitingSomebody() { return userState_ != IN_HOME; }

    // Visits, sneak raids and the way home. The place changes with the request, under the loading
    // cover; a refused or failed move puts it back and lifts the cover.
    using ReplyCallback = std::function<void(const platform::data::Value& reply)>;
    void visitorFriend(const std::string& openid, bool isFriend = true);
    void sneakIntoOtherHome(const std::string& openid, bool isFriend = true);
    void go_home();
    // The island visited or raided last; kept until the next visit or raid.
    const std::shared_ptr<vo::Player>& visitor() const { return visitor_; }
    platform::data::Value visitorArmy = platform::data::Value::array();
    std::int32_t visitorHomePoint = 0;
    // No call fills the friend list: it stays empty.
    const std::vector<std::shared_ptr<vo::Player>>& friends() const { return friends_; }

    // Helpers of the market building.
    static vo::BuildFriend createNpcUser(std::int32_t number);
    static std::int32_t getNpcIndex(const vo::map::ItemBuild& market);
    // onFailed: the hire was refused or the call failed (after the central handling).
    void buyNpcFriends(std::int32_t buildIndex, const std::string& number, ReplyCallback callback,
                       ReplyCallback onFailed = {});
    void getBuildFriends(std::int32_t buildIndex, ReplyCallback callback);
    void getInviteFriends(std::function<void(std::vector<vo::BuildFriend>)> callback);

    // Mail and raid reports. The mail list is lent (a take from a long box copies nothing); the
    // raid reports are handed out as a copy.
    void getMailQueue(std::function<void(const vo::EmailInfoList&)> callback = {});
    const vo::EmailInfoList& emailArr() const { return mails_; }
    // The list from a mail queue reply (its `mailQueue` object, mails by id), newest first.
    void takeMailQueue(const platform::data::Value& reply);
    // The raid reports and the mail queue after the configuration; the mail's arrival refreshes
    // the left face and the operation bar.
    void fetchAfterConfig();
    void removeEmailArr(const vo::EmailInfoVo& mail);
    // Takes a mail's attachment; the mail leaves the list only once the server has given it.
    void receiveMail(const std::string& mailId, ReplyCallback callback);
    void getSelfBeRobberMessage(std::function<void(platform::data::ValueArray)> callback = {});
    // The friend messages (gifts, help requests) of the login reply's `message` object, by id.
    const std::vector<vo::SendMsgTipVo>& msgTipArr() const { return msgTips_; }
    static std::vector<vo::SendMsgTipVo> msgTipsOf(const platform::data::Value& messages);
    platform::data::ValueArray robberMessageArr() const { return robberMessages_; }
    // Newest first by numeric id (ids that are no numbers last, by text).
    static void sortMails(std::vector<vo::EmailInfoVo>& mails);
    // Newest first by numeric `ts`.
    static void sortRobberMessages(platform::data::ValueArray& reports);

    // Account operations.
    // The new name leaves without direction controls; one that shows nothing is refused with the
    // empty-name prompt and not sent. onError gets the server's refusal after the central handling.
    void ChangeUserName(const std::string& newName, const std::string& oldName, ReplyCallback callback,
                        ReplyCallback onError = {});
    void ChangeUserHeadImg(const std::string& headId, ReplyCallback callback);
    void BindMobileGetValiCode(const std::string& phone, ReplyCallback callback);
    void BindMobileVerifyVCode(
        const std::string& phone, const std::string& code,
        std::function<void(const platform::data::Value& reply, double gained)> callback);
    void BindMobileUnbind(ReplyCallback callback);
    void UnRegisterAndDeleteAccountData(ReplyCallback callback);
    // Claims the consecutive-login gift of that day; the callback (the crediting) runs only once
    // the server has accepted the claim.
    void getLoginGift(const std::string& day, ReplyCallback callback = {});

    // Forgets what the logged-out account left here: the record's fields (in place), the chosen
    // zone, the login ids, mail and raid reports, the visited island, the update reward.
    void resetForLogout();

  private:
    UserProxy();

    std::string _loginPf;
    std::string loginEventCode_;
    std::string loginUserId_;
    std::string channelLoginParams_;
    std::string sessionToken_;
    void enterMap();
    std::vector<vo::InfoZoneVo> _zoneList;
    std::vector<vo::UserInfoZoneVo> _userPlayedZones;
    std::optional<vo::UserInfoZoneVo> _userLastZone;
    platform::data::Value _zoneReply;
    platform::data::Value _userinfo;
    void gainXp(std::int32_t num);
    void buyActiveItemCount(std::int32_t ticketId, std::int32_t count);

    Links links_;
    platform::data::Value config_;
    platform::data::Value initMapInfo_ = platform::data::Value::array();
    platform::data::Value lvTable_;
    std::vector<vo::UserLevel> userLvsArr_;
    static inline std::int32_t userState_ = IN_HOME;

    std::shared_ptr<vo::Player> user_;

    // Enters another island with a visit or raid reply.
    void EnterOtherPlayerHome(const platform::data::Value& reply);
    // A refused or failed move: back to the place before it, the loading cover lifted.
    void moveFailed(std::int32_t placeBefore);
    std::shared_ptr<vo::Player> visitor_ = std::make_shared<vo::Player>();
    std::vector<std::shared_ptr<vo::Player>> friends_;
    vo::EmailInfoList mails_;
    std::vector<vo::SendMsgTipVo> msgTips_;
    platform::data::ValueArray robberMessages_;
};

}  // namespace me::model::proxy
