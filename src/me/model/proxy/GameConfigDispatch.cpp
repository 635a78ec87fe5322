/*
 * Hands each table of the loaded game configuration to the object that keeps it, in one fixed
 * order. The order lives in kSteps; standard turns it into rows without handlers and then wires a
 * handler to each row by its owner name. apply walks the rows, decides what a missing table means
 * and wraps a loader's exception with the table and owner. The skill table's step also installs
 * the two skill lookups that the pet records use, so these exist only after that step has run.
 */
#include "me/model/proxy/GameConfigDispatch.h"

#include <exception>
#include <utility>

#include "App.h"

#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/ArenasGateProxy.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/CumulRechargeActiveProxy.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/DanwangProxy.h"
#include "me/model/proxy/DuanwuFestivalLotterProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/HolidayGiftActiveProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/JianzhuRankProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/MiniProxy.h"
#include "me/model/proxy/PetRankRewardProxy.h"
#include "me/model/proxy/PlantRankRewardProxy.h"
#include "me/model/proxy/PlayerProxy.h"
#include "me/model/proxy/PreciousZumbraProxy.h"
#include "me/model/proxy/SegmentProxy.h"
#include "me/model/proxy/SendMessageProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/SocialItemProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/StoryShareProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/TooltipProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/VoServices.h"
#include "me/module/fight/config/ConfigManager.h"

namespace me::model::proxy {

using platform::data::Value;

namespace {

// One load step. The owner text is the key by which wire finds the row, so it must be unique,
// while a table may appear in several steps. An empty table marks a step that runs without data,
// and optional means that a missing table skips the step.
struct Step {
    const char* table;
    const char* owner;
    bool optional;
};

// The order matters: the rank and contest owners of activeCommon and the allowance check read
// the global parameters loaded by globalparam.
constexpr Step kSteps[] = {
    {"errmsg", "ServiceProxy.InitErrMesssages", false},
    {"builditems", "BuildProxy.initBuilds", false},
    {"farmplant", "BuildProxy.initFarmPlant", false},
    {"dragonitems", "BuildProxy.initDragons", false},
    {"dragonact", "BuildProxy.initDragonAct", false},
    {"buildingeffect", "BuildProxy.initBuildingEffect", false},
    {"dragonfeed", "BuildProxy.initDragonFeed", false},
    {"gameitem", "BuildProxy.initGameItems", false},
    {"appstoreitem", "BuildProxy.initAppStoreItems", false},
    {"nopair", "BuildProxy.initDragonPair", false},
    {"mapshandow", "BuildProxy.initMapShandow", false},
    {"mapshandowprice", "BuildProxy.initMapShandowPrice", false},
    {"book", "BuildProxy.initZumbraBook", false},
    {"bookachieve", "BuildProxy.initZumbraBookAchieve", false},
    {"goals", "GoalsProxy.initGoals", false},
    {"goalsdaily", "GoalsProxy.initGoalsDaily", false},
    {"limits", "BuildProxy.initLimit", false},
    {"userlevel", "UserProxy.initlvInfo", false},
    {"userHeadImage", "PlayerProxy.initUserHeadInfo", false},
    {"alchemist", "DanMedicineProxy.initDanyaoInfo", false},
    {"danyaoformula", "DanMedicineProxy.initDanyaoformula", false},
    {"danlurepair", "DanMedicineProxy.initDanyaoRepair", false},
    {"nurturing", "DanMedicineProxy.initPeiyuInfo", false},
    {"Plantation", "DanMedicineProxy.initZhongzhiInfo", false},
    {"Plantationzuowu", "DanMedicineProxy.initZhongzhiZuowu", false},
    {"HomeGradeJson", "HomeProxy.initHomeLevel", false},
    {"FlyStageScores", "HomeProxy.initHomePetPhases", false},
    {"StrengthenScore", "HomeProxy.initHomePetStar", false},
    {"HomePointByPetCate", "HomeProxy.initHomePetCategory", false},
    {"buildreward", "TaskProxy.initBuildReward", false},
    {"message", "MessageProxy.initMessage", false},
    {"tips", "TooltipProxy.initTooltip", false},
    {"storyshare", "StoryShareProxy.initStoryShare", false},
    {"active", "ActivityProxy.initActivity", false},
    {"onlinegift", "ActivityProxy.initOnlineGift", false},
    {"sevendays", "ActivityProxy.initSevenDayInfo", false},
    {"newcard", "ActivityProxy.initSignInData", false},
    {"exchangeActivity", "ActivityProxy.initExchangeFuyuanshi", false},
    {"skillNew", "AttackProxy.initSkill", false},
    {"attackrelation", "AttackProxy.initAttackRelation", false},
    {"CategoryPromoteJson", "ZumbraProxy.initPetCategory", false},
    {"danyaoInfo", "ZumbraProxy.initPetNodeInfo", false},
    {"qinghuastar", "ZumbraProxy.initQinghuaStar", false},
    {"flydanInfo", "ZumbraProxy.initPetSoarInfo", false},
    {"awakenConditionJson", "ZumbraProxy.initAwakeCondition", false},
    {"socialitem", "SocialItemProxy.initSocialItem", false},
    {"sendmessage", "SendMessageProxy.initSendMessage", false},
    {"arenasgate", "ArenasGateProxy.initArenasGate", false},
    {"duanwudestivallevel", "DuanwuFestivalLotterProxy.initDuanwuLotterLevelReward", true},
    {"goldegglevel", "MiniProxy.initGoldEggLevel", false},
    {"stone", "StoneProxy.initStone", false},
    {"segment", "SegmentProxy.initSegment", false},
    {"battlereward", "StoneProxy.initBattlereward", false},
    {"unionlevel", "GuildProxy.initGuildLevelInfo", false},
    {"globalparam", "GameProxy.initGlobalParas", false},
    {"activeInfo", "GameProxy.initActiveInfo", false},
    {"cumulRechargeGift", "CumulRechargeActiveProxy.initRechargeActive", true},
    {"", "Player.clearSpeedupbreedCnt", false},
    {"$update_Achievement", "AchievementProxy.initGameAchieve", false},
    {"exchangepreciousdragon", "PreciousZumbraProxy.initPreciousZumbra", false},
    {"holidayGiftActive", "HolidayGiftActiveProxy.initHolidayGiftActive", false},
    {"skillNew", "ConfigManager.skill.init(skillNew)", false},
    {"skillBuff", "ConfigManager.skill.init(skillBuff)", false},
    {"breedRankReward", "PetRankRewardProxy.initReward", false},
    {"activeCommon", "PetRankRewardProxy.initActive", false},
    {"plantingRank", "PlantRankRewardProxy.initReward", false},
    {"danWangReward", "DanwangProxy.initReward", false},
    {"buildingReward", "JianzhuRankProxy.initReward", false},
    {"activeCommon", "DanwangProxy.initActive", false},
    {"activeCommon", "PlantRankRewardProxy.initActive", false},
    {"triggerGuide", "ConfigManager.triggerGuide.init", false},
    {"mapExpansion", "ConfigManager.general.init(mapExpansion)", false},
    {"inheritedCost", "ConfigManager.general.init(inheritedCost)", false},
};

}  // namespace

namespace {
// The island catalog's loaders, by the owner names of their rows.
template <class Owner>
using Loader = void (Owner::*)(const Value&);
// The names must equal the owner texts in kSteps letter for letter. wireAll ignores the result of
// wire, so a misspelt name leaves its row without a handler, and only unwired reports it. The
// order here has no effect: initLimit stands last but runs where kSteps puts it, after the daily
// goals.
constexpr std::pair<const char*, Loader<BuildProxy>> kBuildLoaders[] = {
    {"BuildProxy.initBuilds", &BuildProxy::initBuilds},
    {"BuildProxy.initFarmPlant", &BuildProxy::initFarmPlant},
    {"BuildProxy.initDragons", &BuildProxy::initDragons},
    {"BuildProxy.initDragonAct", &BuildProxy::initDragonAct},
    {"BuildProxy.initBuildingEffect", &BuildProxy::initBuildingEffect},
    {"BuildProxy.initDragonFeed", &BuildProxy::initDragonFeed},
    {"BuildProxy.initGameItems", &BuildProxy::initGameItems},
    {"BuildProxy.initAppStoreItems", &BuildProxy::initAppStoreItems},
    {"BuildProxy.initDragonPair", &BuildProxy::initDragonPair},
    {"BuildProxy.initMapShandow", &BuildProxy::initMapShandow},
    {"BuildProxy.initMapShandowPrice", &BuildProxy::initMapShandowPrice},
    {"BuildProxy.initZumbraBook", &BuildProxy::initZumbraBook},
    {"BuildProxy.initZumbraBookAchieve", &BuildProxy::initZumbraBookAchieve},
    {"BuildProxy.initLimit", &BuildProxy::initLimit},
};
// Table and method names do not always pair up as they seem to: initPetNodeInfo receives the table
// danyaoInfo, while DanMedicineProxy.initDanyaoInfo receives alchemist. Look the pairs up in
// kSteps before moving one.
constexpr std::pair<const char*, Loader<ZumbraProxy>> kZumbraLoaders[] = {
    {"ZumbraProxy.initPetCategory", &ZumbraProxy::initPetCategory},
    {"ZumbraProxy.initPetNodeInfo", &ZumbraProxy::initPetNodeInfo},
    {"ZumbraProxy.initQinghuaStar", &ZumbraProxy::initQinghuaStar},
    {"ZumbraProxy.initPetSoarInfo", &ZumbraProxy::initPetSoarInfo},
    {"ZumbraProxy.initAwakeCondition", &ZumbraProxy::initAwakeCondition},
};
// The two steps are not adjacent in kSteps; the segment table is loaded between them.
constexpr std::pair<const char*, Loader<StoneProxy>> kStoneLoaders[] = {
    {"StoneProxy.initStone", &StoneProxy::initStone},
    {"StoneProxy.initBattlereward", &StoneProxy::initBattlereward},
};
// The other owners of configuration tables.
constexpr std::pair<const char*, Loader<GoalsProxy>> kGoalsProxyLoaders[] = {
    {"GoalsProxy.initGoals", &GoalsProxy::initGoals},
    {"GoalsProxy.initGoalsDaily", &GoalsProxy::initGoalsDaily},
};
// Table keys are matched with their case, so Plantation and Plantationzuowu keep their capital
// letter in kSteps although the neighbouring tables have none.
constexpr std::pair<const char*, Loader<DanMedicineProxy>> kDanMedicineProxyLoaders[] = {
    {"DanMedicineProxy.initDanyaoInfo", &DanMedicineProxy::initDanyaoInfo},
    {"DanMedicineProxy.initDanyaoformula", &DanMedicineProxy::initDanyaoformula},
    {"DanMedicineProxy.initDanyaoRepair", &DanMedicineProxy::initDanyaoRepair},
    {"DanMedicineProxy.initPeiyuInfo", &DanMedicineProxy::initPeiyuInfo},
    {"DanMedicineProxy.initZhongzhiInfo", &DanMedicineProxy::initZhongzhiInfo},
    {"DanMedicineProxy.initZhongzhiZuowu", &DanMedicineProxy::initZhongzhiZuowu},
};
// These four steps follow each other in kSteps, starting with the home levels.
constexpr std::pair<const char*, Loader<HomeProxy>> kHomeProxyLoaders[] = {
    {"HomeProxy.initHomeLevel", &HomeProxy::initHomeLevel},
    {"HomeProxy.initHomePetPhases", &HomeProxy::initHomePetPhases},
    {"HomeProxy.initHomePetStar", &HomeProxy::initHomePetStar},
    {"HomeProxy.initHomePetCategory", &HomeProxy::initHomePetCategory},
};
constexpr std::pair<const char*, Loader<TaskProxy>> kTaskProxyLoaders[] = {
    {"TaskProxy.initBuildReward", &TaskProxy::initBuildReward},
};
// Three similar tables go to different owners: active comes here through initActivity, activeInfo
// goes to GameProxy, and activeCommon goes to the pet, elixir and planting contests.
constexpr std::pair<const char*, Loader<ActivityProxy>> kActivityProxyLoaders[] = {
    {"ActivityProxy.initActivity", &ActivityProxy::initActivity},
    {"ActivityProxy.initOnlineGift", &ActivityProxy::initOnlineGift},
    {"ActivityProxy.initSevenDayInfo", &ActivityProxy::initSevenDayInfo},
    {"ActivityProxy.initSignInData", &ActivityProxy::initSignInData},
    {"ActivityProxy.initExchangeFuyuanshi", &ActivityProxy::initExchangeFuyuanshi},
};
constexpr std::pair<const char*, Loader<SendMessageProxy>> kSendMessageProxyLoaders[] = {
    {"SendMessageProxy.initSendMessage", &SendMessageProxy::initSendMessage},
};
constexpr std::pair<const char*, Loader<ArenasGateProxy>> kArenasGateProxyLoaders[] = {
    {"ArenasGateProxy.initArenasGate", &ArenasGateProxy::initArenasGate},
};
// This row is optional. When the configuration has no such table the loader is not called at all,
// so the rows of an earlier load stay in place.
constexpr std::pair<const char*, Loader<DuanwuFestivalLotterProxy>> kDuanwuFestivalLotterProxyLoaders[] = {
    {"DuanwuFestivalLotterProxy.initDuanwuLotterLevelReward",
     &DuanwuFestivalLotterProxy::initDuanwuLotterLevelReward},
};
constexpr std::pair<const char*, Loader<MiniProxy>> kMiniProxyLoaders[] = {
    {"MiniProxy.initGoldEggLevel", &MiniProxy::initGoldEggLevel},
};
constexpr std::pair<const char*, Loader<GuildProxy>> kGuildProxyLoaders[] = {
    {"GuildProxy.initGuildLevelInfo", &GuildProxy::initGuildLevelInfo},
};
// The other optional row, with the same effect: a missing table leaves the owner as it was instead
// of emptying it.
constexpr std::pair<const char*, Loader<CumulRechargeActiveProxy>> kCumulRechargeActiveProxyLoaders[] = {
    {"CumulRechargeActiveProxy.initRechargeActive", &CumulRechargeActiveProxy::initRechargeActive},
};
// The dollar sign belongs to the key of this table in kSteps and must be kept.
constexpr std::pair<const char*, Loader<AchievementProxy>> kAchievementProxyLoaders[] = {
    {"AchievementProxy.initGameAchieve", &AchievementProxy::initGameAchieve},
};
constexpr std::pair<const char*, Loader<PreciousZumbraProxy>> kPreciousZumbraProxyLoaders[] = {
    {"PreciousZumbraProxy.initPreciousZumbra", &PreciousZumbraProxy::initPreciousZumbra},
};
constexpr std::pair<const char*, Loader<HolidayGiftActiveProxy>> kHolidayGiftActiveProxyLoaders[] = {
    {"HolidayGiftActiveProxy.initHolidayGiftActive", &HolidayGiftActiveProxy::initHolidayGiftActive},
};
// One owner may be fed from two tables: initReward takes the bands from breedRankReward and
// initActive the periods from activeCommon. The second has to stay behind the global parameters.
constexpr std::pair<const char*, Loader<PetRankRewardProxy>> kPetRankRewardProxyLoaders[] = {
    {"PetRankRewardProxy.initReward", &PetRankRewardProxy::initReward},
    {"PetRankRewardProxy.initActive", &PetRankRewardProxy::initActive},
};
// Its periods are the last of the three activeCommon steps, while its reward bands are loaded
// before the elixir contest's.
constexpr std::pair<const char*, Loader<PlantRankRewardProxy>> kPlantRankRewardProxyLoaders[] = {
    {"PlantRankRewardProxy.initReward", &PlantRankRewardProxy::initReward},
    {"PlantRankRewardProxy.initActive", &PlantRankRewardProxy::initActive},
};
// DanwangProxy::initActive reads MedicineMatch_Type from GameProxy at the moment it runs. Placed
// before globalparam, it would filter the periods by an outdated type or by none.
constexpr std::pair<const char*, Loader<DanwangProxy>> kDanwangProxyLoaders[] = {
    {"DanwangProxy.initReward", &DanwangProxy::initReward},
    {"DanwangProxy.initActive", &DanwangProxy::initActive},
};
constexpr std::pair<const char*, Loader<JianzhuRankProxy>> kJianzhuRankProxyLoaders[] = {
    {"JianzhuRankProxy.initReward", &JianzhuRankProxy::initReward},
};

// The table skillNew is loaded twice, here into AttackProxy and later into the ConfigManager
// registry. Both are needed, because the damage lookup reads AttackProxy and the level lookup
// reads the registry.
constexpr std::pair<const char*, Loader<AttackProxy>> kAttackLoaders[] = {
    {"AttackProxy.initSkill", &AttackProxy::initSkill},
    {"AttackProxy.initAttackRelation", &AttackProxy::initAttackRelation},
};

// The battle registries. The pet records read a skill's unlock level and damage through them, so
// the skill table's load also points those services here.
void wireBattleTables(GameConfigDispatch& d) {
    using module::fight::config::ConfigManager;
    // The registry is filled before the lookups are installed, so no lookup is put in place ahead
    // of its data. A reload installs the same functions again, which changes nothing.
    d.wire("ConfigManager.skill.init(skillNew)", [](const Value& t) {
        ConfigManager::skill.init(t);
        GameConfigDispatch::provideSkillServices();
    });
    // Goes to the same registry as skillNew, through the same init; its row follows directly after
    // that one.
    d.wire("ConfigManager.skill.init(skillBuff)", [](const Value& t) { ConfigManager::skill.init(t); });
    // The map expansion and the inheritance costs share the general registry, so their two steps
    // call init on one object with different tables.
    d.wire("ConfigManager.general.init(mapExpansion)",
           [](const Value& t) { ConfigManager::general.init(t); });
    // The guide and inheritance tables go to their registries; the features that read them add
    // their record classes there.
    d.wire("ConfigManager.triggerGuide.init", [](const Value& t) { ConfigManager::triggerGuide.init(t); });
    d.wire("ConfigManager.general.init(inheritedCost)",
           [](const Value& t) { ConfigManager::general.init(t); });
}

// Wires a whole list of loaders; the owner type and the list length are deduced from the array.
// Owner::getInstance is called inside the handler, so wiring creates no owner, and each is first
// reached when its table is applied. It fits only classes that have getInstance and a loader
// taking one Value.
template <class Owner, std::size_t N>
void wireAll(GameConfigDispatch& d, const std::pair<const char*, Loader<Owner>> (&loaders)[N]) {
    for (const auto& loader : loaders) {
        const Loader<Owner> load = loader.second;  // clang 14 cannot capture a structured binding
        d.wire(loader.first, [load](const Value& t) { (Owner::getInstance().*load)(t); });
    }
}
}  // namespace

// Builds a complete dispatch from nothing and returns it by value, so a caller may rewire its own
// copy without affecting the shared one from instance.
GameConfigDispatch GameConfigDispatch::standard() {
    GameConfigDispatch d;
    // The rows must exist before anything is wired, since wire only fills rows and cannot add one.
    // The order of the wire calls below is free; the load order is already settled here.
    for (const auto& s : kSteps)
        d.rows_.push_back({s.table, s.owner, s.optional, {}});
    // Wired by hand because ServiceProxy is reached through instance, while wireAll calls
    // getInstance.
    d.wire("ServiceProxy.InitErrMesssages",
           [](const Value& t) { ServiceProxy::instance().InitErrMesssages(t); });
    d.wire("UserProxy.initlvInfo", [](const Value& t) { UserProxy::getInstance().initlvInfo(t); });
    d.wire("PlayerProxy.initUserHeadInfo",
           [](const Value& t) { PlayerProxy::getInstance().initUserHeadInfo(t); });
    d.wire("StoryShareProxy.initStoryShare",
           [](const Value& t) { StoryShareProxy::getInstance().initStoryShare(t); });
    d.wire("SocialItemProxy.initSocialItem",
           [](const Value& t) { SocialItemProxy::getInstance().initSocialItem(t); });
    d.wire("MessageProxy.initMessage", [](const Value& t) { MessageProxy::getInstance().initMessage(t); });
    d.wire("TooltipProxy.initTooltip", [](const Value& t) { TooltipProxy::getInstance().initTooltip(t); });
    // Where this runs is decided by its row in kSteps, ahead of the contest periods that depend on
    // these parameters, and not by its place among these lines.
    d.wire("GameProxy.initGlobalParas", [](const Value& t) { GameProxy::getInstance().initGlobalParas(t); });
    d.wire("GameProxy.initActiveInfo", [](const Value& t) { GameProxy::getInstance().initActiveInfo(t); });
    wireAll(d, kBuildLoaders);
    wireAll(d, kStoneLoaders);
    wireAll(d, kGoalsProxyLoaders);
    wireAll(d, kDanMedicineProxyLoaders);
    wireAll(d, kHomeProxyLoaders);
    wireAll(d, kTaskProxyLoaders);
    wireAll(d, kActivityProxyLoaders);
    wireAll(d, kSendMessageProxyLoaders);
    wireAll(d, kArenasGateProxyLoaders);
    wireAll(d, kDuanwuFestivalLotterProxyLoaders);
    wireAll(d, kMiniProxyLoaders);
    wireAll(d, kGuildProxyLoaders);
    wireAll(d, kCumulRechargeActiveProxyLoaders);
    wireAll(d, kAchievementProxyLoaders);
    wireAll(d, kPreciousZumbraProxyLoaders);
    wireAll(d, kHolidayGiftActiveProxyLoaders);
    wireAll(d, kPetRankRewardProxyLoaders);
    wireAll(d, kPlantRankRewardProxyLoaders);
    wireAll(d, kDanwangProxyLoaders);
    wireAll(d, kJianzhuRankProxyLoaders);
    wireAll(d, kZumbraLoaders);
    wireAll(d, kAttackLoaders);
    wireBattleTables(d);
    d.wire("SegmentProxy.initSegment", [](const Value& t) { SegmentProxy::getInstance().initSegment(t); });
    // This step has an empty table name, so it runs on every apply and ignores the value it is
    // given. The user must exist by then, as the pointer is used without a check. The counter is
    // cleared from level 21 on; at level 20 it is kept.
    d.wire("Player.clearSpeedupbreedCnt", [](const Value&) {
        auto& user = *UserProxy::getInstance().user();
        if (user.level > 20) user.clearSpeedupbreedCnt();
    });
    return d;
}

// Built on the first call and kept for the life of the program, so a handler wired on it later
// stays in force for the following loads.
GameConfigDispatch& GameConfigDispatch::instance() {
    static GameConfigDispatch d = standard();
    return d;
}

// Searches by owner and not by table, because skillNew and activeCommon occur in several rows. A
// handler that is already set is replaced. An unknown owner changes nothing and gives false.
bool GameConfigDispatch::wire(const std::string& owner, Apply apply) {
    for (auto& r : rows_)
        if (r.owner == owner) {
            r.apply = std::move(apply);
            return true;
        }
    return false;
}

// Gives the owners without a handler, in load order. apply passes over such rows without a word,
// so this list is the way to notice them.
std::vector<std::string> GameConfigDispatch::unwired() const {
    std::vector<std::string> out;
    for (const auto& r : rows_)
        if (!r.apply) out.push_back(r.owner);
    return out;
}

// Runs the rows from top to bottom and stops at the first loader that throws. Nothing is rolled
// back: owners before the failing row hold the new tables, those after it still hold the old ones.
// A configuration that is not an object is refused before any owner is touched.
void GameConfigDispatch::apply(const Value& config) const {
    if (!config.isObject()) throw GameConfigApplyError("", "配置不是对象");
    for (const auto& r : rows_) {
        // A row without a table name never counts as missing, so the level step is neither skipped
        // nor logged as an absent table.
        const bool missing = !r.table.empty() && !config.has(r.table);
        // Skipped before the error line below, so an absent optional table is not reported.
        if (missing && r.optional) continue;
        // Also comes before the error line: a table that nobody loads is not reported as missing.
        if (!r.apply) continue;
        // A missing table empties its owner instead of leaving the last load's rows behind.
        if (missing) App::log().error("me.model.proxy::GameConfigDispatch", "缺少配置表:", r.table);
        try {
            // A missing required table and a step without a table both pass a default Value. The
            // loader therefore still runs, and it has to accept a value that is not a table.
            r.apply(missing || r.table.empty() ? Value() : config[r.table]);
        } catch (const std::exception& e) {
            // The original message is kept at the end of the text, after the table and the owner.
            // The owner matters because one table can feed several loaders, for example
            // activeCommon with three.
            throw GameConfigApplyError(r.table, "配置表 " + r.table + " (" + r.owner + "): " + e.what());
        }
    }
}

// Installs two functions that look the data up when they are called and capture nothing, so a
// later reload of the tables is seen without installing them again.
void GameConfigDispatch::provideSkillServices() {
    using module::fight::config::ConfigManager;
    // An unknown skill gives no value instead of level 0, so the reader can tell the two apart.
    vo::VoServices::skillLevel = [](std::int32_t id) -> std::optional<std::int32_t> {
        // Asked for every skill of every fighter a battle sets up: the index first, no key text.
        if (const auto* s = ConfigManager::skill.indexedSkill(id)) return s->level;
        // The slower path for ids the index does not give. The check comes first because the
        // result of getSkillConfig is dereferenced directly.
        if (!ConfigManager::skill.hasConfig("skill", id)) return std::nullopt;
        return ConfigManager::skill.getSkillConfig(id)->level;
    };
    // Reads the AttackProxy rows and not the registry used for the level. It walks the list until
    // the first matching id, so the cost grows with the number of skills.
    vo::VoServices::skillDamage = [](std::int32_t id) -> std::optional<std::int32_t> {
        // The damage is held as text in the row and converted at each lookup.
        for (const auto& s : AttackProxy::getInstance().SkillArr())
            if (s->id == id) return vo::ConfigText::toInt(s->damage);
        return std::nullopt;
    };
}

}  // namespace me::model::proxy
