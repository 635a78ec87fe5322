/*
 * Takes a battle from its mode picture to the moment it may start. show() loads the picture, and
 * onPicture() puts the dialog up and runs the first callback; onCallFightResultCallBack() then
 * loads the resource package and, after it, the files of fighters and skills, ending in done().
 * Loader callbacks hold a weak pointer to token_, so replacing the token in fill() or hide() turns
 * earlier ones into no-ops, while loading_ lets done() act once per load.
 */
#include "me/view/panel/fightNew/load/UILoadFightSceneAlert.h"

#include "App.h"
#include "URI.h"
#include "me/model/proxy/ArenasGateProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/DragRace.h"
#include "me/model/vo/PetVo.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/fight/mivra/NumBmManager.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/managers/ResLoader.h"
#include "osvan/core/managers/TimerManager.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/utils/DesignFit.h"

namespace me::view::panel::fightNew::load {

using me::model::proxy::FightProxy;
using osvan::core::handlers::Handler;
using osvan::core::managers::LoaderManager;
using osvan::core::managers::ResLoader;
using platform::data::Value;

namespace {
constexpr const char* kReporter = "UILoadFightSceneAlert";
}

const std::shared_ptr<UILoadFightSceneAlert>& UILoadFightSceneAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UILoadFightSceneAlert>();
    return instance;
}

UILoadFightSceneAlert::~UILoadFightSceneAlert() {
    // Timer jobs name this object and must not outlive it.
    App::clearJobsOf(this);
}

std::string UILoadFightSceneAlert::pictureUrl(const std::string& mode) {
    const std::string root = URI::picUrl() + "fight/";
    if (mode == FightProxy::onRace) {
        const std::int32_t gate = FightProxy::getInstance().dragRace._curFightGateId;
        auto row = me::model::proxy::ArenasGateProxy::getInstance().getArenasGateById(std::to_string(gate));
        // A gate the table lacks (logged by the lookup) shows the first island.
        const std::int32_t id = row ? static_cast<std::int32_t>(Value(row->id).toInt()) : 1;
        // Ids below 1 count as gate 1 too, so islandOfGate() isn't asked about 0 or a negative
        // gate.
        return root + "img_arenas_bg" +
               std::to_string(me::model::vo::DragRace::islandOfGate(id > 0 ? id : 1)) + ".jpg";
    }
    if (mode == FightProxy::onMatch) return root + "liansai.jpg";
    if (mode == FightProxy::onRank || mode == FightProxy::onWatchKingFight) return root + "zhengbadaicj.jpg";
    // Modes without a picture of their own end here.
    return root + "img_zhandoubj2.jpg";
}

std::string UILoadFightSceneAlert::packageUrl() {
    return URI::picUrl() + "fight/fightbg.rpk";
}

std::shared_ptr<UILoadFightSceneAlert> UILoadFightSceneAlert::show(std::function<void()> showCallback) {
    const auto& p = getInstance();
    p->showCallback_ = std::move(showCallback);
    p->fill();
    return p;
}

void UILoadFightSceneAlert::fill() {
    if (bgImage) bgImage->setVisible(false);
    if (txtTitle) txtTitle->setText(std::string(kLoadingTitle));
    if (ProgressMC) ProgressMC->setValue(0);
    // A new token per showing: a picture still on its way from an earlier show() finds its own
    // expired.
    token_ = std::make_shared<int>(0);
    std::weak_ptr<int> token = token_;
    App::commonLoader().loadBMD(
        pictureUrl(FightProxy::getInstance()._currentMode), Handler::make([this, token](const auto& args) {
            if (token.expired()) return;
            onPicture(Handler::arg<osvan::core::managers::ResContent>(args, 0).bitmap());
        }));
}

void UILoadFightSceneAlert::onPicture(const std::shared_ptr<platform::display::BitmapData>& bmd) {
    if (bgImage) {
        if (bmd) bgImage->setBitmapData(bmd);
        // The picture fills the screen around the centred scene, whatever the screen's shape.
        osvan::core::utils::DesignFit::fill(*bgImage);
        // Without a bitmap the image stays hidden, yet the dialog opens and the callback runs, so
        // a null picture doesn't hold up the battle.
        bgImage->setVisible(bmd != nullptr);
    }
    MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), false);
    App::log().debug(kReporter, "shown:", pictureUrl(FightProxy::getInstance()._currentMode));
    // Taken out of the member first, so a callback that calls show() again doesn't lose the one it
    // sets.
    auto run = std::move(showCallback_);
    showCallback_ = {};
    if (run) run();
}

// Builds the list in order and keeps duplicates: two members with the same animation give its URL
// twice. Three known members and two known skills, one of them without a textureName, give four
// URLs. A part that isn't an array adds nothing.
std::vector<std::string> UILoadFightSceneAlert::assetUrls(const Value& fightLogic) {
    std::vector<std::string> urls;
    const Value& members = fightLogic["startInfo"]["members"];
    if (members.isArray())
        for (const Value& m : members.asArray()) {
            auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById(m["id"].toString());
            if (!pet) continue;  // logged by the catalog
            // Set before the URL is asked for, so that it is asked of the pet at the level given
            // in the battle data.
            pet->level = static_cast<std::int32_t>(m["level"].toInt());
            urls.push_back(pet->nowSwfUrl());
        }
    const Value& skills = fightLogic["skillInfo"];
    if (skills.isArray())
        for (const Value& id : skills.asArray()) {
            auto cfg = me::module::fight::config::ConfigManager::skill.getSkillConfig(
                static_cast<std::int32_t>(id.toInt()));
            if (!cfg) {
                App::log().error(kReporter, "技能配置缺失,跳过:", id.toString());
                continue;
            }
            if (!cfg->textureName.empty()) urls.push_back(cfg->skelvanePngUrl());
        }
    return urls;
}

// fightLogic_ is stored because loadAssets() reads it only after the package has come. A reply
// without a fightLogic object has nothing to load and calls back at once.
void UILoadFightSceneAlert::onCallFightResultCallBack(const Value& reply, std::function<void()> callback) {
    fightLogic_ = reply.isObject() ? reply["fightLogic"] : Value();
    completeCallback_ = std::move(callback);
    // Must be set before done(), which returns without calling back while loading_ is false.
    loading_ = true;
    if (!fightLogic_.isObject()) {
        done();
        return;
    }
    // One time-out covers the package and the files after it together, not each in turn.
    App::timer().doOnce(kLoadTimeoutMs, this, &UILoadFightSceneAlert::timedOut);
    // An empty token_ would count as expired and the package's callback would do nothing, so
    // show() has to come before this call.
    std::weak_ptr<int> token = token_;
    App::commonLoader().loadSWF(packageUrl(), Handler::make([this, token](const auto&) {
                                    if (token.expired()) return;
                                    // The last battle's sheets are released before these are taken.
                                    me::module::fight::mivra::NumBmManager::getInstance().init();
                                    loadAssets();
                                }));
}

void UILoadFightSceneAlert::loadAssets() {
    std::vector<LoaderManager::AssetItem> items;
    for (auto& url : assetUrls(fightLogic_))
        items.emplace_back(url, ResLoader::BYTE, 100.0);
    if (items.empty()) {
        done();
        return;
    }
    std::weak_ptr<int> token = token_;
    App::commonLoader().loadAssets(items, Handler::make([this, token](const auto&) {
                                       if (!token.expired()) done();
                                   }),
                                   Handler::make([this, token](const auto& args) {
                                       if (token.expired() || !ProgressMC) return;
                                       const double f = Handler::arg<double>(args, 0);
                                       // The bar never runs back and stops at 1: reports of 0.4,
                                       // 0.3 and 1.2 show as 0.4, 0.4 and 1.
                                       if (f > ProgressMC->value()) ProgressMC->setValue(std::min(f, 1.0));
                                   }));
}

void UILoadFightSceneAlert::timedOut() {
    if (!loading_) return;
    App::log().warn(kReporter, "战斗资源加载超时,直接开始");
    done();
}

double UILoadFightSceneAlert::progress() const {
    return ProgressMC ? ProgressMC->value() : 0;
}

// Reached from the loaded files, from a load with nothing to fetch or from the time-out; the first
// one wins and later ones return at loading_.
void UILoadFightSceneAlert::done() {
    if (!loading_) return;
    loading_ = false;
    App::timer().clearTimer(this, &UILoadFightSceneAlert::timedOut);
    auto run = std::move(completeCallback_);
    completeCallback_ = {};
    if (run) run();
    if (txtTitle) txtTitle->setText(std::string(kDoneTitle));
    if (ProgressMC) ProgressMC->setValue(1);
}

void UILoadFightSceneAlert::hide() {
    // A battle left while it loads never enters later: neither its files nor the time-out start it.
    token_ = std::make_shared<int>(0);
    loading_ = false;
    completeCallback_ = {};
    App::timer().clearTimer(this, &UILoadFightSceneAlert::timedOut);
    if (bgImage) {
        bgImage->setUrl(std::nullopt);
        bgImage->setBitmapData(nullptr);
        bgImage->setVisible(false);
    }
    MyDialog::hide();
}

}  // namespace me::view::panel::fightNew::load
