/*
 * Plays an act as a chain of callbacks: startSkillShow gets the skill's effect ready,
 * handlerSkillShow raises the units and runs the name banner, afterBanner starts the effect and
 * the numbers, and closeShow updates buff icons, restores the layers and calls done. Each new show
 * and each break-off raises gen_, and a delayed step goes on only while the number it captured
 * still matches. init has to run before the show calls, which use the four logic parts without a
 * null check. Units are reached through viewAt, and positions without a view are passed over.
 */
#include "me/view/panel/fightNew/fight/scene/FightShowManager.h"

#include <algorithm>
#include <string>

#include "App.h"
#include "URI.h"
#include "me/module/fight/FightActData.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/fight/morv/FightSkill.h"
#include "me/module/fight/morv/FightSkilltext.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"
#include "me/view/panel/fightNew/fight/scene/RoundShowLogic.h"
#include "me/view/panel/fightNew/fight/scene/SkillFightLogic.h"
#include "me/view/panel/fightNew/fight/scene/SkillLogic.h"
#include "me/view/panel/fightNew/fight/scene/TopInfoLogic.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"

namespace me::view::panel::fightNew::fight::scene {

using me::module::fight::FightActData;
using me::module::fight::GameGlobal;
using me::module::fight::Unit;
using me::module::fight::UnitType;
using me::module::fight::config::ConfigManager;
using me::module::fight::morv::FightSkill;
using osvan::core::components::Component;
using osvan::core::components::Image;

namespace {

// The sample effect of tools/skelgen stands in for a skill without an effect file of its own.
std::shared_ptr<FightSkill> makeEffect(const me::module::fight::config::SkillConfig* cfg) {
    // A missing config is handled like one with an empty texture name.
    if (cfg && !cfg->textureName.empty())
        return FightSkill::create(cfg->skelvanePngUrl(), cfg->armatureName, cfg->actionName);
    return FightSkill::create(URI::skelvaneUrl() + "fight/effect.png", "skill_fire", "play");
}

}  // namespace

FightShowManager::FightShowManager() = default;

FightShowManager::~FightShowManager() {
    App::clearJobsOf(this);
}

void FightShowManager::init(Parts parts) {
    parts_ = std::move(parts);
    topInfo_ = std::make_unique<TopInfoLogic>(parts_.roundPanel);
    skill_ = std::make_unique<SkillLogic>(parts_.skillPanel);
    skillFight_ = std::make_unique<SkillFightLogic>(parts_.skillFight);
    roundShow_ = std::make_unique<RoundShowLogic>(parts_.roundShow);
    // Both hooks capture this, which works because skill_ is owned here. The positions reported
    // through marksChanged are kept in marked_, so that clearMarks knows which units to unmark.
    skill_->viewAt = [this](std::int32_t pos) { return view(pos); };
    skill_->marksChanged = [this](const std::vector<std::int32_t>& positions) { setArrMarks(positions); };
    initComponent();
}

void FightShowManager::initComponent() {
    if (skill_) skill_->setVisible(false);
}

void FightShowManager::registListeners() {
    if (topInfo_) topInfo_->setRoundNum(1);
    if (skill_) skill_->registListeners();
}

void FightShowManager::distroyListeners() {
    if (skill_) skill_->distroyListeners();
}

void FightShowManager::roundBanner(std::int32_t round, std::function<void()> done) {
    topInfo_->setRoundNum(round);
    // The callback can be stored before the start because the stop at the top of startTween leaves
    // callBack in place.
    roundShow_->callBack = std::move(done);
    roundShow_->startTween(round);
}

void FightShowManager::startFightOne(const std::vector<Unit*>& queue) {
    // The front of the queue is the acting unit; without one the display stays as it was.
    if (queue.empty() || !queue.front()) return;
    Unit& acting = *queue.front();
    topInfo_->refreshIcon(queue);
    skill_->setCurUData(&acting.data());
    if (parts_.headholder) {
        std::shared_ptr<Image> img;
        // Looks for a picture to reuse. img takes the result of each cast in turn, so after the
        // loop it is null unless the break was reached, and only then is a new image added.
        for (const auto& c : parts_.headholder->children())
            if ((img = std::dynamic_pointer_cast<Image>(c))) break;
        if (!img) {
            img = Component::create<Image>();
            parts_.headholder->addChild(img);
        }
        img->setUrl(TopInfoLogic::headPictureOf(acting));
    }
    // The mark is taken off all 18 positions before the acting unit gets it, so the previous unit
    // does not keep it.
    for (std::int32_t pos = 1; pos <= 18; ++pos)
        if (auto* v = view(pos)) v->attMark(false);
    if (auto* v = acting.view()) v->attMark(true);
    skill_->setVisible(false);
}

void FightShowManager::showSkillPanel(Unit& unit) {
    skill_->setCurUData(&unit.data());
    skill_->setVisible(true);
    if (skill_->visible())
        App::log().debug("FightShowManager", "skill panel of " + std::to_string(unit.data().posID));
}

void FightShowManager::clearMarks() {
    for (std::int32_t pos : marked_)
        if (auto* v = view(pos)) v->setCanAttMark(false);
    marked_.clear();
}

void FightShowManager::startSkillShow(Unit&, const FightActData& act, std::function<void()> done) {
    clearMarks();
    skill_->setVisible(false);
    // The new number makes delayed steps of an earlier show fail their check, so the earlier
    // show's done is not called by them.
    const std::uint64_t gen = ++gen_;
    showing_ = true;
    // Effects are kept by skill id, so a skill whose effect is already loaded goes straight to its
    // show.
    auto it = effects_.find(act.skillID);
    if (it != effects_.end() && it->second->loaded()) {
        handlerSkillShow(gen, act, std::move(done));
        return;
    }
    // The entry is stored before its load has finished. A second act with the same skill in that
    // time finds it here and calls load on the same object instead of making another.
    if (it == effects_.end()) {
        auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
        it = effects_.emplace(act.skillID, makeEffect(cfg.get())).first;
    }
    // The act is captured by value, as the caller's reference may be gone when the load ends. If
    // another show or a break-off came in between, the numbers differ and nothing happens.
    it->second->load([this, gen, act, done = std::move(done)]() mutable {
        if (gen == gen_) handlerSkillShow(gen, std::move(act), std::move(done));
    });
}

void FightShowManager::handlerSkillShow(std::uint64_t gen, FightActData act, std::function<void()> done) {
    auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
    // A unit that targets itself gets no target mark.
    for (std::int32_t pos : act.accPosiID)
        if (pos != act.attPosiID)
            if (auto* v = view(pos)) v->setAcceptAttMark(true);
    skillFight_->setVisible(true);
    // Targets 10 and 11 with attacker 3 give the list 10, 11, 3. An attacker that is also a target
    // appears twice here, and fightUnitChangeLayer drops the repeat.
    std::vector<std::int32_t> acting = act.accPosiID;
    acting.push_back(act.attPosiID);
    fightUnitChangeLayer(acting);
    auto* attacker = view(act.attPosiID);
    // Heroes act from the left, other types from the right; an attacker without a view counts as
    // left.
    const bool fromLeft = !attacker || attacker->unit().data().type == UnitType::Hero;
    skillFight_->startTween(
        cfg ? cfg->skillName : std::string(), fromLeft,
        [this, gen, act = std::move(act), done = std::move(done)]() mutable {
            // act is passed as a reference into this closure. It stays valid during the call
            // because SkillFightLogic::ended moves the callback into a local before running it.
            if (gen == gen_) afterBanner(gen, act, std::move(done));
        },
        cfg ? cfg->name : std::string());
}

void FightShowManager::afterBanner(std::uint64_t gen, const FightActData& act, std::function<void()> done) {
    if (auto* a = view(act.attPosiID)) a->playUseSkillAct();
    auto it = effects_.find(act.skillID);
    // With skill id 0, no stored effect or no target, the show closes at once and neither effect
    // nor numbers are started. The id needs its own test because startSkillShow stores an effect
    // for 0 as well.
    if (act.skillID == 0 || it == effects_.end() || act.accPosiID.empty()) {
        closeShow(act, std::move(done));
        return;
    }
    current_ = it->second;
    // Captures only this and takes the position as an argument, so a copy does not depend on this
    // function's locals.
    const auto holderOf = [this](std::int32_t pos) -> platform::display::DisplayObjectContainer* {
        auto* v = view(pos);
        return v ? v->holder().get() : nullptr;
    };
    // The effect plays with the first target as its main position. Its end closes the show, using
    // its own copy of the act, unless the generation has moved on.
    current_->Play(act.accPosiID.front(), holderOf, {}, [this, gen, act, done = std::move(done)]() mutable {
        if (gen == gen_) closeShow(act, std::move(done));
    });
    auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
    if (cfg && !cfg->skillTextName.empty())
        me::module::fight::morv::FightSkilltext::create(cfg->skillTextNameUrl(),
                                                        holderOf(act.accPosiID.front()))
            ->play();
    // The result lists run parallel to accPosiID and may be shorter; a missing entry counts as no
    // number. With targets 10 and 11 and damageNums 50 and 0, position 10 shows 50 and position 11
    // shows no damage. A target can show damage and treatment in the same act.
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

void FightShowManager::closeShow(const FightActData& act, std::function<void()> done) {
    auto cfg = ConfigManager::skill.getSkillConfig(act.skillID);
    for (std::size_t i = 0; i < act.accPosiID.size(); ++i) {
        auto* v = view(act.accPosiID[i]);
        if (!v) continue;
        // An id of -1 is an empty entry. Removal comes before adding, so an id found in both lists
        // is taken off and then put on again.
        if (cfg && cfg->removeBuff && i < act.removeBuffIDs.size())
            for (std::int32_t id : act.removeBuffIDs[i])
                if (id != -1) v->removeBuffShow(id);
        if (cfg && cfg->buffID != 0 && i < act.addBuffID.size() && act.addBuffID[i] != -1)
            v->addBuffShow(act.addBuffID[i]);
        v->setAcceptAttMark(false);
    }
    skillFight_->setVisible(false);
    clearUnitChangeLayer();
    // Drops only this reference; effects_ keeps the effect for the next use of the skill.
    current_.reset();
    showing_ = false;
    // done comes last, when the layers and flags are already reset, so it may start the next show
    // directly.
    if (done) done();
}

void FightShowManager::fightUnitChangeLayer(const std::vector<std::int32_t>& positions) {
    const auto& layer = skillFight_->fightLayer();
    if (!layer || !parts_.fightStandLayer) return;
    std::vector<std::shared_ptr<Box>> raised;
    for (std::int32_t pos : positions)
        if (pos >= 1 && pos <= static_cast<std::int32_t>(parts_.boxes.size())) {
            // Positions count from 1, so position 3 is boxes[2]; positions out of range are
            // ignored.
            auto box = parts_.boxes[static_cast<std::size_t>(pos - 1)];
            if (box && std::find(raised.begin(), raised.end(), box) == raised.end()) raised.push_back(box);
        }
    // Keeps the units' drawing order from the stand layer. The indices have to be read while the
    // boxes are still there, so sorting finishes before the first box is moved.
    std::stable_sort(raised.begin(), raised.end(), [&](const auto& a, const auto& b) {
        return parts_.fightStandLayer->getChildIndex(a.get()) <
               parts_.fightStandLayer->getChildIndex(b.get());
    });
    for (const auto& box : raised)
        layer->addChild(box);
}

void FightShowManager::clearUnitChangeLayer() {
    if (!parts_.fightStandLayer) return;
    // Puts every box back in list order, raised or not. Null boxes use up no index: if box2 is
    // missing, box1 gets 0 and box3 gets 1.
    int index = 0;
    for (const auto& box : parts_.boxes)
        if (box) parts_.fightStandLayer->addChildAt(box, index++);
}

void FightShowManager::breakOffShow() {
    // Raised first, so that a step triggered by the stops below already fails its check. The done
    // of the broken-off show is dropped with it.
    ++gen_;
    App::clearJobsOf(this);
    roundShow_->stopTween();
    skillFight_->setVisible(false);
    skillFight_->stopTween();
    clearUnitChangeLayer();
    if (current_) current_->onStop();
    current_.reset();
    clearMarks();
    skill_->setVisible(false);
    showing_ = false;
}

void FightShowManager::clear() {
    breakOffShow();
    topInfo_->clear();
    skill_->clear();
    skillFight_->clear();
    roundShow_->clear();
    // The next startFightOne finds no picture here and makes a new one.
    if (parts_.headholder) parts_.headholder->removeChildren();
    for (std::int32_t pos = 1; pos <= 18; ++pos)
        if (auto* v = view(pos)) v->attMark(false);
}

void FightShowManager::dispose() {
    // Stops the playing effect through current_ before the effects themselves are disposed of
    // below.
    clear();
    topInfo_->dispose();
    skill_->dispose();
    skillFight_->dispose();
    roundShow_->dispose();
    for (auto& [id, effect] : effects_)
        effect->dipose();
    effects_.clear();
}

}  // namespace me::view::panel::fightNew::fight::scene
