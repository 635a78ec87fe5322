/*
 * Sends the guild requests through `ServiceProxy`, turns the replies into shared records and
 * computes the guild battle's stage and weekday from server time. The player's own membership, the
 * current guild, its members, the open applications and the recommended guilds are kept from their
 * last reply. Local edits such as `addMember` or `agreeApplier` change only these kept copies,
 * send nothing, and do nothing until the matching reply has been stored. `resetLoginState` puts
 * everything tied to the player back to that state.
 */
#include "me/model/proxy/GuildProxy.h"

#include <algorithm>
#include <cmath>

#include "fw/utils/JSONUtil.h"
#include "me/ApplicationFacade.h"
#include "me/constant/BuildRewardIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RecordBatch.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/LogTypeGuild.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/rpc/ErrCode.h"
#include "me/rpc/Mod_Guild.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "platform/data/Json.h"

namespace me::model::proxy {

using fw::utils::JSONUtil;
using me::rpc::Mod_Guild;
using platform::data::Value;
namespace g = vo::guild;

namespace {

ServiceProxy& service() {
    return ServiceProxy::instance();
}

// Each record is made where the list keeps it (plain records first and a shared copy of each after
// would hold both at once). Records share the reply's texts and lists rather than copy them: the
// decoded blocks are lean, and a copy would hold each part twice while the reply lives.
template <class R>
std::vector<std::shared_ptr<R>> recordsOf(const Value& v) {
    std::vector<std::shared_ptr<R>> out;
    // An array gives one record per row and an object counts as a single row, so one guild or
    // member can come without a list around it. Anything else gives an empty list.
    if (!v.isArray() && !v.isObject()) return out;
    JSONUtil::RowReader<R> reader;
    const auto add = [&](const Value& row) {
        auto record = std::make_shared<R>();
        reader.fill(row, *record);
        out.push_back(std::move(record));
    };
    if (v.isObject()) {
        add(v);
        return out;
    }
    out.reserve(v.size());
    for (const auto& row : v.asArray())
        add(row);
    return out;
}

// The same from a list nothing reads after: each row is read into its record and let go at once,
// while it is still in the cache, instead of a pass over the whole list for the records and another
// for its drop. The records are cut from one block, which goes with the list's last record (a record
// kept alone keeps its list's). A list another holder still sees is read as above.
template <class R>
std::vector<std::shared_ptr<R>> recordsOf(Value&& v) {
    // An object goes to the copying form as well, since only that one handles the single-record
    // case.
    if (!v.isArray() || !v.soleHolder()) return recordsOf<R>(static_cast<const Value&>(v));
    Value list = std::move(v);
    // The batch is made with one record per row, which is what lets the loop below index it
    // without a check.
    auto out = recordBatch<R>(list.size());
    JSONUtil::RowReader<R> reader;
    std::size_t i = 0;
    for (auto& row : list.asArray())
        reader.take(row, *out[i++]);
    return out;
}

Value args(std::initializer_list<Value> values) {
    return Value::array(values);
}

}  // namespace

GuildProxy& GuildProxy::getInstance() {
    static GuildProxy p;
    return p;
}

GuildProxy::Guilds GuildProxy::guildsOf(const Value& v) {
    return recordsOf<g::GuildModel>(v);
}

GuildProxy::Members GuildProxy::membersOf(const Value& v) {
    return recordsOf<g::UserGuildModel>(v);
}

GuildProxy::Members GuildProxy::membersOf(Value&& v) {
    return recordsOf<g::UserGuildModel>(std::move(v));
}

// The flag is worked out once, when a reply arrives. It is false for all guilds until
// `getUserGuildInfo` has stored the membership, and a later `addUserApplyFor` does not change
// records already handed out.
void GuildProxy::markApplying(const Guilds& guilds) const {
    for (const auto& guild : guilds)
        if (guild) guild->isApplying = userGuildInfo_ && userGuildInfo_->hasApplied(guild->guildId);
}

void GuildProxy::getGuildList(std::int32_t page, std::function<void(const Guilds&, std::int32_t)> callback) {
    service().runCall(Mod_Guild::guild_getList, args({page}), [this, callback](const Value& r) {
        // A reply that is not an object is passed on as an empty list with a total of 0, so the
        // callback still runs.
        Guilds guilds = guildsOf(r.isObject() ? r["guildlist"] : Value());
        markApplying(guilds);
        if (callback) callback(guilds, r.isObject() ? static_cast<std::int32_t>(r["totalcount"].toInt()) : 0);
    });
}

void GuildProxy::ApplyForGuild(std::int32_t guildId, Reply callback, Reply onError) {
    service().runCall(Mod_Guild::guild_Apply, args({guildId}), std::move(callback), std::move(onError));
}

void GuildProxy::Approve(std::int32_t guildId, const std::string& oid, bool agree,
                         const platform::data::Value& pf, std::function<void(Member)> callback,
                         Reply onError) {
    service().runCall(
        Mod_Guild::guild_Approve, args({guildId, oid, agree, pf}),
        [callback](const Value& r) {
            // The callback gets null when the reply holds no member record, and `addMember`
            // ignores null, so the result can be handed straight to it. Neither the member list
            // nor the open applications change here; `addMember` and `agreeApplier` do that.
            Members m = r.isObject() ? membersOf(r) : Members();
            if (callback) callback(m.empty() ? nullptr : m.front());
        },
        std::move(onError));
}

void GuildProxy::Create(const std::string& name, const std::string& declare,
                        const platform::data::Value& openkey, const platform::data::Value& pf, Reply callback,
                        Reply onError) {
    service().runCall(Mod_Guild::guild_create, args({name, declare, openkey, pf}), std::move(callback),
                      std::move(onError));
}

// Only sends the request. The kept member list still holds the member until `fireMemberData` is
// called with the same `oid`.
void GuildProxy::FireMember(std::int32_t guildId, const std::string& oid, Reply callback) {
    service().runCall(Mod_Guild::guild_FireMember, args({guildId, oid}), std::move(callback));
}

void GuildProxy::DissMiss(std::int32_t guildId, const platform::data::Value& openkey,
                          const platform::data::Value& pf, Reply callback) {
    service().runCall(Mod_Guild::guild_Dissmiss, args({guildId, openkey, pf}), std::move(callback));
}

void GuildProxy::LeaveMessage(std::int32_t guildId, const std::string& text,
                              const platform::data::Value& openkey, const platform::data::Value& pf,
                              std::function<void(const Notes&)> callback, Reply onError) {
    service().runCall(
        Mod_Guild::guild_leaveMessage, args({guildId, text, openkey, pf}),
        [this, callback](const Value& r) {
            // The time is taken when the reply arrives, not when the message is sent, so a refused
            // message leaves the timer as it was.
            noteTimer_ = UserProxy::getInstance().user()->getNowServerTime();
            Notes notes = recordsOf<g::InfoNoteGuild>(r);
            // The reply's order is turned round, as in `GetMessageBoard`, so both hand out notes
            // in the same order: a, b, c becomes c, b, a.
            std::reverse(notes.begin(), notes.end());
            if (callback) callback(notes);
        },
        std::move(onError));
}

void GuildProxy::Donate(std::int32_t guildId, std::int32_t itemId, Reply callback) {
    service().runCall(Mod_Guild::guild_donate, args({guildId, itemId}), std::move(callback));
}

void GuildProxy::Lottery(std::int32_t guildId, Reply callback, Reply onError) {
    // A refusal and a lost reply both reach onError, so a draw never waits for good.
    service().runCall(Mod_Guild::guild_lottery, args({guildId}), std::move(callback), onError, onError);
}

void GuildProxy::WaterTree(std::int32_t guildId, Reply callback) {
    service().runCall(Mod_Guild::guild_waterTree, args({guildId}), std::move(callback));
}

// An id without an item and an item without a name give two different texts, so the journal line
// has a name to show in either case.
std::string GuildProxy::journalItemName(const std::string& id) {
    const auto item = BuildProxy::getInstance().getGameitemById(id);
    if (!item) return "未识道具";
    return item->name.empty() ? "未名道具" : item->name;
}

// The names come from one message text that holds a list, and `order` counts from 1. The text is
// read as JSON first and split by hand if that does not give an array.
std::string GuildProxy::aimName(std::int32_t order) {
    const auto msg = MessageProxy::getInstance().getMessageById(RemainderIdConst::AimFightGuild);
    const std::string text = msg ? msg->content : std::string();
    std::vector<std::string> names;
    bool parsed = false;
    try {
        const Value v = platform::data::Json::parse(text);
        if (v.isArray()) {
            for (const auto& e : v.asArray())
                names.push_back(e.toString());
            parsed = true;
        }
    } catch (const std::exception&) {
    }
    // Covers a list whose names are not quoted. `[a,b]` is no valid JSON, so the part between the
    // outer brackets, `a,b`, is cut at the commas and order 2 gives `b`. Without a pair of
    // brackets the whole text is cut. Spaces around a name stay.
    if (!parsed) {
        const auto open = text.find('[');
        const auto close = text.rfind(']');
        const std::string inner = open != std::string::npos && close != std::string::npos && close > open
                                      ? text.substr(open + 1, close - open - 1)
                                      : text;
        std::size_t from = 0;
        for (;;) {
            const auto comma = inner.find(',', from);
            names.push_back(
                inner.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    // The test for values below 1 has to come first, because a negative order cast to `size_t`
    // would become a huge number. `prepareJournal` passes 0 when the entry has no order, which
    // ends here with an empty name.
    if (order < 1 || static_cast<std::size_t>(order) > names.size()) return "";
    return names[static_cast<std::size_t>(order) - 1];
}

// Turns the entries round and adds the readable name to those that carry only an item id or a
// village order. Entries of other types keep their values as they came.
GuildProxy::Journal GuildProxy::prepareJournal(const Value& reply) {
    Journal journal = recordsOf<g::InfoLogGuild>(reply.isArray() ? reply : Value());
    std::reverse(journal.begin(), journal.end());
    for (auto& entry : journal) {
        // The steps below read `datas` as an array, so a value of another kind is replaced with an
        // empty one first.
        if (!entry->datas.isArray()) entry->datas = Value::array();
        // A list of its own with the name put in after the at-th value, so the reply's own list
        // stays as it came; the values themselves are shared.
        const auto insertAfter = [&entry](std::size_t at, const std::string& name) {
            const auto& datas = entry->datas.asArray();
            Value out = Value::array();
            auto& items = out.asArray();
            items.reserve(std::max(datas.size(), at - 1) + 1);
            // With `at` = 3, the values x, y, 7, z become x, y, 7, name, z.
            items.assign(datas.begin(),
                         datas.begin() + static_cast<std::ptrdiff_t>(std::min(datas.size(), at)));
            // A short list is filled up to `at - 1` values before the name is added. With `at` = 3
            // and only x present, one filler follows x and the name becomes the third value.
            items.resize(std::max(items.size(), at - 1));
            items.emplace_back(name);
            if (datas.size() > at)
                items.insert(items.end(), datas.begin() + static_cast<std::ptrdiff_t>(at), datas.end());
            // The new list replaces the old one only now, because `datas` above refers to the old
            // list until the last value has been taken from it.
            entry->datas = std::move(out);
        };
        const Value& datas = entry->datas;
        const std::int32_t t = entry->type;
        // The third value is the item id and the name goes behind it. The name is worked out
        // before `insertAfter` runs, so it is read from the unchanged list.
        if (t == g::LogTypeGuild::Donate || t == g::LogTypeGuild::Lottery)
            insertAfter(3, journalItemName(datas.size() >= 3 ? datas[2].toString() : std::string()));
        else if (t == g::LogTypeGuild::FightRight || t == g::LogTypeGuild::FightSuc)
            insertAfter(2, aimName(datas.size() >= 2 ? static_cast<std::int32_t>(datas[1].toInt()) : 0));
    }
    return journal;
}

void GuildProxy::GetJournal(std::int32_t guildId, std::function<void(const Journal&)> callback) {
    service().runCall(Mod_Guild::guild_GetJournal, args({guildId}), [callback](const Value& r) {
        if (callback) callback(prepareJournal(r));
    });
}

void GuildProxy::GetRank(std::function<void(const Guilds&)> callback) {
    service().runCall(Mod_Guild::guild_getRank, Value::array(), [callback](const Value& r) {
        // The ranking sits in the reply's `table` field. These guilds do not pass through
        // `markApplying`, so `isApplying` says nothing about the player's applications here.
        if (callback) callback(guildsOf(r.isObject() ? r["table"] : Value()));
    });
}

void GuildProxy::ModifyDeclare(std::int32_t guildId, const std::string& declare,
                               const platform::data::Value& openkey, const platform::data::Value& pf) {
    static constexpr const char* kHall = "CmdHallGuild";
    static constexpr const char* kBackEdit = "CmdHallGuild_back_edit";
    service().runCall(
        Mod_Guild::guild_ModifyDeclare, args({guildId, declare, openkey, pf}),
        [](const Value&) {
            ApplicationFacade::getInstance().sendNotification(kHall, args({false}), kBackEdit);
        },
        [](const Value& reply) {
            // The result is not used, so the view is told of the refusal whether or not the alert
            // for a sensitive word was shown.
            showSensitiveWord(reply);
            ApplicationFacade::getInstance().sendNotification(
                kHall, args({true, reply.isObject() ? reply["msg"] : Value()}), kBackEdit);
        });
}

void GuildProxy::Quit(std::int32_t guildId, Reply callback) {
    service().runCall(Mod_Guild::guild_Quit, args({guildId}), std::move(callback));
}

void GuildProxy::GetApplyList(std::int32_t guildId, std::function<void(const Appliers&)> callback) {
    service().runCall(Mod_Guild::guild_GetApplyList, args({guildId}), [this, callback](const Value& r) {
        Appliers open;
        for (auto& a : recordsOf<g::ApplierGuild>(r.isArray() ? r : Value()))
            if (a->dealedts == 0) open.push_back(a);
        applylist_ = open;
        // The callback gets the kept list itself, not a copy. Calling `agreeApplier` or
        // `refuseApplier` while looping over it would invalidate the loop's iterators.
        if (callback) callback(*applylist_);
    });
}

void GuildProxy::getUserGuildInfo(const platform::data::Value& openkey, const platform::data::Value& pf,
                                  std::function<void(Member)> callback) {
    service().runCall(Mod_Guild::guild_GetUserGuildInfo, args({openkey, pf}),
                      [this, callback](const Value& r) {
                          Members m = r.isObject() ? membersOf(r) : Members();
                          // An empty record stands in when the reply has none, so the membership
                          // is not null once a reply has come. The caller shares the record and
                          // sees what `addUserApplyFor` changes in it.
                          userGuildInfo_ = m.empty() ? std::make_shared<g::UserGuildModel>() : m.front();
                          if (callback) callback(userGuildInfo_);
                      });
}

void GuildProxy::GetMembers(std::int32_t guildId, const platform::data::Value& openkey,
                            const platform::data::Value& pf, std::function<void(const Members&)> callback) {
    service().runTakingCall(Mod_Guild::guild_GetGuildMembers, args({guildId, openkey, pf}),
                            [this, callback](Value&& r) {
                                // The reply is moved all the way into `recordsOf`. A copy made on
                                // the way would leave a second holder, and the list would then be
                                // read by the slower form that shares its values.
                                members_ = membersOf(r.isArray() ? std::move(r) : Value());
                                if (callback) callback(*members_);
                            });
}

void GuildProxy::SearchById(const std::string& id, std::function<void(const Guilds&)> callback,
                            Reply onError) {
    service().runCall(
        Mod_Guild::guild_searchGuildByID, args({id}),
        [this, callback](const Value& r) {
            // The reply goes in unchecked because `recordsOf` takes a single guild object as well
            // as a list, and gives an empty list for anything else.
            Guilds guilds = guildsOf(r);
            markApplying(guilds);
            if (callback) callback(guilds);
        },
        std::move(onError));
}

void GuildProxy::GetMessageBoard(std::int32_t guildId, std::function<void(const Notes&)> callback) {
    service().runCall(Mod_Guild::guild_getMessageBoard, args({guildId}), [callback](const Value& r) {
        Notes notes = recordsOf<g::InfoNoteGuild>(r.isArray() ? r : Value());
        std::reverse(notes.begin(), notes.end());
        if (callback) callback(notes);
    });
}

// On success the caller updates the kept guild with `reassignChairman`; this call only sends.
void GuildProxy::TransferChair(std::int32_t guildId, const std::string& oid, Reply callback) {
    service().runCall(Mod_Guild::guild_transferChair, args({guildId, oid}), std::move(callback));
}

void GuildProxy::GetGuildInfo(std::int32_t guildId, std::function<void(Guild)> callback) {
    service().runCall(Mod_Guild::guild_GetGuildInfo, args({guildId}), [this, callback](const Value& r) {
        Guilds guilds = r.isObject() ? guildsOf(r) : Guilds();
        // As with the membership, an empty record stands in for a reply without a guild.
        // `reassignChairman` and `editViceChairman` work on this record and need it stored first.
        guildinfo_ = guilds.empty() ? std::make_shared<g::GuildModel>() : guilds.front();
        if (callback) callback(guildinfo_);
    });
}

void GuildProxy::SpeedUpDonateCoolingdown(const std::string& itemId, std::int32_t count, Reply callback) {
    service().runCall(Mod_Guild::guild_SpeedUpDonateCoolingdown, args({itemId, count}), std::move(callback));
}

void GuildProxy::GatherTree(std::int32_t guildId, Reply callback) {
    service().runCall(Mod_Guild::guild_GatherTree, args({guildId}), std::move(callback));
}

void GuildProxy::ModifyName(std::int32_t guildId, const std::string& name,
                            const platform::data::Value& openkey, const platform::data::Value& pf,
                            Reply callback, Reply onError) {
    service().runCall(Mod_Guild::guild_ModifyGuildName, args({guildId, name, openkey, pf}),
                      std::move(callback), std::move(onError));
}

// Shared by both recommendation calls, whose replies each carry the whole list. The old list is
// replaced rather than extended, and a reply that is no array leaves an empty one.
void GuildProxy::storeRmd(const Value& reply, const std::function<void(const Guilds&)>& callback) {
    Guilds guilds = guildsOf(reply.isArray() ? reply : Value());
    markApplying(guilds);
    rmdGuildArr_ = guilds;
    if (callback) callback(*rmdGuildArr_);
}

void GuildProxy::GetRecommendationData(std::function<void(const Guilds&)> callback) {
    service().runCall(Mod_Guild::guild_GetRecommendationData, Value::array(),
                      [this, callback](const Value& r) { storeRmd(r, callback); });
}

void GuildProxy::Recommend(std::int32_t guildId, std::function<void(const Guilds&)> callback) {
    service().runCall(Mod_Guild::guild_Recommend, args({guildId}),
                      [this, callback](const Value& r) { storeRmd(r, callback); });
}

void GuildProxy::EnableQuickIn(std::int32_t guildId, std::int32_t flag, Reply callback) {
    service().runCall(Mod_Guild::guild_EnableQuickIn, args({guildId, flag}), std::move(callback));
}

void GuildProxy::QuickIn(std::int32_t guildId, Reply callback) {
    service().runCall(Mod_Guild::guild_QuickIn, args({guildId}), std::move(callback));
}

void GuildProxy::LottertyMain(std::int32_t guildId, Reply callback) {
    service().runCall(Mod_Guild::guild_LottertyMain, args({guildId}), std::move(callback));
}

void GuildProxy::LottertyRefreshRewardItems(std::int32_t guildId, Reply callback) {
    service().runCall(Mod_Guild::guild_LottertyRefreshRewardItems, args({guildId}), std::move(callback));
}

// The request carries no wish to appoint or dismiss. `editViceChairman` mirrors it locally by
// switching the member's state.
void GuildProxy::SetGuildViceChairMan(std::int32_t guildId, const std::string& oid, Reply callback) {
    service().runCall(Mod_Guild::guild_setGuildViceChairMan, args({guildId, oid}), std::move(callback));
}

// Lets later lists show the guild as applied for without asking the server again, since
// `markApplying` reads this list. A guild already in it is not added twice.
void GuildProxy::addUserApplyFor(const g::GuildModel& guild) {
    if (!userGuildInfo_) return;
    if (userGuildInfo_->hasApplied(guild.guildId)) return;
    // A list of its own: the one read from the reply may be shared with it.
    Value applied = Value::array();
    if (userGuildInfo_->appliedguildlist.isArray())
        applied.asArray() = userGuildInfo_->appliedguildlist.asArray();
    applied.push(Value(guild.guildId));
    userGuildInfo_->appliedguildlist = std::move(applied);
}

// Takes the applicant out of the kept list only; the decision itself is sent with `Approve`.
void GuildProxy::agreeApplier(const g::ApplierGuild& applier) {
    if (!applylist_) return;
    auto it = std::find_if(applylist_->begin(), applylist_->end(),
                           [&](const Applier& a) { return a && a->oid == applier.oid; });
    if (it != applylist_->end()) applylist_->erase(it);
}

// Agreeing and refusing have the same local effect: the application is no longer open.
void GuildProxy::refuseApplier(const g::ApplierGuild& applier) {
    agreeApplier(applier);
}

void GuildProxy::addMember(const Member& member) {
    // The member goes to the end as it is, with no search for an equal `oid`, so the caller adds
    // each new member once.
    if (members_ && member) members_->push_back(member);
}

void GuildProxy::fireMemberData(const std::string& oid) {
    if (!members_) return;
    auto it = std::find_if(members_->begin(), members_->end(),
                           [&](const Member& m) { return m && !m->oid.isNil() && m->oidText() == oid; });
    if (it != members_->end()) members_->erase(it);
}

void GuildProxy::reassignChairman(const g::UserGuildModel& member) {
    if (!guildinfo_) return;
    guildinfo_->chairman_id = member.oidText();
    guildinfo_->chairman_name = member.nameText();
}

// Switches the member's vice chairman state: one who is in the list is taken out, another is added
// while fewer than two are there. With a and b listed, a leaves b, while c changes nothing.
void GuildProxy::editViceChairman(const g::UserGuildModel& member) {
    if (!guildinfo_) return;
    if (!guildinfo_->viceChairManArr.isArray()) guildinfo_->viceChairManArr = Value::array();
    const std::string oid = member.oidText();
    Value kept = Value::array();
    bool was = false;
    for (const auto& v : guildinfo_->viceChairManArr.asArray()) {
        // Ids are compared as text, so one stored as a number still matches. Only the first match
        // is dropped.
        if (!was && v.toString() == oid) {
            was = true;
            continue;
        }
        kept.push(v);
    }
    if (was) {
        guildinfo_->viceChairManArr = kept;
    } else if (guildinfo_->viceChairManArr.size() < 2) {
        guildinfo_->viceChairManArr.push(Value(oid));
    }
}

// Only the sensitive word error raises the alert. False means that nothing was shown and the
// caller has to report the error itself.
bool GuildProxy::showSensitiveWord(const Value& reply) {
    if (!reply.isObject() || reply["err"].toInt() != me::rpc::ErrCode::err_msg_sensword) return false;
    const auto msg = MessageProxy::getInstance().getMessageById(RemainderIdConst::ContainSensitiveWordGuild);
    me::view::panel::alert::useAlert::UIInfoMsgAlert::show(msg ? msg->content : std::string());
    return true;
}

bool GuildProxy::checkIsRmdGuildByGuildId(std::int32_t guildId) const {
    if (!rmdGuildArr_) return false;
    return std::any_of(rmdGuildArr_->begin(), rmdGuildArr_->end(),
                       [&](const Guild& g) { return g && g->guildId == guildId; });
}

void GuildProxy::initGuildLevelInfo(const Value& table) {
    guildLevelArr_.load(table, ConfigList<vo::GuildLevel>::Order::AsGiven);
}

// The level is matched as text against the row's id. Null means that the table has no such level.
std::shared_ptr<const vo::GuildLevel> GuildProxy::getGuildLvById(const std::string& level) const {
    for (const auto& row : guildLevelArr_.list())
        if (row && row->id == level) return row;
    return nullptr;
}

std::vector<std::string> GuildProxy::GuildLotterItemIdArr() const {
    std::vector<std::string> out;
    for (const auto& row : TaskProxy::getInstance().buildRewardArr()) {
        // Takes the first row with the guild lottery's id and stops there. Its `tag` is a comma
        // list in which empty parts are skipped, so `3,,5,` gives 3 and 5.
        if (!row || row->id != me::constant::BuildRewardIdConst::guildLotterId) continue;
        std::size_t from = 0;
        for (;;) {
            const auto comma = row->tag.find(',', from);
            const std::string id =
                row->tag.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            if (!id.empty()) out.push_back(id);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        break;
    }
    return out;
}

void GuildProxy::watchMyGuildFightHistory(std::int32_t duel, Reply callback, Reply onError) {
    service().runCall(Mod_Guild::guild_watchFightHistory, args({duel}), std::move(callback),
                      std::move(onError));
}

void GuildProxy::mainInfo(Reply callback) {
    // The empty braces make an empty argument list, not a list with one nil in it.
    service().runCall(Mod_Guild::guild_fight_maininfo, args({}), std::move(callback));
}

void GuildProxy::bidResHole(double price, const std::string& guildId, std::int32_t town, Reply callback) {
    service().runCall(Mod_Guild::guild_fight_bidreshole, args({price, guildId, town}), std::move(callback));
}

void GuildProxy::watchGuildFight(std::int32_t town, std::int32_t duel, std::int32_t test, Reply callback,
                                 Reply onError) {
    service().runCall(Mod_Guild::guild_fight_watchguildfight, args({town, duel, test}), std::move(callback),
                      std::move(onError));
}

void GuildProxy::getResReward(Reply callback) {
    service().runCall(Mod_Guild::guild_fight_getresreward, args({}), std::move(callback));
}

void GuildProxy::getFightInfo(std::int32_t town, std::int32_t test, Reply callback) {
    service().runCall(Mod_Guild::guild_fight_getfightinfo, args({town, test}), std::move(callback));
}

void GuildProxy::useResReward(Reply callback, Reply onError) {
    service().runCall(Mod_Guild::guild_fight_useresreward, args({}), std::move(callback), std::move(onError));
}

const std::vector<std::string>& GuildProxy::battleVillageName() {
    static const std::vector<std::string> names = {"青龙山庄", "白虎山庄", "朱雀山庄", "玄武山庄",
                                                   "麒麟山庄", "紫微主城", "凤凰山庄", "圣城"};
    return names;
}

// Ids count from 1: 1 gives the first name and 8 the last, while 0 and 9 give an empty text.
std::string GuildProxy::villageName(std::int32_t id) {
    const auto& names = battleVillageName();
    return id >= 1 && static_cast<std::size_t>(id) <= names.size() ? names[static_cast<std::size_t>(id - 1)]
                                                                   : std::string();
}

// Finds the stage, 0 to 4, that holds `now`, and the time at which it ends. Stage 5 with NaN as
// its end means that no further boundary follows in this period, or that `now` is not finite. Test
// the end with `isnan`, as NaN equals nothing.
GuildProxy::BattleStage GuildProxy::stageAt(std::int32_t type, double now, bool betaTest) {
    if (!std::isfinite(now)) return {5, std::nan("")};
    const double t = std::floor(now);
    // The stage boundaries, as seconds into the server's day (or, in beta test, into the hour).
    static constexpr double kTown[6] = {0, 8 * 3600, 17 * 3600, 17 * 3600 + 1800, 18 * 3600, 20 * 3600};
    static constexpr double kHoly[6] = {0, 8 * 3600, 17 * 3600, 17 * 3600 + 1800, 20 * 3600, 22 * 3600};
    static constexpr double kTownBeta[6] = {0, 2 * 60, 15 * 60, 20 * 60, 25 * 60, 50 * 60};
    static constexpr double kHolyBeta[6] = {0, 2 * 60, 15 * 60, 20 * 60, 40 * 60, 55 * 60};
    const bool holy = type == kHolyCitySchedule;
    const double* b = betaTest ? (holy ? kHolyBeta : kTownBeta) : (holy ? kHoly : kTown);
    const double period = betaTest ? 3600 : 86400;
    // The zone shift is added so that rounding down lands on the server's own midnight, then taken
    // off again so that `start` is on the same clock as `now`. If the shift were 3600, `now` =
    // 100000 would give a start of 82800 and 17200 seconds into the day.
    const double local = t + kServerZoneSeconds;
    const double start = std::floor(local / period) * period - kServerZoneSeconds;
    const double into = t - start;
    for (std::int32_t i = 0; i < 5; ++i)
        if (into >= b[i] && into < b[i + 1]) return {i, start + b[i + 1]};
    return {5, std::nan("")};
}

// Gives 1 for Monday to 7 for Sunday, and 1 for a time that is not finite.
std::int32_t GuildProxy::weekdayAt(double now, bool betaTest) {
    if (!std::isfinite(now)) return 1;
    const double local = std::floor(now) + kServerZoneSeconds;
    if (betaTest) {
        // In beta test each hour stands for a day: hour 0 gives 1, hour 6 gives 7 and hour 7 gives
        // 1 again. The count restarts at midnight, so hour 23 gives 3 and the next hour 1.
        const auto hour = Value(std::floor(local / 3600)).toInt() % 24;
        return static_cast<std::int32_t>(((hour % 7) + 7) % 7) + 1;
    }
    // The epoch's first day was a Thursday.
    const auto days = Value(std::floor(local / 86400)).toInt();
    // Day 0 gives 4, Thursday, and day 3 gives 0, Sunday, which is returned as 7. Adding 7 before
    // the second remainder keeps days before the epoch in range: day -1 gives 3.
    const auto sundayFirst = static_cast<std::int32_t>((((days + 4) % 7) + 7) % 7);
    return sundayFirst == 0 ? 7 : sundayFirst;
}

double GuildProxy::serverNow() {
    const auto& user = UserProxy::getInstance().user();
    // Without a user the time is 0, which is finite, so the stage and weekday are still computed
    // from it.
    return user ? user->getNowServerTime() : 0;
}

namespace {

bool betaTestOn() {
    const auto& params = GameProxy::getInstance().GlobalParam();
    // Before the parameters are loaded the normal schedule applies.
    return params && params->GameBetaTest();
}

}  // namespace

std::int32_t GuildProxy::getCurrentBattleWeekday() const {
    return weekdayAt(serverNow(), betaTestOn());
}

GuildProxy::BattleStage GuildProxy::getGuildBattleCurrentStage(std::int32_t type) const {
    return stageAt(type, serverNow(), betaTestOn());
}

// Clears what belongs to the logged-in player. The guild level table stays, as it comes from the
// configuration and not from the login.
void GuildProxy::resetLoginState() {
    guildinfo_.reset();
    userGuildInfo_.reset();
    members_.reset();
    applylist_.reset();
    rmdGuildArr_.reset();
    noteTimer_ = 0;
}

}  // namespace me::model::proxy
