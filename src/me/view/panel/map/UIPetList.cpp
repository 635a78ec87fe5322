/*
 * Lists the player's pets and shows the chosen one's stats or skills. fillPanel takes the pets
 * from the user's map, filters and sorts them, and starts on the first pet in the attribute view.
 * Choosing a pet or switching the view changes the shared selection state and redraws from it,
 * while close and feed leave through callbacks. The two lists work by position in the stored pet
 * and skill vectors, so those vectors must be set before a list is restarted.
 */
#include "me/view/panel/map/UIPetList.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "me/events/map/EventPetListPanel.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/fight/SkillVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/map/ElementClips.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::map {

using me::model::proxy::UserProxy;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kHeadPicture = 72, kFigurePicture = 130, kSkillIcon = 52;

// An index as a number when it is one, so "9" comes before "10".
bool indexBefore(const std::string& a, const std::string& b) {
    // Succeeds only when the whole string is a number in range: an empty string, "12a" or a value
    // too big for long long fails, and the caller falls back to comparing text.
    const auto number = [](const std::string& s, long long& out) {
        if (s.empty()) return false;
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old error would
        // make a good number fail.
        errno = 0;
        out = std::strtoll(s.c_str(), &end, 10);
        return errno == 0 && end && *end == '\0';
    };
    long long x = 0, y = 0;
    // Equal numbers written differently, such as "7" and "07", fall through to the text
    // comparison, so they still get a fixed order.
    if (number(a, x) && number(b, y) && x != y) return x < y;
    return a < b;
}

void setText(const std::shared_ptr<Label>& l, const std::string& text) {
    if (l) l->setText(text);
}

// The button's look is a child clip named "state"; a button without one is left alone.
void setState(const std::shared_ptr<osvan::core::components::ButtonBox>& button, int frame) {
    if (!button) return;
    if (auto state = std::dynamic_pointer_cast<Clip>(button->getChildByName("state"))) state->setFrame(frame);
}
}  // namespace

std::shared_ptr<UIPetList> UIPetList::getInstance() {
    static const auto instance = Component::create<UIPetList>();
    return instance;
}

// Takes the vector by value, so sorting does not disturb the caller's order. Higher levels come
// first, then the lower index: level 3 with index "10", level 5 with "2" and level 3 with "9" come
// out as "2", "9", "10".
std::vector<UIPetList::Pet> UIPetList::listedPets(std::vector<Pet> pets) {
    // Null pets must go before the sort, whose comparison dereferences both sides. Pets below
    // level 1 are not listed.
    pets.erase(std::remove_if(pets.begin(), pets.end(), [](const Pet& p) { return !p || p->petLvl() < 1; }),
               pets.end());
    std::stable_sort(pets.begin(), pets.end(), [](const Pet& a, const Pet& b) {
        if (a->petLvl() != b->petLvl()) return a->petLvl() > b->petLvl();
        return indexBefore(a->index, b->index);
    });
    return pets;
}

void UIPetList::initialize() {
    suoyoushenshouUI::initialize();
    if (petList) {
        petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int i = Handler::arg<int>(a, 1);
            if (!cell) return;
            // A cell past the end still gets drawn, with an empty picture path and no mark, so it
            // does not keep what it showed before.
            const bool in = i >= 0 && static_cast<std::size_t>(i) < pets_.size();
            putCentredPicture(std::dynamic_pointer_cast<Box>(cell->getChildByName("headImg")),
                              in ? pets_[static_cast<std::size_t>(i)]->nowPicUrl() : std::string(),
                              kHeadPicture);
            if (auto mark = cell->getChildByName("selImg")) mark->setVisible(in && i == selected_);
        });
        petList->selectHandler = Handler::make([this](const HandlerArgs& a) {
            const int i = Handler::arg<int>(a, 0);
            // Choosing the pet already shown does nothing, which also keeps the skill view open if
            // that is the current one.
            if (i == selected_ || i < 0 || static_cast<std::size_t>(i) >= pets_.size()) return;
            selectPet(i);
        });
    }
    if (skillList) {
        skillList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int i = Handler::arg<int>(a, 1);
            if (!cell) return;
            std::shared_ptr<me::model::vo::fight::SkillVo> skill;
            if (i >= 0 && static_cast<std::size_t>(i) < skills_.size())
                skill = me::model::proxy::AttackProxy::getInstance().getSkillById(
                    std::to_string(skills_[static_cast<std::size_t>(i)]));
            // A skill the table lacks leaves its cell empty.
            setText(std::dynamic_pointer_cast<Label>(cell->getChildByName("txtDes")),
                    skill ? skill->name : "");
            putCentredPicture(std::dynamic_pointer_cast<Box>(cell->getChildByName("skillIcon")),
                              skill ? skill->imgUrl() : std::string(), kSkillIcon);
        });
    }
}

void UIPetList::fillPanel() {
    std::vector<Pet> pets;
    // Without a map the list stays empty and the panel is cleared.
    if (const auto& map = UserProxy::getInstance().map) pets = map->petArr();
    pets_ = listedPets(std::move(pets));
    view_ = VIEW_ATTRIBUTE;
    // Set to 0 even when there are no pets; the code that reads a pet by this position checks the
    // range first.
    selected_ = 0;
    if (petList) {
        petList->stopTween();
        platform::data::ValueArray indices;
        // The entries are bare positions; the render handler takes the pet from pets_, which is
        // already filled at this point.
        for (std::size_t i = 0; i < pets_.size(); ++i)
            indices.emplace_back(static_cast<double>(i));
        petList->startOver(indices);
        petList->setSelectedIndex(pets_.empty() ? -1 : 0);
    }
    showSelected();
}

// Each new pet opens in the attribute view. selected_ must change before the refresh, because the
// render handler compares it with the cell's position to place the mark. The index is not checked
// here; showSelected does that.
void UIPetList::selectPet(int index) {
    selected_ = index;
    view_ = VIEW_ATTRIBUTE;
    if (petList) petList->refresh();
    showSelected();
}

void UIPetList::showView(int view) {
    if (view_ == view) return;
    view_ = view;
    applyView();
}

// Blanks all that showSelected fills, so an empty list shows nothing of the pet before it.
void UIPetList::clearViews() {
    if (imgBox) imgBox->removeAllChild();
    if (element1) element1->setVisible(false);
    if (element2) element2->setVisible(false);
    for (const auto& l : {txtName, txtRate, txtDes, txtHp, txtAtk, txtDef, txtSpeed})
        setText(l, "");
    if (txtLv) txtLv->setLabels("0");
    if (star) star->setValue(0);
    // Emptied together with its list, so no cell can look up a skill of the previous pet.
    skills_.clear();
    if (skillList) skillList->startOver({});
}

void UIPetList::showSelected() {
    clearViews();
    // With no pet at this position the panel stays as clearViews left it.
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= pets_.size()) return;
    const auto& pet = *pets_[static_cast<std::size_t>(selected_)];
    putCentredPicture(imgBox, pet.nowPicUrl(), kFigurePicture);
    showElementClips(pet, element1, element2);
    setText(txtName, pet.name);
    setText(txtRate, std::to_string(pet.getCurCoin()));
    if (txtLv) txtLv->setLabels(std::to_string(pet.petLvl()));
    setText(txtDes, pet.dragoninfo);
    setText(txtHp, std::to_string(pet.getHP()));
    setText(txtAtk, std::to_string(pet.getAtk()));
    setText(txtDef, std::to_string(pet.getDef()));
    setText(txtSpeed, std::to_string(pet.getSpeed()));
    if (star) star->setVisible(false);
    // Stored before the list restarts, as the skill cells read their ids from here.
    skills_ = pet.getCurSkillArr();
    if (skillList) {
        platform::data::ValueArray indices;
        for (std::size_t i = 0; i < skills_.size(); ++i)
            indices.emplace_back(static_cast<double>(i));
        skillList->startOver(indices);
    }
    applyView();
}

void UIPetList::applyView() {
    const bool attributes = view_ == VIEW_ATTRIBUTE;
    if (attributeBox) attributeBox->setVisible(attributes);
    if (skillBox) skillBox->setVisible(!attributes);
    // Frame 0 marks the chosen tab and frame 1 the other, so exactly one button looks chosen.
    setState(attributeClip, attributes ? 0 : 1);
    setState(skillClip, attributes ? 1 : 0);
}

void UIPetList::registListeners() {
    // One listener on the whole panel serves every button; onTap works out by name which was hit.
    addEventListener(MouseEvent::CLICK, this, &UIPetList::onTap);
}

void UIPetList::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPetList::onTap);
}

void UIPetList::onTap(MouseEvent& e) {
    using E = me::events::map::EventPetListPanel;
    // Climbs from the innermost object touched towards the panel, so a tap on the "state" clip
    // inside a button still finds that button. The first known name wins, and a tap that meets
    // none is ignored.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "btnClose") return runCallbackWith(E::close_btn, Value::array());
        if (name == "btnFeed") {
            // An empty list has no pet to hand on; the command then does nothing.
            const bool in = selected_ >= 0 && static_cast<std::size_t>(selected_) < pets_.size();
            // The pet is handed on by its index and not as an object, so the receiver has to look
            // it up.
            return runCallbackWith(
                E::feed_btn, in ? Value::array({Value(pets_[static_cast<std::size_t>(selected_)]->index)})
                                : Value::array());
        }
        if (name == "attributeClip") return showView(VIEW_ATTRIBUTE);
        if (name == "skillClip") return showView(VIEW_SKILL);
    }
}

}  // namespace me::view::panel::map
