#include "me/view/panel/fightNew/fight/scene/FightShowManager.h"

#include <algorithm>
#include <string>

#include "App.h"
#include "URI.h"
#include "me/model/vo/PetVo.h"
#include "me/module/fight/FightActData.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/SkillTargetType.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/fight/mivra/NumBmManager.h"
#include "me/module/fight/morv/FightSkill.h"
#include "me/module/fight/morv/FightSkilltext.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "osvan/core/managers/TimerManager.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/DisplayTween.h"

namespace me::view::panel::fightNew::fight::scene {

using me::module::fight::FightActData;
using me::module::fight::GameGlobal;
using me::module::fight::Unit;
using me::module::fight::UnitType;
using me::module::fight::config::ConfigManager;
using me::module::fight::mivra::NumBmManager;
using me::module::fight::morv::FightSkill;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::tween::DisplayTween;
using platform::tween::TweenVars;

namespace {

// The sample effect of tools/skelgen stands in for a skill without an effect file of its own.
std::shared_ptr<FightSkill> makeEffect(const me::module::fight::config::SkillConfig* cfg) {
    if (cfg && !cfg->textureName.empty())
        return FightSkill::create(cfg->skelvanePngUrl(), cfg->armatureName, cfg->actionName);
    return FightSkill::create(URI::skelvaneUrl() + "fight/effect.png", "skill_fire", "play");
}

std::shared_ptr<Image> imageIn(const std::shared_ptr<osvan::core::components::Box>& box) {
    if (!box) return nullptr;
    for (const auto& c : box->children())
        if (auto img = std::dynamic_pointer_cast<Image>(c)) return img;
    auto img = Component::create<Image>();
    box->addChild(img);
    return img;
}

}  // namespace

FightShowManager::FightShowManager() = default;

FightShowManager::~FightShowManager() {
    App::clearJobsOf(this);
}

std::shared_ptr<osvan::core::components::Box> FightShowManager::part(const std::shared_ptr<Box>& box,
                                                                     const char* name) const {
    return box ? std::dynamic_pointer_cast<Box>(box->getChildByName(name)) : nullptr;
}

void FightShowManager::init(Parts parts) {
    parts_ = std::move(parts);
    if (parts_.roundPanel)
        roundNumImg_ = std::dynamic_pointer_cast<Image>(parts_.roundPanel->getChildByName("roundNum"));
    roundShowImg_ = imageIn(part(parts_.roundShow, "numBox"));
    if (auto namePic = part(parts_.skillFight, "namePic")) nameImg_ = imageIn(part(namePic, "nameIcon"));
    if (parts_.skillPanel)
        describe_ = std::dynamic_pointer_cast<Label>(parts_.skillPanel->getChildByName("describeTXT"));
    // The dim cover: black at half alpha, screen-sized, centred on the overlay.
    if (auto bg = part(parts_.skillFight, "bgBox")) {
        bg->graphics().clear();
        bg->graphics().beginFill(0x000000, 0.5);
        bg->graphics().drawRect(-640, -360, 1280, 720);
    }
    if (parts_.skillFight) parts_.skillFight->setVisible(false);
    if (parts_.roundShow) parts_.roundShow->setVisible(false);
    hideSkillPanel();
}

void FightShowManager::later(double ms, std::function<void()> fn) {
    App::timer().doOnce(ms, osvan::core::handlers::CallbackKey::tagged(this, ++nextTag_), std::move(fn));
}

void FightShowManager::setRoundNum(std::int32_t n) {
    roundNum_ = n;
    if (!roundNumImg_) return;
    roundNumImg_->setBitmapData(NumBmManager::getInstance().getNumBmd(
        std::to_string(n) + "/" + std::to_string(GameGlobal::FightCountTotal), NumBmManager::Round));
}

void FightShowManager::roundBanner(std::int32_t round, std::function<void()> done) {
    const std::uint64_t gen = ++gen_;
    setRoundNum(round);
    auto numBox = part(parts_.roundShow, "numBox");
    if (parts_.roundShow) parts_.roundShow->setVisible(true);
    if (roundShowImg_) {
        auto bmd = NumBmManager::getInstance().getNumBmd(std::to_string(round), NumBmManager::RoundShow);
        roundShowImg_->setBitmapData(bmd);
        roundShowImg_->setX(bmd ? -bmd->width() / 2.0 : 0);
        roundShowImg_->setY(bmd ? -bmd->height() / 2.0 : 0);
    }
    if (numBox) {
        numBox->setScaleX(10);
        numBox->setScaleY(10);
        numBox->setAlpha(1);
        DisplayTween::to(App::tween().tweens(), numBox, kRoundInS, {{"scaleX", 1}, {"scaleY", 1}});
    }
    if (auto word = part(parts_.roundShow, "roundImg")) {
        word->setScaleX(0.1);
        word->setScaleY(0.1);
        word->setAlpha(0.1);
        DisplayTween::to(App::tween().tweens(), word, kRoundInS, {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}});
    }
    later((kRoundInS + kRoundHoldS) * 1000, [this, gen, done = std::move(done)] {
        if (gen != gen_) return;
        if (parts_.roundShow) parts_.roundShow->setVisible(false);
        if (done) done();
    });
}

void FightShowManager::startFightOne(const std::vector<Unit*>& queue) {
    if (queue.empty()) return;
    refreshIcon(queue);
    if (auto img = imageIn(parts_.headholder)) img->setUrl(headPictureOf(*queue.front()));
    for (std::int32_t pos = 1; pos <= 18; ++pos)
        if (auto* v = viewAt ? viewAt(pos) : nullptr) v->attMark(false);
    if (auto* v = queue.front()->view()) v->attMark(true);
    hideSkillPanel();
}

std::string FightShowManager::headPictureOf(const Unit& unit) {
    const auto& pet = unit.data().petVo;
    return pet ? pet->nowPicUrl() : std::string();
}

void FightShowManager::refreshIcon(const std::vector<Unit*>& units) {
    for (std::int32_t i = 0; i < GameGlobal::FightShowMaxNum; ++i) {
        auto slot = part(parts_.roundPanel, ("headIcon" + std::to_string(i)).c_str());
        if (!slot) continue;
        auto holder = part(slot, "iconBox");
        if (static_cast<std::size_t>(i) >= units.size()) {
            if (holder) holder->setVisible(false);  // the frame stays as it was
            continue;
        }
        const bool hero = units[static_cast<std::size_t>(i)]->data().type == UnitType::Hero;
        if (auto frame = std::dynamic_pointer_cast<Image>(slot->getChildByName("iconBg")))
            frame->setSkin(std::string("png.common.") + (hero ? "img_herobox" : "img_monsterbox") +
                           (i == 0 ? "1" : "2"));
        if (holder) {
            if (auto img = imageIn(holder)) {
                img->setWidth(36);
                img->setHeight(36);
                img->setUrl(headPictureOf(*units[static_cast<std::size_t>(i)]));
            }
            holder->setVisible(true);
        }
    }
}

void FightShowManager::hideSkillPanel() {
    if (parts_.skillPanel) parts_.skillPanel->setVisible(false);
}

void FightShowManager::showSkillPanel(Unit& unit) {
    if (GameGlobal::AutoFight || unit.data().skillArr.empty()) return hideSkillPanel();
    const std::int32_t skillId = unit.data().skillArr.front();
    auto cfg = ConfigManager::skill.getSkillConfig(skillId);
    if (parts_.skillPanel) parts_.skillPanel->setVisible(true);
    if (!cfg) return;
    if (describe_) describe_->setText(cfg->describe.empty() ? cfg->name : cfg->describe);
    if (onSkillChosen) onSkillChosen(skillId);
    clearMarks();
    const std::int32_t side =
        cfg->targetType == me::module::fight::SkillTargetType::Our ? UnitType::Hero : UnitType::Monster;
    for (std::int32_t pos = 1; pos <= 18; ++pos) {
        auto* v = viewAt ? viewAt(pos) : nullptr;
        if (!v || v->unit().data().type != side || v->unit().data().isDead()) continue;
        v->setCanAttMark(true);
        marked_.push_back(pos);
    }
}

void FightShowManager::clearMarks() {
    for (std::int32_t pos : marked_)
        if (auto* v = viewAt ? viewAt(pos) : nullptr) v->setCanAttMark(false);
    marked_.clear();
}

void FightShowManager::startSkillShow(Unit&, const FightActData& act, std::function<void()> done) {
    clearMarks();
    hideSkillPanel();
    const std::uint64_t gen = ++gen_;
    showing_ = true;
    auto it = effects_.find(act.skillID);
    if (it != effects_.end() && it->second->loaded()) {
        handlerSkillShow(gen, act, std::move(done));
        return;
    }
    if (it == effects_.end()) {
        auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
        it = effects_.emplace(act.skillID, makeEffect(cfg.get())).first;
    }
    it->second->load([this, gen, act, done = std::move(done)]() mutable {
        if (gen == gen_) handlerSkillShow(gen, std::move(act), std::move(done));
    });
}

void FightShowManager::handlerSkillShow(std::uint64_t gen, FightActData act, std::function<void()> done) {
    auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
    for (std::int32_t pos : act.accPosiID)
        if (pos != act.attPosiID)
            if (auto* v = viewAt ? viewAt(pos) : nullptr) v->setAcceptAttMark(true);
    if (parts_.skillFight) parts_.skillFight->setVisible(true);
    std::vector<std::int32_t> acting = act.accPosiID;
    acting.push_back(act.attPosiID);
    fightUnitChangeLayer(acting);
    auto attacker = viewAt ? viewAt(act.attPosiID) : nullptr;
    const bool fromLeft = !attacker || attacker->unit().data().type == UnitType::Hero;
    auto namePic = part(parts_.skillFight, "namePic");
    if (nameImg_ && cfg) nameImg_->setUrl(cfg->skillName);
    if (namePic) {
        namePic->setAlpha(0);
        namePic->setX(fromLeft ? -300 : 300);
        DisplayTween::to(App::tween().tweens(), namePic, kMoveTimeS, {{"x", 0}, {"alpha", 1}});
    }
    later(kMoveTimeS * 1000 + kKeepTimeMs,
          [this, gen, fromLeft, namePic, act, done = std::move(done)]() mutable {
              if (gen != gen_) return;
              if (namePic)
                  DisplayTween::to(App::tween().tweens(), namePic, kMoveTimeS,
                                   {{"x", fromLeft ? 300 : -300}, {"alpha", 0}});
              later(kMoveTimeS * 1000, [this, gen, act = std::move(act), done = std::move(done)]() mutable {
                  if (gen == gen_) afterBanner(gen, act, std::move(done));
              });
          });
}

void FightShowManager::afterBanner(std::uint64_t gen, const FightActData& act, std::function<void()> done) {
    auto view = [&](std::int32_t pos) { return viewAt ? viewAt(pos) : nullptr; };
    if (auto* a = view(act.attPosiID)) a->playUseSkillAct();
    auto it = effects_.find(act.skillID);
    if (act.skillID == 0 || it == effects_.end() || act.accPosiID.empty()) {
        closeShow(gen, act, std::move(done));
        return;
    }
    current_ = it->second;
    const auto holderOf = [view](std::int32_t pos) -> platform::display::DisplayObjectContainer* {
        auto* v = view(pos);
        return v ? v->holder().get() : nullptr;
    };
    current_->Play(act.accPosiID.front(), holderOf, {}, [this, gen, act, done = std::move(done)]() mutable {
        if (gen == gen_) closeShow(gen, act, std::move(done));
    });
    auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
    if (cfg && !cfg->skillTextName.empty())
        me::module::fight::morv::FightSkilltext::create(cfg->skillTextNameUrl(),
                                                        holderOf(act.accPosiID.front()))
            ->play();
    for (std::size_t i = 0; i < act.accPosiID.size(); ++i) {
        auto* v = view(act.accPosiID[i]);
        if (!v) continue;
        const bool bom = i < act.isBoms.size() && act.isBoms[i];
        if (i < act.damageNums.size() && act.damageNums[i] != 0)
            v->handlerDamageToAct(act.damageNums[i], false, bom, {});
        if (i < act.treatmentNums.size() && act.treatmentNums[i] != 0)
            v->handlerDamageToAct(act.treatmentNums[i], true, bom, {});
    }
    if (auto* a = view(act.attPosiID)) {
        if (act.selfDamageNum != 0) a->handlerDamageToAct(act.selfDamageNum, false, false, {});
        if (act.selfTreatmentNum != 0) a->handlerDamageToAct(act.selfTreatmentNum, true, false, {});
    }
}

void FightShowManager::closeShow(std::uint64_t, const FightActData& act, std::function<void()> done) {
    auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
    auto view = [&](std::int32_t pos) { return viewAt ? viewAt(pos) : nullptr; };
    for (std::size_t i = 0; i < act.accPosiID.size(); ++i) {
        auto* v = view(act.accPosiID[i]);
        if (!v) continue;
        if (cfg && cfg->removeBuff && i < act.removeBuffIDs.size())
            for (std::int32_t id : act.removeBuffIDs[i])
                if (id != -1) v->removeBuffShow(id);
        if (cfg && cfg->buffID != 0 && i < act.addBuffID.size() && act.addBuffID[i] != -1)
            v->addBuffShow(act.addBuffID[i]);
        v->setAcceptAttMark(false);
    }
    if (parts_.skillFight) parts_.skillFight->setVisible(false);
    clearUnitChangeLayer();
    current_.reset();
    showing_ = false;
    if (done) done();
}

void FightShowManager::fightUnitChangeLayer(const std::vector<std::int32_t>& positions) {
    auto layer = part(parts_.skillFight, "fightLayer");
    if (!layer || !parts_.fightStandLayer) return;
    std::vector<std::shared_ptr<Box>> raised;
    for (std::int32_t pos : positions)
        if (pos >= 1 && pos <= static_cast<std::int32_t>(parts_.boxes.size())) {
            auto box = parts_.boxes[static_cast<std::size_t>(pos - 1)];
            if (box && std::find(raised.begin(), raised.end(), box) == raised.end()) raised.push_back(box);
        }
    std::stable_sort(raised.begin(), raised.end(), [&](const auto& a, const auto& b) {
        return parts_.fightStandLayer->getChildIndex(a.get()) <
               parts_.fightStandLayer->getChildIndex(b.get());
    });
    for (const auto& box : raised)
        layer->addChild(box);
}

void FightShowManager::clearUnitChangeLayer() {
    if (!parts_.fightStandLayer) return;
    int index = 0;
    for (const auto& box : parts_.boxes)
        if (box) parts_.fightStandLayer->addChildAt(box, index++);
}

void FightShowManager::breakOffShow() {
    ++gen_;
    App::clearJobsOf(this);
    if (parts_.roundShow) parts_.roundShow->setVisible(false);
    if (parts_.skillFight) parts_.skillFight->setVisible(false);
    clearUnitChangeLayer();
    if (current_) current_->onStop();
    current_.reset();
    clearMarks();
    hideSkillPanel();
    showing_ = false;
}

void FightShowManager::clear() {
    breakOffShow();
    for (std::int32_t i = 0; i < GameGlobal::FightShowMaxNum; ++i)
        if (auto slot = part(parts_.roundPanel, ("headIcon" + std::to_string(i)).c_str()))
            if (auto holder = part(slot, "iconBox")) holder->removeChildren();
    if (parts_.headholder) parts_.headholder->removeChildren();
    for (std::int32_t pos = 1; pos <= 18; ++pos)
        if (auto* v = viewAt ? viewAt(pos) : nullptr) v->attMark(false);
    if (nameImg_) nameImg_->setUrl(std::nullopt);
    roundNum_ = 0;
}

void FightShowManager::dispose() {
    clear();
    for (auto& [id, effect] : effects_)
        effect->dipose();
    effects_.clear();
}

}  // namespace me::view::panel::fightNew::fight::scene
