/*
 * Shows which of the player's pets a tower can awaken, compares the chosen one with its awakened
 * form, and asks for the awakening. fillPanel keeps the tower, collects the candidates and picks
 * the first; it and select both refill boxes, stats, skills and cost from selected_. The list
 * renderers read pets_, leftSkills_ and rightSkills_ by index, so these are set before the lists
 * get their arrays. fillCost leaves eggsEnough_ behind for awake, which checks the price, locks
 * the button and passes the pet, its awakened record and the tower to onCallback.
 */
#include "me/view/panel/map/UIPetAwakeMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "App.h"
#include "me/constant/GetClipIndex.h"
#include "me/events/map/EventPetAwake.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/fight/SkillVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/pack/TappedButton.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using E = me::events::map::EventPetAwake;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using me::view::scene::SceneBody;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

std::int32_t number(const std::string& text) {
    return ConfigText::toInt(text);
}

// Null for a missing box, a missing child or a child of another type, so callers need only one
// test.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

void setText(const std::shared_ptr<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// The category is joined to the 30 as text: category 5 gives pet_touxiang_305.
std::string headFrame(const PetVo& pet) {
    return "png.common2.pet_touxiang_30" + pet.category;
}

std::shared_ptr<me::model::vo::fight::SkillVo> skillOf(const std::string& id) {
    return me::model::proxy::AttackProxy::getInstance().getSkillById(id);
}
}  // namespace

std::shared_ptr<UIPetAwakeMap> UIPetAwakeMap::getInstance() {
    static const auto instance = Component::create<UIPetAwakeMap>();
    return instance;
}

UIPetAwakeMap::~UIPetAwakeMap() {
    App::clearJobsOf(this);
}

// Sets the player's CurrentHomeGrade on the pet before asking for the totals, so the pet and its
// awakened record are compared at the same grade. The pet passed in is changed by this, and a user
// must be present.
UIPetAwakeMap::Totals UIPetAwakeMap::totalsOf(PetVo& pet) {
    pet.currHomePoint = UserProxy::getInstance().user()->CurrentHomeGrade;
    return {pet.getAtk(), pet.getDef(), pet.getHP(), pet.getSpeed()};
}

// Goes by the species' catalog entry, not by pet.category, for both the tower's limit and the
// price. An id the catalog lacks gives 0, which candidates rejects.
std::int32_t UIPetAwakeMap::catalogCategory(const PetVo& pet) {
    const auto species = me::model::proxy::BuildProxy::getInstance().getDragonById(pet.id);
    return species ? number(species->category) : 0;
}

std::vector<UIPetAwakeMap::Pet> UIPetAwakeMap::candidates(me::model::vo::map::DragMap& map,
                                                          std::int32_t limit) {
    std::vector<Pet> out;
    for (const auto& pet : map.petArr()) {
        // Left out are pets below kMinLevel, those with no form to awaken to (empty or 0) and
        // those whose awakeState is already set.
        if (!pet || pet->petLvl() < kMinLevel || pet->awaken_to.empty() || pet->awaken_to == "0" ||
            pet->awakeState != 0)
            continue;
        // A pet away working cannot be changed under the building it works in.
        if (pet->work_id != 0) continue;
        const std::int32_t category = catalogCategory(*pet);
        // With a limit of 3, categories 1, 2 and 3 pass; 4 is too high, and 0 is what a species
        // not found gives.
        if (category <= 0 || category > limit) continue;
        out.push_back(pet);
    }
    // Highest level first; the sort is stable, so pets of one level keep their order from petArr.
    // fillPanel selects the first of them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Pet& a, const Pet& b) { return a->petLvl() > b->petLvl(); });
    return out;
}

std::vector<UIPetAwakeMap::Pet> UIPetAwakeMap::candidates(const Tower& tower) {
    const auto& map = UserProxy::getInstance().map;
    if (!tower || !tower->itemBuild() || !map) return {};
    return candidates(*map, tower->itemBuild()->awakePetCategory());
}

// Takes the record of awaken_to and writes over it what the pet keeps: its place, work, feeding,
// level, stars, phases and category. Whatever is not set here, such as id and name, stays that of
// the awakened kind, so a new field that should survive awakening must be copied here too. Null
// when the catalog has no such record.
UIPetAwakeMap::Pet UIPetAwakeMap::awakenedRecord(const PetVo& pet) {
    auto record = me::model::proxy::BuildProxy::getInstance().getDragonById(pet.awaken_to);
    if (!record) return nullptr;
    record->index = pet.index;
    record->habitatId = pet.habitatId;
    record->feedCount = pet.feedCount;
    record->level = pet.level;
    record->work_id = pet.work_id;
    record->workPosition = pet.workPosition;
    record->currStar = pet.currStar;
    record->maxStar = pet.maxStar;
    record->phases = pet.phases;
    record->node = pet.node;
    record->category = pet.category;
    // Cloned so that the record and the pet do not share one value, where a change to either would
    // show in both.
    record->stoneInfo = pet.stoneInfo.clone();
    record->vigourValue = pet.vigourValue.clone();
    // candidates takes only awakeState 0, so a pet in this state is not offered again.
    record->awakeState = 1;
    return record;
}

// The price hangs on the catalog category alone: a pet of category 4 looks up the condition with
// id 4. nullopt means there is none, which fillCost shows as a dash and awake refuses.
std::optional<UIPetAwakeMap::Cost> UIPetAwakeMap::costOf(const PetVo& pet) {
    const auto condition = me::model::proxy::ZumbraProxy::getInstance().getAwakeConditionById(
        std::to_string(catalogCategory(pet)));
    if (!condition) return std::nullopt;
    Cost c;
    c.eggs = number(condition->num);
    c.cash = ConfigText::intOf(ConfigText::object(condition->cost, "Model_AwakeCondition"), "c");
    return c;
}

// Counts the stored eggs of the pet's own species, not of the one it awakens to; no map or no such
// egg counts as 0.
std::int32_t UIPetAwakeMap::eggsHeld(const PetVo& pet) {
    const auto& map = UserProxy::getInstance().map;
    if (!map) return 0;
    const auto egg = map->getStorePetEggMapItemById(pet.id);
    return egg ? egg->count : 0;
}

void UIPetAwakeMap::initialize() {
    shenshoujuexingUI::initialize();
    if (petList) {
        petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
            const auto& pet = pets_[static_cast<std::size_t>(index)];
            if (auto frame = child<Image>(cell, "bgImg")) frame->setSkin(headFrame(*pet));
            putCentredPicture(child<Box>(cell, "holder"), pet->nowPicUrl(), 50);
            if (auto name = child<Label>(cell, "nameTxt")) name->setText(pet->name);
            // The selected pet is told by its pointer, so select has to refresh the list to move
            // the highlight.
            cell->setAlpha(pet == selected_ ? 1.0 : 0.75);
        });
        petList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (e && e->type() == MouseEvent::CLICK) select(Handler::arg<int>(a, 1));
        });
    }
    // Sets up both skill lists alike. right is copied into the handlers, which outlive this
    // lambda, while the ids are looked up at each draw, so fillSkills can replace them without new
    // handlers.
    const auto skillCells = [this](const std::shared_ptr<osvan::core::components::List>& list, bool right) {
        if (!list) return;
        list->renderHandler = Handler::make([this, right](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            const auto& ids = right ? rightSkills_ : leftSkills_;
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
            const auto skill = skillOf(ids[static_cast<std::size_t>(index)]);
            putCentredPicture(child<Box>(cell, "holder"), skill ? skill->imgUrl() : std::string(), 42);
        });
        list->mouseHandler = Handler::make([this, right](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (e && e->type() == MouseEvent::CLICK) tapSkill(right, Handler::arg<int>(a, 1));
        });
    };
    skillCells(leftSkillList, false);
    skillCells(rightSkillList, true);
}

void UIPetAwakeMap::afterShow() {
    shenshoujuexingUI::afterShow();
    // A tip left open at the last closing could otherwise still be showing.
    hideTip();
}

void UIPetAwakeMap::fillPanel(const Tower& tower) {
    tower_ = tower;
    hideTip();
    pets_ = candidates(tower);
    selected_ = pets_.empty() ? nullptr : pets_.front();
    // Undoes the lock that awake sets on the button.
    setAwakeEnabled(true);
    if (petList) {
        // Emptied and scrolled to the top before the new count goes in, so the list does not keep
        // the position it had for the former pets.
        petList->setArray({});
        petList->scrollTo(0);
        petList->setArray(platform::data::ValueArray(pets_.size(), Value(0)));
    }
    fillPetBoxes();
    fillStats();
    fillSkills();
    fillCost();
}

// An index outside pets_ leaves the choice as it was. The awake button is not touched: once awake
// has locked it, choosing another pet does not unlock it.
void UIPetAwakeMap::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
    selected_ = pets_[static_cast<std::size_t>(index)];
    if (petList) petList->refresh();
    fillPetBoxes();
    fillStats();
    fillSkills();
    fillCost();
}

void UIPetAwakeMap::fillPetBoxes() {
    // Both boxes show the pet as it is now; the awakened side differs only in the stats and
    // skills, which other methods fill.
    for (const auto& box : {leftPetBox, rightPetBox}) {
        if (!box) continue;
        box->setVisible(selected_ != nullptr);
        if (!selected_) continue;
        setText(child<Label>(box, "lvTxt"), "Lv." + std::to_string(selected_->petLvl()));
        setText(child<Label>(box, "nameTxt"), selected_->name);
        putCentredPicture(child<Box>(box, "holder"), selected_->nowPicUrl(), 54);
        if (auto frame = child<Image>(box, "bgImg")) frame->setSkin(headFrame(*selected_));
    }
}

void UIPetAwakeMap::fillStats() {
    // With no awakened record only that side shows dashes; with no pet selected both sides do.
    const Pet awakened = selected_ ? awakenedRecord(*selected_) : nullptr;
    const auto show = [](const Pet& pet, const std::shared_ptr<Label>& atk, const std::shared_ptr<Label>& def,
                         const std::shared_ptr<Label>& hp, const std::shared_ptr<Label>& speed) {
        if (!pet) {
            for (const auto& l : {atk, def, hp, speed})
                setText(l, "-");
            return;
        }
        const Totals t = totalsOf(*pet);
        setText(atk, std::to_string(t.atk));
        setText(def, std::to_string(t.def));
        setText(hp, std::to_string(t.hp));
        setText(speed, std::to_string(t.speed));
    };
    show(selected_, txtATK, txtDef, txtHP, txtSpeed);
    show(awakened, awakedAtkTXT, awakedDefTXT, awakedHpTXT, awakedSpeedTXT);
}

void UIPetAwakeMap::fillSkills() {
    const Pet awakened = selected_ ? awakenedRecord(*selected_) : nullptr;
    leftSkills_ = selected_ ? selected_->getSkillArr() : std::vector<std::string>{};
    rightSkills_ = awakened ? awakened->getSkillArr() : std::vector<std::string>{};
    if (leftSkillList) leftSkillList->setArray(platform::data::ValueArray(leftSkills_.size(), Value(0)));
    if (rightSkillList) rightSkillList->setArray(platform::data::ValueArray(rightSkills_.size(), Value(0)));
}

void UIPetAwakeMap::fillCost() {
    const auto found = selected_ ? costOf(*selected_) : std::nullopt;
    const bool known = found.has_value();
    const Cost cost = found.value_or(Cost{});
    const std::int32_t held = selected_ ? eggsHeld(*selected_) : 0;
    putCentredPicture(eggHolder, selected_ ? selected_->eggPicUrl() : std::string(), 60);
    setText(curEggNum, std::to_string(held));
    setText(needEggNum, "/ " + (known ? std::to_string(cost.eggs) : std::string("-")));
    setText(needCashNum, known ? std::to_string(cost.cash) : std::string("-"));
    // An unknown price never counts as enough. Holding 3 of 5 eggs gives false and the second
    // colour, 5 of 5 gives true and the first. awake relies on this result instead of counting
    // again.
    eggsEnough_ = known && held >= cost.eggs;
    if (curEggNum) curEggNum->setColor(eggsEnough_ ? 0x2a8a30 : 0xd03020);
}

void UIPetAwakeMap::tapSkill(bool right, int index) {
    const auto& ids = right ? rightSkills_ : leftSkills_;
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size() || !Tips) return;
    const auto skill = skillOf(ids[static_cast<std::size_t>(index)]);
    const auto element = child<Clip>(Tips, "element");
    if (element) element->setVisible(false);
    if (skill) {
        setText(child<Label>(Tips, "skillName"), skill->name);
        setText(child<Label>(Tips, "skillCaption"), skill->describe);
        // A negative frame means no element picture: the attribute is a dash, or the lookup gave a
        // negative index. The clip was hidden above, so the former skill's element does not
        // remain.
        const int frame = skill->attribute == "-"
                              ? -1
                              : me::constant::GetClipIndex::getPetAttributeAtClipIndex(skill->attribute);
        if (element && frame >= 0) {
            element->setFrame(frame);
            element->setVisible(true);
        }
        putCentredPicture(child<Box>(Tips, "holder"), skill->imgUrl(), 42);
    } else {
        setText(child<Label>(Tips, "skillName"), kNoData);
        setText(child<Label>(Tips, "skillCaption"), kNoData);
        putCentredPicture(child<Box>(Tips, "holder"), std::string(), 42);
    }
    Tips->setVisible(true);
    // bgControl shows together with the tip; a tap on it comes back through press to hideTip.
    if (bgControl) bgControl->setVisible(true);
}

void UIPetAwakeMap::hideTip() {
    if (Tips) Tips->setVisible(false);
    if (bgControl) bgControl->setVisible(false);
}

void UIPetAwakeMap::setAwakeEnabled(bool enabled) {
    if (awakeBtn) awakeBtn->setDisabled(!enabled);
}

// Checks in this order: price and record known, cash, eggs. A player short of both cash and eggs
// is stopped at checkUser and gets no egg message from here.
void UIPetAwakeMap::awake() {
    if (!selected_) return;
    const auto cost = costOf(*selected_);
    const Pet awakened = awakenedRecord(*selected_);
    if (!cost || !awakened) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kCannotAwake);
        return;
    }
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, cost->cash)) return;
    if (!eggsEnough_) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kEggsShort);
        return;
    }
    auto body = std::make_shared<SceneBody>();
    // The order matters to the receiver: the pet as it is, then its awakened record.
    body->pets = {selected_, awakened};
    body->buildings = {tower_};
    // Locked until the panel is filled again or the call fails, so one tap awakens once.
    setAwakeEnabled(false);
    // Raised after the lock, since a callback that calls fillPanel at once unlocks the button, and
    // a lock set afterwards would stay on.
    raise(E::awakeBtn, std::move(body));
}

void UIPetAwakeMap::raise(const std::string& name, std::shared_ptr<SceneBody> body) {
    if (onCallback) onCallback(name, std::move(body));
}

// onTap passes button names, so the E constants must equal them. awakeBtn is tested for disabled
// here, which also holds back a press made from code during the lock.
void UIPetAwakeMap::press(const std::string& name) {
    if (name == E::closeBtn) {
        raise(E::closeBtn, nullptr);
    } else if (name == E::awakeBtn) {
        if (awakeBtn && !awakeBtn->disabled()) awake();
    } else if (name == E::helpBtn) {
        me::view::panel::danyao::UIDanyaoguize::getInstance()->showTextInfo(kRulesType);
    } else if (name == "bgControl") {
        hideTip();
    }
}

void UIPetAwakeMap::registListeners() {
    // One listener on the panel serves all its buttons; a new button needs its name both in
    // onTap's list and in press.
    addEventListener(MouseEvent::CLICK, this, &UIPetAwakeMap::onTap);
}

void UIPetAwakeMap::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPetAwakeMap::onTap);
}

void UIPetAwakeMap::onTap(MouseEvent& e) {
    const std::string name =
        me::view::panel::pack::tappedButton(e, this, {"closeBtn", "awakeBtn", "helpBtn", "bgControl"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::map
