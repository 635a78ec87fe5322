/*
 * Carries a battle from curtain to result through callbacks. showFightScene puts up the panel and
 * loading screen, initDatas stores any outcome known beforehand and starts the loading, and the
 * scene calls back into sceneReady when it is set up and onOverFighted when the fight is over.
 * FightProxy's current mode is read at both ends, so it must stay the same in between for the
 * stored result to match its route.
 */
#include "me/view/panel/fightNew/UIFightScene.h"

#include "App.h"
#include "URI.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/proxy/FightProxy.h"
#include "me/module/fight/GameGlobal.h"
#include "me/view/panel/fightNew/EventFightScene.h"
#include "me/view/panel/fightNew/FightSceneNew.h"
#include "me/view/panel/fightNew/load/UIFightMvAlert.h"
#include "me/view/panel/fightNew/load/UILoadFightSceneAlert.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::fightNew {

using me::model::proxy::FightProxy;
using me::module::fight::GameGlobal;
using platform::data::Value;

const std::shared_ptr<UIFightScene>& UIFightScene::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFightScene>();
    return instance;
}

void UIFightScene::initialize() {
    PanelBase::initialize();
    scene_ = FightSceneNew::instance();
    // These lambdas hold a bare this, which relies on getInstance keeping the host in a static for
    // the whole run.
    scene_->overFightCallBack = [this](const Value& outcome) { onOverFighted(outcome); };
    scene_->uploadFailedCallBack = [this](const Value& outcome) {
        runCallback(EventFightScene::close_btn, outcome);
    };
    scene_->onInitFinishedCallBack = [this] { sceneReady(); };
}

void UIFightScene::switchMusic(const char* track) {
    // Compares the text of the names; asking again for the current track returns here, so PlayBGM
    // is not called a second time.
    if (music_ == track) return;
    music_ = track;
    fw::utils::morv::AudioPlayer::getInstance().PlayBGM(URI::soundUrl() + track, true);
}

void UIFightScene::showFightScene() {
    show(osvan::core::structure::UIPanelStruct::instance().get(), true, 0.5);
    load::UILoadFightSceneAlert::show([] {
        load::UIFightMvAlert::show();
        load::UIFightMvAlert::getInstance()->playCloseAnimal(
            [] { load::UIFightMvAlert::getInstance()->playOpenAnimal(); });
    });
}

void UIFightScene::initDatas(const Value& reply) {
    // The flag is global and outlasts a battle. Only the watching and ladder branches below raise
    // it, so without this reset a played battle could inherit it from a watched one.
    GameGlobal::isWatch = false;
    const std::string& mode = FightProxy::getInstance()._currentMode;
    const Value& logic = reply["fightLogic"];
    if (mode == FightProxy::onWatchGuildBattle || mode == FightProxy::onWatchKingFight) {
        GameGlobal::isWatch = true;
        fightReult_ = Value::object({{"result", logic["result"]}});
    } else if (mode == FightProxy::onRank) {
        GameGlobal::isWatch = true;
        fightReult_ = Value::object({{"result", logic["result"]}, {"honour", logic["honour"]}});
    } else if (mode == FightProxy::onMatch || mode == FightProxy::onSneak_NormalFight ||
               mode == FightProxy::onSneak_StealBeArrest || mode == FightProxy::onAttackSaintTree) {
        // The server decided these battles before they show: its outcome is theirs, whatever the
        // client's simulation comes to, and no earlier battle's outcome may stand in for it.
        fightReult_ = Value::object({{"result", logic["result"]}});
        // The reply's own field wins over the one in fightLogic: with 5 in the reply and 3 in the
        // logic, 5 is stored.
        if (mode == FightProxy::onSneak_StealBeArrest)
            fightReult_.set("stealFoodNum",
                            reply.has("stealFoodNum") ? reply["stealFoodNum"] : logic["stealFoodNum"]);
    } else {
        fightReult_ = Value::object({{"result", Value(nullptr)}});
    }
    // The inner lambda is stored in the scene's own loadCallback, so a shared pointer there would
    // make the scene keep itself alive. The reply is captured by value because the callbacks may
    // run after this method has returned.
    std::weak_ptr<FightSceneNew> scene = scene_;
    load::UILoadFightSceneAlert::getInstance()->onCallFightResultCallBack(reply, [scene, reply] {
        auto s = scene.lock();
        if (!s) return;
        s->loadCallback = [scene, reply] {
            if (auto s2 = scene.lock()) s2->beforeEnter(reply);
        };
        // Comes after loadCallback is set, so the callback is in place however soon the loading
        // ends.
        s->loadSceneBGSWF();
    });
}

void UIFightScene::sceneReady() {
    load::UILoadFightSceneAlert::getInstance()->hide();
    // The battle takes the island's place until the scene closes.
    me::view::scene::SceneBase::getInstance()->setVisible(false);
    switchMusic(fw::utils::morv::AudioPlayer::bgm_fight);
    scene_->show(osvan::core::structure::UIPanelStruct::instance().get(), true, 0.5);
    scene_->enterScene();
}

// Race and expansion battles pass on the outcome the scene hands over; the other routes pass what
// initDatas stored. If a league reply says result 1 and the scene reports 2, the mediator gets 1.
void UIFightScene::onOverFighted(const Value& outcome) {
    const std::string& mode = FightProxy::getInstance()._currentMode;
    if (mode == FightProxy::onRace) return runCallback(EventFightScene::onRaceOvered, outcome);
    if (mode == FightProxy::onRank) return runCallback(EventFightScene::onRankOverd, fightReult_);
    if (mode == FightProxy::onExpansion) return runCallback(EventFightScene::onExpansionOvered, outcome);
    // A league battle ends on its result panel, whose return opens the league again.
    if (mode == FightProxy::onMatch) return runCallback(EventFightScene::onMatchOverd, fightReult_);
    // The raid battles end in their result while the scene still shows.
    if (mode == FightProxy::onSneak_NormalFight)
        return runCallback(EventFightScene::onSneakOvered, fightReult_);
    if (mode == FightProxy::onSneak_StealBeArrest)
        return runCallback(EventFightScene::onStealBeArrestOvered, fightReult_);
    // A holy-tree attack shows no result: the detail reloads the tree's holder.
    if (mode == FightProxy::onAttackSaintTree)
        return runCallback(EventFightScene::onAttackSaintTreeOverd, fightReult_);
    // The server decided these battles: the record's own outcome closes them.
    runCallback(EventFightScene::close_btn, fightReult_);
}

// Undoes showFightScene and sceneReady. onOverFighted only runs a callback and does not come here
// itself, and nothing else in this class makes the island visible again.
void UIFightScene::closeFightScene() {
    load::UILoadFightSceneAlert::getInstance()->hide();
    if (load::UIFightMvAlert::getInstance()->isShown()) load::UIFightMvAlert::getInstance()->hide();
    scene_->hide();
    scene_->exit();
    me::view::scene::SceneBase::getInstance()->setVisible(true);
    switchMusic(fw::utils::morv::AudioPlayer::bgm_1);
    hide();
}

}  // namespace me::view::panel::fightNew
