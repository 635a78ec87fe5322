/*
 * Runs the exchange of growth between two pets, from choosing them to applying the reply. pick()
 * lists the pets allowed for a slot and remembers that slot in picking_; selectRefresh() then
 * stores the chosen pet there and redraws the cards. inherit() checks the slots, the price and the
 * stones held, locks the button and sends the request. Only an accepted reply makes it remove
 * stones, call exchange() on the two records and open the result window. One shared instance
 * serves every opening, so show() resets it first.
 */
#include "me/view/panel/inherited/UIInheritedPanel.h"

#include <utility>

#include "App.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetElementModel.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/inherited/UIInheritedResult.h"
#include "me/view/panel/inherited/UIInheritedSelect.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"
#include "platform/mvc/Facade.h"

namespace me::view::panel::inherited {

using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kPicture = 64;

// Gives null when the box is null, the child is missing or it has another type. Callers test the
// result or pass it to setText(), which ignores null, so a layout lacking a part just shows less.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

void setText(const std::shared_ptr<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Null when there is no map or the lookup finds no stone entry; showStones() displays that as 0
// and inherit() treats it as too few.
std::shared_ptr<me::model::vo::map::MapItem> stones() {
    const auto& map = UserProxy::getInstance().map;
    return map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::InheritedStone) : nullptr;
}
}  // namespace

std::shared_ptr<UIInheritedPanel> UIInheritedPanel::getInstance() {
    static const auto instance = Component::create<UIInheritedPanel>();
    return instance;
}

UIInheritedPanel::~UIInheritedPanel() {
    App::clearJobsOf(this);
}

std::shared_ptr<UIInheritedPanel> UIInheritedPanel::show(double modalAlpha) {
    auto p = getInstance();
    // Clears the pets and cards left from the previous opening before the window appears.
    p->reset();
    // The qualified name is needed because the static show() of this class hides the inherited
    // one.
    p->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), true, modalAlpha);
    return p;
}

// A null reference skips the second test, so pets of every category qualify. With a reference, the
// same record is rejected by pointer and by index, so a pet cannot be exchanged with itself. A pet
// at level 24 is left out, one at 25 passes if awakened.
std::vector<UIInheritedPanel::Pet> UIInheritedPanel::candidatesFor(me::model::vo::map::DragMap& map,
                                                                   const Pet& reference) {
    std::vector<Pet> out;
    for (const auto& pet : map.petArr()) {
        if (!pet || pet->petLvl() < LEVEL || pet->awakeState != 1) continue;
        if (reference &&
            (pet == reference || pet->index == reference->index || pet->category != reference->category))
            continue;
        out.push_back(pet);
    }
    return out;
}

// The result doubles as an index into PkImageUrls: (30, 40) gives 1, the second picture, and equal
// values give 2, the third.
int UIInheritedPanel::compareIndex(double first, double second) {
    return first > second ? 0 : first < second ? 1 : 2;
}

// Phases 3, node 1 against phases 2, node 9 gives 0: the nodes are not looked at once the phases
// differ.
int UIInheritedPanel::comparePractice(const PetVo& first, const PetVo& second) {
    return first.phases != second.phases ? compareIndex(first.phases, second.phases)
                                         : compareIndex(first.node, second.node);
}

void UIInheritedPanel::exchange(PetVo& left, PetVo& right) {
    // Each takes the other's snapshot, which holds the shown level: feeds past the start of that
    // level are not handed over, as the server counts it. The stored level goes with the feeds so
    // that the stage follows them.
    const auto fromLeft = left.clone(), fromRight = right.clone();
    // Only growth fields are copied; index, name and category stay with their own pet. The element
    // energy is not exchanged but reset on both.
    const auto take = [](PetVo& pet, const PetVo& from) {
        pet.feedCount = from.feedCount;
        pet.level = from.level;
        pet.currStar = from.currStar;
        pet.maxStar = from.maxStar;
        pet.currStarExp = from.currStarExp;
        pet.phases = from.phases;
        pet.node = from.node;
        pet.vigourValue = me::model::vo::PetElementModel::resetData();
    };
    // Both snapshots must exist before the first write. With stars 3 and 5, left becomes 5 and
    // right gets 3 from the snapshot; reading the live left record here would leave both at 5.
    take(left, *fromRight);
    take(right, *fromLeft);
}

// An empty result keeps a missing table row distinct from a price of 0, so selectRefresh() can
// show "-" and inherit() can refuse.
std::optional<std::int32_t> UIInheritedPanel::costOf(const std::string& category) {
    const auto row = me::module::fight::config::ConfigManager::general.getInheritedCostConfig(
        me::model::vo::ConfigText::toInt(category));
    if (!row) return std::nullopt;
    return row->cost;
}

void UIInheritedPanel::reset() {
    left_.reset();
    right_.reset();
    picking_ = 1;
    setBusy(false);
    showStones();
    setText(costNum, "0");
    for (const auto& b : {addLeft, addRight})
        if (b) b->setVisible(true);
    for (const auto& b : {showLeft, showRight})
        if (b) b->setVisible(false);
}

void UIInheritedPanel::showStones() {
    const auto s = stones();
    setText(hasNum, std::to_string(s ? s->count : 0));
}

// The flag and the button change together: the flag also stops inherit() when it is reached
// through press() without the button.
void UIInheritedPanel::setBusy(bool busy) {
    busy_ = busy;
    if (btnInherited) btnInherited->setDisabled(busy);
}

// The opposite slot's pet is the reference, so refilling one slot while the other is filled stays
// within that pet's category. With the other slot empty, a refill may change category.
void UIInheritedPanel::pick(int slot) {
    const auto& map = UserProxy::getInstance().map;
    if (!map || (slot != 1 && slot != 2)) return;
    const Pet reference = slot == 1 ? right_ : left_;
    auto pets = candidatesFor(*map, reference);
    if (pets.empty()) {
        UIWarnMsgPopup::show(kNoCandidate);
        return;
    }
    // Set only when there is something to choose, because selectRefresh() reads it to decide which
    // slot receives the pet. An empty list leaves the earlier target in place.
    picking_ = slot;
    UIInheritedSelect::show(std::move(pets));
}

void UIInheritedPanel::selectRefresh(const Pet& pet) {
    if (!pet) return;
    (picking_ == 1 ? left_ : right_) = pet;
    const bool isLeft = picking_ == 1;
    if (const auto& empty = isLeft ? addLeft : addRight) empty->setVisible(false);
    if (const auto& card = isLeft ? showLeft : showRight) {
        card->setVisible(true);
        if (auto bg = child<Image>(card, "headBg"))
            bg->setSkin("png.common2.inheritedHeadIconBg_" + pet->category);
        me::view::panel::map::putCentredPicture(child<Box>(card, "holder"), pet->nowPicUrl(), kPicture);
        setText(child<Label>(card, "nameLabel"), pet->name);
    }
    // With both slots filled each card also shows the other pet's values, so both are redrawn. The
    // price text stays as it was, since candidates for the second slot share the first pet's
    // category.
    if (left_ && right_) {
        fillCard(1);
        fillCard(2);
        return;
    }
    const auto cost = costOf(pet->category);
    setText(costNum, cost ? std::to_string(*cost) : std::string("-"));
    fillCard(picking_);
}

// A lone pet shows its current values in part1. With two pets part2 shows own value to other's
// value: levels 30 and 40 read 30 to 40 on the left card and 40 to 30 on the right.
void UIInheritedPanel::fillCard(int slot) {
    const auto& card = slot == 1 ? showLeft : showRight;
    const Pet& own = slot == 1 ? left_ : right_;
    const Pet& other = slot == 1 ? right_ : left_;
    if (!card || !own) return;
    const auto part1 = child<Box>(card, "part1"), part2 = child<Box>(card, "part2");
    const bool both = own && other;
    if (part1) part1->setVisible(!both);
    if (part2) part2->setVisible(both);
    if (!both) {
        setText(child<Label>(part1, "lv"), std::to_string(own->petLvl()));
        setText(child<Label>(part1, "star"), std::to_string(own->currStar));
        setText(child<Label>(part1, "practice"), own->getPracticeStr());
        return;
    }
    setText(child<Label>(part2, "startLv"), std::to_string(own->petLvl()));
    setText(child<Label>(part2, "endLv"), std::to_string(other->petLvl()));
    setText(child<Label>(part2, "startStar"), std::to_string(own->currStar));
    setText(child<Label>(part2, "endStar"), std::to_string(other->currStar));
    setText(child<Label>(part2, "startPractice"), own->getPracticeStr());
    setText(child<Label>(part2, "endPractice"), other->getPracticeStr());
}

void UIInheritedPanel::inherit() {
    if (busy_) return;
    if (!left_ || !right_) {
        UIWarnMsgPopup::show(kSelectFirst);
        return;
    }
    // The left pet alone decides the price, which relies on pick() keeping both pets in one
    // category.
    const auto cost = costOf(left_->category);
    if (!cost) {
        UIWarnMsgPopup::show(kNoCost);
        return;
    }
    const auto held = stones();
    if (!held || held->count < *cost) {
        UIWarnMsgPopup::show(kStonesShort);
        return;
    }
    // Locked before the request goes out, so that a reply handled during the call could not be
    // followed by a late lock.
    setBusy(true);
    // The reply works on these copies of the pointers and on this price, so picking other pets
    // while it is pending does not change which records are exchanged.
    const Pet left = left_, right = right_;
    const std::int32_t price = *cost;
    // A weak pointer keeps a pending reply from holding the panel alive. The data is updated even
    // if the panel is gone; only the unlocking and hiding need it.
    std::weak_ptr<UIInheritedPanel> weak = std::dynamic_pointer_cast<UIInheritedPanel>(shared_from_this());
    me::model::proxy::ZumbraProxy::getInstance().petInherited(
        left->index, right->index,
        [weak, left, right, price](const Value& reply) {
            auto self = weak.lock();
            // Accepts an object whose "result" is boolean true, or a bare true. Other types, such
            // as the number 1, count as a refusal.
            const bool accepted = reply.isObject() ? reply.get("result").isBool() && reply["result"].asBool()
                                                   : reply.isBool() && reply.asBool();
            if (!accepted) {
                App::log().debug("UIInheritedPanel", "inheritance not accepted");
                if (self) self->setBusy(false);
                return;
            }
            if (const auto& map = UserProxy::getInstance().map)
                if (const auto s = map->getStoreStoneMapItemById(me::constant::ItemIdConst::InheritedStone))
                    map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *s, price);
            exchange(*left, *right);
            if (auto* f = platform::mvc::Facade::current())
                f->sendNotification("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
            // The records are already exchanged here, so right now holds left's former values.
            // Passing right first makes the first screen show left's change: with stars 3 and 5 it
            // reads 3 to 5.
            UIInheritedResult::show(right, left);
            if (self) {
                self->setBusy(false);
                self->hide();
            }
        },
        [weak](const Value&) {
            if (auto self = weak.lock()) self->setBusy(false);
        });
}

// Names not listed here do nothing.
void UIInheritedPanel::press(const std::string& name) {
    // A filled slot's card picks that slot again.
    if (name == "btnAddPet1" || name == "showLeft") {
        pick(1);
    } else if (name == "btnAddPet2" || name == "showRight") {
        pick(2);
    } else if (name == "btnInherited") {
        inherit();
    } else if (name == "btnClose") {
        hide();
    } else if (name == "btnRule") {
        me::view::panel::danyao::UIDanyaoguize::getInstance()->showTextInfo(kRulesType);
    } else if (name == "btnAdd") {
        // A set openShop replaces the notification; without it and without a facade the tap has no
        // effect.
        if (openShop)
            openShop();
        else if (auto* f = platform::mvc::Facade::current())
            // The shop on its new-items page, as the start-up command's showShop opens it.
            f->sendNotification("ShopPanelCommand",
                                Value::array({Value(me::constant::ConstMainTypeShop::NewItem)}),
                                "ShopPanelCommand_show");
    }
}

void UIInheritedPanel::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIInheritedPanel::onTap);
}

void UIInheritedPanel::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIInheritedPanel::onTap);
}

// A control reaches press() by tap only if its name is in this list, so a new branch there needs
// its name added here too.
void UIInheritedPanel::onTap(MouseEvent& e) {
    const std::string name =
        me::view::panel::pack::tappedButton(e, this,
                                            {"btnAddPet1", "btnAddPet2", "showLeft", "showRight",
                                             "btnInherited", "btnClose", "btnRule", "btnAdd"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::inherited
