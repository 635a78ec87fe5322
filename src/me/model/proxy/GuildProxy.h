#pragma once
// The guild model of the logged-in player and every guild call (7301-7357 but 7305/7306/7353), and
// the guild battle's towns and stage clock. The
// caches (membership, guild, members, applications, recommended guilds, the note time) hold what
// the last successful reply of their call gave; a logout empties them, so no account sees the
// last one's guild. The level table comes from the configuration.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/GuildLevel.h"
#include "me/model/vo/guild/ApplierGuild.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/model/vo/guild/InfoLogGuild.h"
#include "me/model/vo/guild/InfoNoteGuild.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class GuildProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "GuildProxy";
    static GuildProxy& getInstance();

    using Guild = std::shared_ptr<vo::guild::GuildModel>;
    using Member = std::shared_ptr<vo::guild::UserGuildModel>;
    using Applier = std::shared_ptr<vo::guild::ApplierGuild>;
    using Guilds = std::vector<Guild>;
    using Members = std::vector<Member>;
    using Appliers = std::vector<Applier>;
    using Journal = std::vector<std::shared_ptr<vo::guild::InfoLogGuild>>;
    using Notes = std::vector<std::shared_ptr<vo::guild::InfoNoteGuild>>;
    using Reply = std::function<void(const platform::data::Value&)>;

    // Records of a reply value: one per element of a list, one for an object, none otherwise.
    static Guilds guildsOf(const platform::data::Value& v);
    static Members membersOf(const platform::data::Value& v);
    // The same from a value nothing reads after (it is left undefined): the rows are let go as
    // they are read.
    static Members membersOf(platform::data::Value&& v);

    void getGuildList(std::int32_t page, std::function<void(const Guilds&, std::int32_t total)> callback);
    void ApplyForGuild(std::int32_t guildId, Reply callback, Reply onError = {});
    void Approve(std::int32_t guildId, const std::string& oid, bool agree, const platform::data::Value& pf,
                 std::function<void(Member)> callback, Reply onError = {});
    void Create(const std::string& name, const std::string& declare, const platform::data::Value& openkey,
                const platform::data::Value& pf, Reply callback, Reply onError = {});
    void FireMember(std::int32_t guildId, const std::string& oid, Reply callback);
    // Dismissal and quitting leave the guild: on success the membership's guild id becomes 0 and
    // the guild, its members and applications are dropped before the callback runs.
    void DissMiss(std::int32_t guildId, const platform::data::Value& openkey, const platform::data::Value& pf,
                  Reply callback);
    void LeaveMessage(std::int32_t guildId, const std::string& text, const platform::data::Value& openkey,
                      const platform::data::Value& pf, std::function<void(const Notes&)> callback,
                      Reply onError = {});
    void Donate(std::int32_t guildId, std::int32_t itemId, Reply callback);
    // onError: after a refusal or a lost reply.
    void Lottery(std::int32_t guildId, Reply callback, Reply onError = {});
    void WaterTree(std::int32_t guildId, Reply callback);
    void GetJournal(std::int32_t guildId, std::function<void(const Journal&)> callback);
    void GetRank(std::function<void(const Guilds&)> callback);
    // Answers with "CmdHallGuild" of type "CmdHallGuild_back_edit": [false], or on a refusal
    // [true, msg], after the sensitive-word toast when the server refused a word (other codes
    // keep the central handling's own text).
    void ModifyDeclare(std::int32_t guildId, const std::string& declare, const platform::data::Value& openkey,
                       const platform::data::Value& pf);
    void Quit(std::int32_t guildId, Reply callback);
    void GetApplyList(std::int32_t guildId, std::function<void(const Appliers&)> callback);
    void getUserGuildInfo(const platform::data::Value& openkey, const platform::data::Value& pf,
                          std::function<void(Member)> callback);
    void GetMembers(std::int32_t guildId, const platform::data::Value& openkey,
                    const platform::data::Value& pf, std::function<void(const Members&)> callback);
    void SearchById(const std::string& id, std::function<void(const Guilds&)> callback, Reply onError = {});
    void GetMessageBoard(std::int32_t guildId, std::function<void(const Notes&)> callback);
    void TransferChair(std::int32_t guildId, const std::string& oid, Reply callback);
    void GetGuildInfo(std::int32_t guildId, std::function<void(Guild)> callback);
    void SpeedUpDonateCoolingdown(const std::string& itemId, std::int32_t count, Reply callback);
    void GatherTree(std::int32_t guildId, Reply callback);
    void ModifyName(std::int32_t guildId, const std::string& name, const platform::data::Value& openkey,
                    const platform::data::Value& pf, Reply callback, Reply onError = {});
    void GetRecommendationData(std::function<void(const Guilds&)> callback);
    void Recommend(std::int32_t guildId, std::function<void(const Guilds&)> callback);
    void EnableQuickIn(std::int32_t guildId, std::int32_t flag, Reply callback);
    void QuickIn(std::int32_t guildId, Reply callback);
    void LottertyMain(std::int32_t guildId, Reply callback);
    void LottertyRefreshRewardItems(std::int32_t guildId, Reply callback);
    void SetGuildViceChairMan(std::int32_t guildId, const std::string& oid, Reply callback);

    // The guild battle's calls; each reply's `result` goes to the callback unchanged.
    void watchMyGuildFightHistory(std::int32_t duel, Reply callback, Reply onError = {});
    void mainInfo(Reply callback);
    void bidResHole(double price, const std::string& guildId, std::int32_t town, Reply callback);
    void watchGuildFight(std::int32_t town, std::int32_t duel, std::int32_t test, Reply callback,
                         Reply onError = {});
    void getResReward(Reply callback);
    void getFightInfo(std::int32_t town, std::int32_t test, Reply callback);
    void useResReward(Reply callback, Reply onError = {});

    // The eight towns' names, by id - 1.
    static const std::vector<std::string>& battleVillageName();
    // A town's name; empty for an id outside 1..8.
    static std::string villageName(std::int32_t id);

    // The stage of a day's battle: `state` 0 before bidding, 1 bidding, 2 settlement, 3 preparation,
    // 4 battle, 5 ended; `ts` the stage's end in server seconds, not a number in state 5.
    struct BattleStage {
        std::int32_t state = 5;
        double ts = 0;
    };
    static constexpr std::int32_t kTownSchedule = 1;
    static constexpr std::int32_t kHolyCitySchedule = 2;
    // The server's zone: the battle's days and hours are its, whatever the device's zone.
    static constexpr double kServerZoneSeconds = 8 * 3600;
    // At a server time, in normal or in beta-test mode (one day an hour).
    static BattleStage stageAt(std::int32_t type, double now, bool betaTest);
    static std::int32_t weekdayAt(double now, bool betaTest);
    // Now, by the player's server clock and the beta-test switch of the global parameters.
    std::int32_t getCurrentBattleWeekday() const;
    BattleStage getGuildBattleCurrentStage(std::int32_t type) const;
    // The player's server clock in seconds; 0 before login.
    static double serverNow();

    // Local changes that follow a successful call of the screens.
    void addUserApplyFor(const vo::guild::GuildModel& guild);
    void agreeApplier(const vo::guild::ApplierGuild& applier);
    void refuseApplier(const vo::guild::ApplierGuild& applier);
    void addMember(const Member& member);
    void fireMemberData(const std::string& oid);
    void reassignChairman(const vo::guild::UserGuildModel& member);
    void editViceChairman(const vo::guild::UserGuildModel& member);
    bool checkIsRmdGuildByGuildId(std::int32_t guildId) const;
    // The toast of a refused word ("内容包含敏感词"), which the central handling leaves silent;
    // true when the reply was that refusal.
    static bool showSensitiveWord(const platform::data::Value& reply);
    // Marks each guild applied to from the cached membership.
    void markApplying(const Guilds& guilds) const;
    // The journal made ready for display: newest first, item and aim names inserted.
    static Journal prepareJournal(const platform::data::Value& reply);
    // The display name of an item id in the journal.
    static std::string journalItemName(const std::string& id);
    // The aim of order n (from 1) of message AimFightGuild; empty when there is none.
    static std::string aimName(std::int32_t order);

    void initGuildLevelInfo(const platform::data::Value& table);
    const ConfigList<vo::GuildLevel>::List& guildLevelArr() const { return guildLevelArr_.list(); }
    std::shared_ptr<const vo::GuildLevel> getGuildLvById(const std::string& level) const;
    // The guild lottery's pool ids, read from the configuration of the current login.
    std::vector<std::string> GuildLotterItemIdArr() const;

    const Guild& guildinfo() const { return guildinfo_; }
    const Member& userGuildInfo() const { return userGuildInfo_; }
    const Members* members() const { return members_ ? &*members_ : nullptr; }
    const Appliers* applylist() const { return applylist_ ? &*applylist_ : nullptr; }
    const Guilds* rmdGuildArr() const { return rmdGuildArr_ ? &*rmdGuildArr_ : nullptr; }
    double noteTimer() const { return noteTimer_; }

    // At logout: every cache of the account back to none.
    void resetLoginState();

  private:
    GuildProxy() : ProxyBase(NAME) {}
    void storeRmd(const platform::data::Value& reply, const std::function<void(const Guilds&)>& callback);

    ConfigList<vo::GuildLevel> guildLevelArr_;
    Guild guildinfo_;
    Member userGuildInfo_;
    std::optional<Members> members_;
    std::optional<Appliers> applylist_;
    std::optional<Guilds> rmdGuildArr_;
    double noteTimer_ = 0;
};

}  // namespace me::model::proxy
