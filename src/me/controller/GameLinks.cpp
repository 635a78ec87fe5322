/*
 * Fills the function slots through which records, proxies, commands and panels reach features
 * owned elsewhere. wire assigns the slots, mostly with lambdas that fetch their singleton when
 * called, so they see the state of that moment and not of the wiring. all lists slots by name with
 * a live check of whether each is filled, and it also covers slots that wire does not assign
 * itself. Both work on the same static or singleton-held slots, so the list shows the effect of
 * wire whichever of the two runs first.
 */
#include "me/controller/GameLinks.h"

#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/constant/BuildLimitTypeConst.h"
#include "me/constant/KingFightConst.h"
#include "me/controller/command/AppInitCommand.h"
#include "me/controller/command/login/CmdGameLogin.h"
#include "me/controller/command/message/CmdEmail.h"
#include "me/controller/command/pack/CmdPackMap.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/VoServices.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/module/map/pet/PetViewBase.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/UIGainNewPetEggAlert.h"
#include "me/view/panel/danyao/UIDanyaoLeveup.h"
#include "me/view/panel/huodong/UIGoumaidaojuAlert.h"
#include "me/view/panel/huodong/UIPiliangGoumaidaojuAlert.h"
#include "me/view/panel/inherited/UIInheritedPanel.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/message/UIPanelSystemMsg.h"
#include "me/view/panel/minigame/UIZaMuTong1Game.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/panel/userface/UIPlayerOpeFace.h"
#include "me/view/panel/userface/UITopRightFace.h"
#include "me/view/panel/xiulian/UIPanelPetSoaring.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"

namespace me::controller {

using command::AppInitCommand;
using command::login::CmdGameLogin;
using model::proxy::UserProxy;
using model::vo::Player;
using model::vo::VoServices;
using platform::data::Value;

namespace {

// Captures the slot by reference and not its content, so isSet answers for the moment it is
// called, even if the slot was set or cleared after the entry was made. The slot must therefore
// outlive the entry, and a getter whose result is passed here has to return a reference. The
// template accepts slots of differing signatures, since the only thing asked of them is the
// conversion to bool.
template <class F>
GameLinks::Link entry(std::string name, F& link) {
    return {std::move(name), [&link] { return static_cast<bool>(link); }};
}

// The island's pet-book building tells whether it now shows a new species.
void checkPetBookBuilding() {
    const auto& scene = view::scene::SceneBase::getInstance();
    // Without an island scene, or on an island without this building, there is no display to
    // update and no notification is sent.
    if (!scene || !scene->petBookBuilding) return;
    auto* book = scene->petBookBuilding;
    auto body = std::make_shared<view::scene::SceneBody>();
    // Sharing ownership through the body keeps the building alive for as long as the
    // notification's receiver holds it. The cast down to GameMapItem is not checked at run time;
    // it relies on the building really being one.
    body->buildings.push_back(std::static_pointer_cast<model::vo::map::GameMapItem>(book->sharedFromThis()));
    body->records.push_back(book->itemBuild());
    ApplicationFacade::getInstance().sendNotification("SceneCommand", body,
                                                      "SceneCommand_check_petBookBuilding_display");
}

// The raw pointer carries no ownership and may be null, so the lambdas below fetch it anew on each
// call and test it before reading.
const model::vo::GlobalParams* globals() {
    return model::proxy::GameProxy::getInstance().GlobalParam().get();
}

}  // namespace

// The slots assigned here are overwritten without a look at what they hold, so a second call would
// replace functions set in between. The lambdas capture nothing, so none of them can be left with
// a dangling reference to a local of this method.
void GameLinks::wire() {
    using model::proxy::BuildProxy;
    using model::proxy::ZumbraProxy;

    // The player record: the newcomer allowance of free speed-ups and the achievement levels.
    auto& player = Player::links();
    player.freeSpeedupBreedTimes = [] {
        const auto* g = globals();
        // While the global parameters are absent the allowance is 0, so no free speed-up is
        // granted on a guess.
        return g ? g->Newer_FreeSpeedupBreedTimes : 0;
    };
    player.achieveLevel = [](std::int32_t id, std::int32_t num) {
        return model::proxy::AchievementProxy::getInstance().getAchieveLvByNUM(id, num);
    };
    player.recountSevenDayTask = [](int kind) {
        model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID(kind);
    };

    // The player model.
    auto& users = UserProxy::getInstance().links();
    // Farm comes first in the pair and habitat second. The BuildProxy is fetched inside the
    // lambda, so the limits are those known when the question is asked.
    users.farmAndHabitatLimits = [](const std::string& level) {
        const auto& builds = BuildProxy::getInstance();
        return std::make_pair(builds.getLimitsByLvAndType(level, constant::BuildLimitTypeConst::Farm),
                              builds.getLimitsByLvAndType(level, constant::BuildLimitTypeConst::Habitat));
    };
    users.checkBookAttributeSuits = [] {
        ZumbraProxy::getInstance().checkZumberaBookAttributeSuitsChanged();
    };
    users.checkBookStarSuits = [] { ZumbraProxy::getInstance().checkZumberaBookStarSuitsChanged(); };
    users.showNewPetEgg = [](const std::string& speciesId, std::function<void()> closed) {
        view::panel::alert::useAlert::UIGainNewPetEggAlert::show(speciesId, std::move(closed));
    };
    users.continueTutorial = [](std::int32_t steps) { view::panel::novice::UINovice::continuePlay(steps); };
    users.checkPetBookBuilding = &checkPetBookBuilding;
    users.closeBreedResult = [] { view::panel::map::UIBreedGet::getInstance()->closeWithTutorial(); };
    users.afterConfig = [] { UserProxy::getInstance().fetchAfterConfig(); };
    users.confirmActiveItem = [](std::int32_t ticket, std::int32_t count, std::function<void()> ok) {
        view::panel::huodong::UIGoumaidaojuAlert::show(ticket, count, std::move(ok));
    };
    users.pickActiveItemCount = [](std::int32_t ticket, std::int32_t count,
                                   std::function<void(std::int32_t)> ok) {
        view::panel::huodong::UIPiliangGoumaidaojuAlert::show(ticket, count, std::move(ok));
    };

    // The way onto the island.
    auto& init = AppInitCommand::links();
    init.setCurGuidStage = &assist::PlayGuidUtil::setCurGuidStage;
    // The slot's signature passes a number, but UINovice::show is called without one, so the
    // argument is left unnamed and dropped.
    init.showNovice = [](std::int32_t) { view::panel::novice::UINovice::show(); };
    // The login-bonus window reads the day bundles by id; a missing day keeps its place, empty.
    init.loginBonusItems = [] {
        Value ids = Value::array();
        // The position in the array stands for the day: with the second of three bundles missing
        // the result is [id, null, id], and the third day is still found at index 2. Skipping the
        // null would move it to index 1.
        for (const auto& item : model::proxy::TaskProxy::getInstance().getLoginBonus())
            ids.push(item ? Value(item->id) : Value::null());
        return ids;
    };
    init.showTriggerGuide = &view::panel::novice::UITriggerGuide::show;
    init.refreshBarrelGame = [] {
        view::panel::minigame::UIZaMuTong1Game::getInstance()->initShowUserInfo();
    };
    // This slot is a static of the class, so it can be filled without an instance; the window is
    // fetched only when the function is called.
    view::panel::novice::UINovice::onContinuePlay = [] {
        view::panel::novice::UINovice::getInstance()->stepMoved();
    };

    // The mail box's counter-raid asks the raid rules.
    command::message::CmdEmail::links().checkSneak = [](const Value& report) {
        return model::proxy::InteractProxy::getInstance().checkIsMeetSneakQequirements(report, false);
    };

    // The system messages: each poll's reply goes to the strip over the island, whose texts name
    // the guild battle's towns and the tournaments' titles.
    model::proxy::SysMessageProxy::getInstance().onReply = [](const Value& reply) {
        view::panel::message::UIPanelSystemMsg::getInstance()->updateMsg(reply);
    };
    auto& strip = view::panel::message::UIPanelSystemMsg::links();
    strip.kingTitles = [](const std::string& element) {
        // The pair holds the king's title first and the tournament's title second: "m" gives 金系神王
        // and 金系争霸赛. An element not in the table gives two empty strings, so the strip never has
        // to deal with a null row.
        const auto* row = constant::KingFightConst::getInstance().getKingInfoByElemnt(element);
        return row ? std::make_pair(row->kingTitle, row->fightTitle) : std::pair<std::string, std::string>();
    };
    strip.townNames = [] { return model::proxy::GuildProxy::battleVillageName(); };

    // What the records read of the features: the pet book's, cultivation's and category's
    // bonuses, element names, the own island and the pet book come from the pet model.
    ZumbraProxy::provideRecordServices();
    model::proxy::GameConfigDispatch::provideSkillServices();
    VoServices::starStrengthenRate = [] {
        const auto* g = globals();
        // An empty string stands for a rate not known yet, as the parameters may still be absent.
        return g ? g->Dragon_ChargeStar_StrengthenRate : std::string();
    };
    // No cap while the parameter is absent: a cap of 0 would price every pet as a first-level one.
    VoServices::coinLevelLimit = []() -> std::optional<std::int32_t> {
        const auto* g = globals();
        // Absent parameters and a limit of 0 or below are treated alike: 0 and -1 both give no
        // cap, while 30 gives a cap of 30.
        if (!g || g->DragonCoin_LevelLimit <= 0) return std::nullopt;
        return g->DragonCoin_LevelLimit;
    };
    // The homeland: the kept score's level raises habitat gold, a pet's own score its stats.
    VoServices::homeLevel = [] {
        const auto level = model::proxy::HomeProxy::getInstance().GetLevelByUserPoint();
        // The level is passed on even when it has no data row; only the gold then falls back to
        // 0.0.
        return VoServices::HomeLevel{level.level,
                                     level.data ? static_cast<double>(level.data->GetGold()) : 0.0};
    };
    VoServices::homeExtra = [](const model::vo::PetVo& pet) {
        const auto extra = model::proxy::HomeProxy::getInstance().getHomeExtra(pet);
        // The values go by position: HP, attack, defence, and a fourth to which the homeland adds
        // nothing. All four are doubles, so the compiler would not notice two of them swapped.
        return VoServices::StatExtra{static_cast<double>(extra.HP), static_cast<double>(extra.atk),
                                     static_cast<double>(extra.def), 0.0};
    };
    // A won soaring moves the homeland score into the band of the pet's new phase.
    view::panel::xiulian::UIPanelPetSoaring::changeHomePoint = [](const model::vo::PetVo& pet) {
        model::proxy::HomeProxy::getInstance().ChangeHomePointByPetPhases(pet);
    };

    // The channel SDK's role data: the team's fight power and the cached guild.
    auto& bridge = natx::NATX_Any::getInstance();
    // Before the configuration has brought the catalog the team has no power to count, and reading
    // the island's pets then would leave them out of the island for the whole run.
    bridge.teamPowerSource = [] {
        // The return type is deduced and both returns must agree on it, so the zero has to be
        // written as a double; a plain 0 would not compile beside the proxy's sum.
        if (BuildProxy::getInstance().dragonArr().empty()) return 0.0;
        return model::proxy::FightProxy::getInstance().caluArmyTotalPwrNew();
    };
    bridge.guildSource = []() -> std::optional<natx::NATX_Any::GuildInfo> {
        auto& guilds = model::proxy::GuildProxy::getInstance();
        const auto& member = guilds.userGuildInfo();
        const auto& guild = guilds.guildinfo();
        // The order of the tests matters: member is checked for null before haveGuild is called on
        // it. A player can be in a guild while the guild record itself is not held yet, so that is
        // tested too. In each of these cases the bridge gets nullopt, not a half-filled record.
        if (!member || !member->haveGuild() || !guild) return std::nullopt;
        return natx::NATX_Any::GuildInfo{guild->guildId, guild->name, guild->chairman_id,
                                         guild->viceChairmen()};
    };

    // The building chains' refresh of the island.
    BuildProxy::getInstance().onChainsChanged = [] {
        // A chain change that arrives while there is no scene is dropped here and not kept for
        // later.
        if (const auto& scene = view::scene::SceneBase::getInstance()) scene->liansuoBuildInitData();
    };

    // The faces: the reward fly-ins land on the counters; the inheritance card opens its panel.
    module::map::effect::TweenEffectUtil::counterPoint =
        &view::panel::userface::UITopRightFace::counterPointOf;
    view::panel::userface::UIPlayerOpeFace::showInheritedPanel = [] {
        view::panel::inherited::UIInheritedPanel::show();
    };
    // The bag's alchemist experience: a risen level shows its steps from the level before.
    command::pack::CmdPackMap::showAlchemistLevelUp = [](std::int32_t previous) {
        view::panel::danyao::UIDanyaoLeveup::getInstance()->ShowPanl(previous);
    };
}

// The list is built once, on the first call, but its answers are not frozen: an entry that reports
// false before wire has run reports true afterwards, without a rebuild. Building it only tests
// slots later on and calls none of them, though it does fetch the singletons that hold them. The
// entries are kept by hand, so a new slot needs its own line here, or a check that walks the list
// will miss it.
const std::vector<GameLinks::Link>& GameLinks::all() {
    static const std::vector<Link> links = [] {
        // These must stay references. With a plain auto, each entry would refer to a local copy
        // that is gone once this lambda returns, and isSet would read a dead object.
        auto& player = Player::links();
        auto& users = UserProxy::getInstance().links();
        auto& init = AppInitCommand::links();
        // wire does not assign the four login calls, nor NATX_Any.endApp,
        // NATXManager.onUpdateFailed and PetViewBase.random. They are listed all the same, so a
        // finished wire does not by itself mean that each entry reports true.
        auto& login = CmdGameLogin::userCalls();
        auto& bridge = natx::NATX_Any::getInstance();
        return std::vector<Link>{
            entry("Player.recountSevenDayTask", player.recountSevenDayTask),
            entry("Player.freeSpeedupBreedTimes", player.freeSpeedupBreedTimes),
            entry("Player.achieveLevel", player.achieveLevel),
            entry("UserProxy.farmAndHabitatLimits", users.farmAndHabitatLimits),
            entry("UserProxy.afterConfig", users.afterConfig),
            entry("UserProxy.checkBookAttributeSuits", users.checkBookAttributeSuits),
            entry("UserProxy.checkBookStarSuits", users.checkBookStarSuits),
            entry("UserProxy.showNewPetEgg", users.showNewPetEgg),
            entry("UserProxy.continueTutorial", users.continueTutorial),
            entry("UserProxy.checkPetBookBuilding", users.checkPetBookBuilding),
            entry("UserProxy.closeBreedResult", users.closeBreedResult),
            entry("UserProxy.confirmActiveItem", users.confirmActiveItem),
            entry("UserProxy.pickActiveItemCount", users.pickActiveItemCount),
            entry("AppInitCommand.setCurGuidStage", init.setCurGuidStage),
            entry("AppInitCommand.showNovice", init.showNovice),
            entry("AppInitCommand.loginBonusItems", init.loginBonusItems),
            entry("AppInitCommand.showTriggerGuide", init.showTriggerGuide),
            entry("AppInitCommand.refreshBarrelGame", init.refreshBarrelGame),
            entry("CmdEmail.checkSneak", command::message::CmdEmail::links().checkSneak),
            entry("SysMessageProxy.onReply", model::proxy::SysMessageProxy::getInstance().onReply),
            entry("UIPanelSystemMsg.townNames", view::panel::message::UIPanelSystemMsg::links().townNames),
            entry("UIPanelSystemMsg.kingTitles", view::panel::message::UIPanelSystemMsg::links().kingTitles),
            entry("CmdGameLogin.getUserInfoOnLogin", login.getUserInfoOnLogin),
            entry("CmdGameLogin.getUserInfoOnLoginBack", login.getUserInfoOnLoginBack),
            entry("CmdGameLogin.getZoneList", login.getZoneList),
            entry("CmdGameLogin.enterZone", login.enterZone),
            entry("UINovice.onContinuePlay", view::panel::novice::UINovice::onContinuePlay),
            entry("VoServices.homeLevel", VoServices::homeLevel),
            entry("VoServices.petBookBuff", VoServices::petBookBuff),
            entry("VoServices.cultivateExtra", VoServices::cultivateExtra),
            entry("VoServices.homeExtra", VoServices::homeExtra),
            entry("VoServices.categoryExtra", VoServices::categoryExtra),
            entry("VoServices.starStrengthenRate", VoServices::starStrengthenRate),
            entry("VoServices.coinLevelLimit", VoServices::coinLevelLimit),
            entry("VoServices.skillLevel", VoServices::skillLevel),
            entry("VoServices.skillDamage", VoServices::skillDamage),
            entry("VoServices.elementName", VoServices::elementName),
            entry("VoServices.placedBuildings", VoServices::placedBuildings),
            entry("VoServices.tryNewManual", VoServices::tryNewManual),
            entry("UIPanelPetSoaring.changeHomePoint",
                  view::panel::xiulian::UIPanelPetSoaring::changeHomePoint),
            entry("NATX_Any.teamPowerSource", bridge.teamPowerSource),
            entry("NATX_Any.guildSource", bridge.guildSource),
            entry("NATX_Any.endApp", bridge.endApp),
            entry("NATXManager.onUpdateFailed", natxManager::NATXManager::getInstance().onUpdateFailed),
            entry("BuildProxy.onChainsChanged", model::proxy::BuildProxy::getInstance().onChainsChanged),
            entry("TweenEffectUtil.counterPoint", module::map::effect::TweenEffectUtil::counterPoint),
            entry("UIPlayerOpeFace.showInheritedPanel",
                  view::panel::userface::UIPlayerOpeFace::showInheritedPanel),
            entry("CmdPackMap.showAlchemistLevelUp", command::pack::CmdPackMap::showAlchemistLevelUp),
            entry("PetViewBase.random", module::map::pet::PetViewBase::random()),
        };
    }();
    return links;
}

}  // namespace me::controller
