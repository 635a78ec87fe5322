/*
 * Runs one battle on screen from the server's reply to the result handed to the host. beforeEnter
 * stores the reply and starts the background load; onBackground then sets up the driver and the
 * unit views, and enterScene starts the fight. The driver reports the end to onDriverEnd, which
 * uploads arena and expansion results and passes other results on directly. Asynchronous answers
 * are tied to loadToken_, which beforeEnter renews and exit drops, so nothing from an earlier
 * battle reaches a later one. Views refer to the driver's units and must be cleared before the
 * driver lets those go.
 */
#include "me/view/panel/fightNew/FightSceneNew.h"

#include <string>

#include "App.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"
#include "me/view/panel/fightNew/fight/scene/SkillLogic.h"
#include "me/view/panel/fightNew/fight/scene/TopInfoLogic.h"
#include "me/view/panel/fightNew/load/UILoadFightSceneAlert.h"
#include "me/view/panel/start/UIWaitLoadPopup.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/managers/TimerManager.h"
#include "osvan/core/utils/DesignFit.h"
#include "platform/data/Saturating.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fightNew {

using me::model::proxy::FightProxy;
using me::module::fight::BattleDriver;
using me::module::fight::GameGlobal;
using osvan::core::components::Box;
using platform::data::Saturating;
using platform::data::Value;
using UnitView = fight::fightUnit::unit::FightUnitView;

namespace {
constexpr const char* kReporter = "FightSceneNew";
}

const std::shared_ptr<FightSceneNew>& FightSceneNew::instance() {
    static const auto scene = osvan::core::components::Component::create<FightSceneNew>();
    return scene;
}

FightSceneNew::~FightSceneNew() {
    // The driver is cut off from the scene first, so nothing it does during the teardown can call
    // into a half-destroyed object.
    driver_.overFightCallBack = {};
    driver_.setShow(nullptr);
    views_.clear();
}

void FightSceneNew::initialize() {
    zhandouchangjingnewUI::initialize();
    fight::scene::FightShowManager::Parts parts;
    parts.boxes = boxes();
    parts.fightStandLayer = fightStandLayer;
    parts.roundPanel = roundPanel;
    parts.roundShow = roundShow;
    parts.skillFight = skillFight;
    parts.skillPanel = skillPanel;
    parts.headholder = headholder;
    // The whole cell takes the tap, not only the drawn parts of its unit.
    for (const auto& box : parts.boxes) {
        if (!box) continue;
        // An alpha of 0 draws nothing visible but still gives the box a shape that mouse hits are
        // tested against.
        box->graphics().beginFill(0x000000, 0);
        using fight::fightUnit::unit::FightUnitView;
        box->graphics().drawRect(FightUnitView::kFrameLeft, FightUnitView::kFrameTop,
                                 FightUnitView::kFrameWidth, FightUnitView::kFrameHeight);
        box->graphics().endFill();
    }
    show_.init(std::move(parts));
    // The show looks a view up by position each time. The views are rebuilt for every battle, so a
    // stored pointer would go stale.
    show_.viewAt = [this](std::int32_t pos) { return viewAt(pos); };
    driver_.setShow(&show_);
    driver_.overFightCallBack = [this](const BattleDriver::End& end) { onDriverEnd(end); };
}

// The order is the position numbering: posID 1 is box1 at index 0, posID 18 is box18 at index 17.
std::vector<std::shared_ptr<Box>> FightSceneNew::boxes() const {
    return {box1,  box2,  box3,  box4,  box5,  box6,  box7,  box8,  box9,
            box10, box11, box12, box13, box14, box15, box16, box17, box18};
}

std::shared_ptr<Box> FightSceneNew::getContent(std::int32_t posID) const {
    // Positions count from 1, so 0 and 19 both give null; a missing box or one without a holder
    // does too.
    if (posID < 1 || posID > 18) return nullptr;
    auto box = boxes()[static_cast<std::size_t>(posID - 1)];
    return box ? std::dynamic_pointer_cast<Box>(box->getChildByName("holder")) : nullptr;
}

// The pointer stays owned by views_ and is valid only until the views are next cleared. A position
// without a fighter gives null.
UnitView* FightSceneNew::viewAt(std::int32_t posID) const {
    for (const auto& v : views_)
        if (v->unit().data().posID == posID) return v.get();
    return nullptr;
}

void FightSceneNew::initComponent(const std::optional<std::string>& name) {
    zhandouchangjingnewUI::initComponent(name);
    show_.initComponent();
    refreshSwitch();
}

void FightSceneNew::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &FightSceneNew::onClick);
    show_.registListeners();
}

void FightSceneNew::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &FightSceneNew::onClick);
    show_.distroyListeners();
}

void FightSceneNew::loadSceneBGSWF() {
    // A transparent cover takes the taps while the background loads.
    start::UIWaitLoadPopup::setVisible(false);
    start::UIWaitLoadPopup::show();
    if (loadCallback) loadCallback();
}

// Starts a battle without showing it yet: the reply waits in reply_ until the background has
// arrived or timed out.
void FightSceneNew::beforeEnter(const Value& reply) {
    reply_ = reply;
    // A replay's acts are taken out of the reply while the background loads, not as the battle runs.
    replayActs_ =
        GameGlobal::isWatch
            ? std::make_shared<const me::module::fight::ReplayActs>(reply["fightLogic"]["fightActs"])
            : nullptr;
    ended_ = placed_ = skipped_ = false;
    // Only the token's lifetime matters, not its number. Replacing it expires the weak copies held
    // by the last battle's loads and uploads.
    loadToken_ = std::make_shared<int>(0);
    std::weak_ptr<int> token = loadToken_;
    // The flag and the timer are set before the load starts, so onBackground finds both in place
    // however soon the loader answers.
    backgroundPending_ = true;
    App::timer().doOnce(kBackgroundTimeoutMs, this, &FightSceneNew::backgroundTimedOut);
    App::commonLoader().loadBMD(
        load::UILoadFightSceneAlert::pictureUrl(FightProxy::getInstance()._currentMode),
        osvan::core::handlers::Handler::make([this, token](const auto& args) {
            // Checked before any member is touched: after exit, a new beforeEnter or the scene's
            // destruction, the late picture is dropped.
            if (token.expired()) return;
            onBackground(
                osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0).bitmap());
        }));
}

void FightSceneNew::backgroundTimedOut() {
    // Whichever comes first, picture or time-out, clears this flag, so the battle is set up only
    // once per entry.
    if (!backgroundPending_) return;
    App::log().warn(kReporter, "战斗背景加载超时,无背景开始");
    onBackground(nullptr);
}

void FightSceneNew::onBackground(const std::shared_ptr<platform::display::BitmapData>& bmd) {
    if (!backgroundPending_) return;  // the time-out went on without it
    backgroundPending_ = false;
    App::timer().clearTimer(this, &FightSceneNew::backgroundTimedOut);
    if (bgImage) {
        // Without a picture the image keeps the bitmap it had and is still fitted to the screen.
        if (bmd) bgImage->setBitmapData(bmd);
        // The picture fills the screen around the centred scene, whatever the screen's shape.
        osvan::core::utils::DesignFit::fill(*bgImage);
    }
    // All cells are hidden first, so positions that the new battle leaves unused show nothing of
    // the last one.
    for (const auto& box : boxes())
        if (box) box->setVisible(false);
    // The views and the skill panel's unit go before the driver releases the last battle's units.
    show_.skillLogic().setCurUData(nullptr);
    views_.clear();
    // The driver needs the reply's fight data and, for a replay, the acts taken out earlier;
    // otherwise replayActs_ is null.
    if (!driver_.beforeEnter(reply_["fightLogic"], replayActs_)) {
        // A side without a living member: the driver has ended the battle already.
        load::UILoadFightSceneAlert::getInstance()->hide();
        start::UIWaitLoadPopup::hide();
        return;
    }
    placeFighters();
    if (onInitFinishedCallBack) onInitFinishedCallBack();
}

void FightSceneNew::placeFighters() {
    views_.clear();
    for (const auto& unit : driver_.fighters()) {
        const std::int32_t pos = unit->data().posID;
        // The posID comes from battle data and is used as an index below, so a unit outside 1 to
        // 18 gets no view.
        if (pos < 1 || pos > 18) continue;
        views_.push_back(std::make_unique<UnitView>(*unit, boxes()[static_cast<std::size_t>(pos - 1)]));
    }
    placed_ = true;
}

// Called once the views stand: they get their entrance before the driver starts, so the first
// round finds the fighters on screen.
void FightSceneNew::enterScene() {
    start::UIWaitLoadPopup::hide();
    for (const auto& v : views_)
        v->doBurn();
    refreshSwitch();
    driver_.enterScene();
}

void FightSceneNew::refreshSwitch() {
    if (!stateChange) return;
    auto hand = stateChange->getChildByName("hand");
    auto automatic = stateChange->getChildByName("auto");
    // A replay shows the automatic state whatever the player's own setting is.
    const bool autoShown = GameGlobal::AutoFight || GameGlobal::isWatch;
    if (hand) hand->setVisible(!autoShown);
    if (automatic) automatic->setVisible(autoShown);
}

void FightSceneNew::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // Tells whether the tapped object is the control or lies inside it by climbing the parents up
    // to this scene; a null control never matches.
    const auto within = [&](const std::shared_ptr<platform::display::DisplayObject>& control) {
        for (auto* n = node; n && n != this; n = n->parent())
            if (control && n == control.get()) return true;
        return false;
    };
    // The buttons are tested before the cells, and the first match ends the search, so one tap has
    // one effect.
    if (within(pause)) return tapSkip();
    if (within(stateChange)) return tapStateChange();
    const auto all = boxes();
    // Index 0 is box1, hence the +1 to get the position the driver expects.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (within(all[i])) return tapBox(static_cast<std::int32_t>(i + 1));
}

void FightSceneNew::tapBox(std::int32_t posID) {
    // Taps are ignored while a show is running, so a target cannot be chosen in the middle of an
    // animation.
    if (!show_.showing()) driver_.tapCell(posID);
}

void FightSceneNew::tapSkip() {
    if (!driver_.fighting()) return;
    // Set before the driver is called: if the battle ends within pause(), onDriverEnd already
    // reads the flag and draws the end state.
    skipped_ = true;
    driver_.pause();
}

void FightSceneNew::tapStateChange() {
    driver_.stateChange();
    refreshSwitch();
}

void FightSceneNew::onDriverEnd(const BattleDriver::End& end) {
    // A battle is routed once. A second report would upload the result or call the host again.
    if (ended_) return;
    ended_ = true;
    refreshSwitch();
    // Only a skipped battle needs its final picture drawn; one played to the end has already shown
    // it.
    if (skipped_) endView();
    const std::string& mode = FightProxy::getInstance()._currentMode;
    if (mode == FightProxy::onRace) return uploadArena(end);
    if (mode == FightProxy::onExpansion) return uploadExpansion(end);
    // Modes without an upload here hand over the bare result number, while the two uploads hand
    // over an object with result and reward.
    over(Value(end.result));
}

void FightSceneNew::endView() {
    // The running show is broken off first, so it cannot draw over the end state set below.
    show_.breakOffShow();
    // The skipped rounds showed no banner: the counter still stood at the round of the skip.
    show_.topInfoLogic().setRoundNum(driver_.round());
    for (const auto& v : views_) {
        const std::int32_t hp = v->unit().data().hp();
        if (!GameGlobal::isWatch) {
            // Outside a replay the unit's own hit points decide: 0 hides the fighter, 1 still
            // shows it.
            v->showEndState(hp, hp > 0);
            continue;
        }
        // A skipped replay shows the fighters of its end records, as they ended, and no other.
        const auto recorded = driver_.recordedEndHp(v->unit().data().posID);
        // Being recorded decides the visibility, not the hit points: a recorded 0 still counts as
        // shown, and a fighter without a record is hidden.
        v->showEndState(recorded.value_or(hp), recorded.has_value());
    }
}

// The route may close the scene and release the battle's units: it runs on the next frame, never
// within the driver's step or the show's callback that ended the battle.
void FightSceneNew::over(const Value& outcome) {
    // The outcome is captured by value because the caller's object is gone by the next frame. The
    // key lets exit cancel the job.
    App::timer().doFrameOnce(1, osvan::core::handlers::CallbackKey::tagged(this, kRouteJob), [this, outcome] {
        if (overFightCallBack) overFightCallBack(outcome);
    });
}

void FightSceneNew::failed(const Value& outcome) {
    // A host without a failure route gets the outcome through the normal one, so the battle still
    // comes to an end.
    if (!uploadFailedCallBack) return over(outcome);
    App::timer().doFrameOnce(1, osvan::core::handlers::CallbackKey::tagged(this, kRouteJob), [this, outcome] {
        // Tested again because the host may have removed its callback during the frame in between.
        if (uploadFailedCallBack) uploadFailedCallBack(outcome);
    });
}

// Sends the arena battle to the server and builds the outcome from its reply. If the upload fails,
// the local result is used with grade 0 and no reward.
void FightSceneNew::uploadArena(const BattleDriver::End& end) {
    auto& fight = FightProxy::getInstance();
    const std::int32_t gate = fight.dragRace._curFightGateId;
    std::weak_ptr<int> token = loadToken_;
    const auto plain = [this, token, result = end.result](const Value&) {
        if (token.expired()) return;
        App::log().error(kReporter, "竞技场结果上传失败,按本地结果结束:", result);
        failed(Value::object({{"result", std::to_string(result)}, {"grade", 0}, {"reward", Value()}}));
    };
    // A result of 0 sends a standing of 0, whatever the driver counted.
    fight.AllFightResult(
        gate, fight._fightDragonArr, BattleDriver::toValue(end.actions), end.result,
        end.result == 0 ? 0 : end.standing,
        [this, token](const Value& reply) {
            if (token.expired()) return;
            auto& f = FightProxy::getInstance();
            auto& user = *me::model::proxy::UserProxy::getInstance().user();
            // The amount of stamina used comes from the reply, so it is added to the user's total
            // only after a successful upload.
            const std::int32_t used = f.takeStaminaReply(reply);
            const Value outcome = Value::object({{"result", reply["fightLogic"]["result"]},
                                                 {"grade", reply["grade"]},
                                                 {"reward", reply["reward"]}});
            user.ConsumPhysicalPoint = Saturating::add(user.ConsumPhysicalPoint, used);
            over(outcome);
        },
        plain);
}

// Sends the expansion battle with the parcel it was fought for. A server reply gives the result,
// but the reward is looked up in the local map configuration.
void FightSceneNew::uploadExpansion(const BattleDriver::End& end) {
    auto& fight = FightProxy::getInstance();
    const auto shadow = me::model::proxy::BuildProxy::getInstance().curExpansionShadow;
    // The ids are copied now, because the current shadow may have changed by the time the reply
    // comes. Without a shadow all three are 0.
    const std::int32_t mapId = shadow ? shadow->mapid : 0, island = shadow ? shadow->islandId : 0,
                       id = shadow ? shadow->id : 0;
    std::weak_ptr<int> token = loadToken_;
    fight.expansionFightResult(
        fight._expansionFight, BattleDriver::toValue(end.actions), end.result, mapId, island, id,
        [this, token, island, id](const Value& reply) {
            if (token.expired()) return;
            // A parcel without a configuration entry still ends the battle, with an empty reward.
            auto cfg = me::module::fight::config::ConfigManager::general.getMapExpansionConfig(island, id);
            over(Value::object(
                {{"result", reply["result"]}, {"reward", cfg ? Value(cfg->rewardID) : Value()}}));
        },
        [this, token, result = end.result](const Value&) {
            if (token.expired()) return;
            App::log().error(kReporter, "扩地战斗结果上传失败,按失败结束:", result);
            // Nothing was opened on the server: the parcel stays locked and no reward is given.
            failed(Value::object({{"result", 0}, {"reward", Value()}}));
        });
}

// Ends whatever is still pending before taking the battle apart, so no timer, load or upload
// reaches a scene that has been left.
void FightSceneNew::exit() {
    // A result waiting for the next frame is cancelled too, so the host is not called after the
    // exit.
    App::timer().clearTimer(osvan::core::handlers::CallbackKey::tagged(this, kRouteJob));
    loadToken_.reset();
    backgroundPending_ = false;
    App::timer().clearTimer(this, &FightSceneNew::backgroundTimedOut);
    show_.clear();
    // The views go before the driver's exit, because they refer to units that the driver owns.
    views_.clear();
    driver_.exit();
    // beforeEnter resets these too; clearing them here keeps the idle scene from looking like a
    // finished battle.
    ended_ = placed_ = skipped_ = false;
}

}  // namespace me::view::panel::fightNew
