/*
 * Filters the island's pets by element, star band and level band and hands the ones that pass to a
 * callback. A tap on OK leads from onTap to confirm, which reads the check boxes into three lists
 * of entry strings and tests each pet against them with matches. The entry tables are tied to the
 * check boxes by position, and their strings are also what matches interprets. One shared instance
 * serves every caller, so each show replaces the callback while the ticks stay.
 */
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenChooseAlert.h"

#include <algorithm>

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "osvan/core/components/CheckBox.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map::chongxing {

using me::model::vo::PetVo;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelPetStrengthenChooseAlert> UIPanelPetStrengthenChooseAlert::getInstance() {
    static const auto instance =
        osvan::core::components::Component::create<UIPanelPetStrengthenChooseAlert>();
    return instance;
}

std::shared_ptr<UIPanelPetStrengthenChooseAlert> UIPanelPetStrengthenChooseAlert::show(
    Callback callback, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto popup = getInstance();
    // Replaced even when the popup is already open, so the result goes to the latest caller.
    popup->callback_ = std::move(callback);
    // For an open popup, modal and parent have no effect. The MyDialog:: prefix is needed because
    // the static show of this class hides the inherited one.
    if (!popup->isShown())
        popup->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(),
                              modal);
    return popup;
}

const UIPanelPetStrengthenChooseAlert::Entries& UIPanelPetStrengthenChooseAlert::elementEntries() {
    // Entry i belongs to the child "item" + i, so this order must follow the layout: "item0" is
    // "m" and "item11" is "*".
    static const Entries e = {"m", "p", "w", "f", "e", "l", "d", "i", "r", "c", "h", "*"};
    return e;
}

const UIPanelPetStrengthenChooseAlert::Entries& UIPanelPetStrengthenChooseAlert::starEntries() {
    static const Entries e = {"0-4", "5-8", "9-12", "13-16", "*"};
    return e;
}

const UIPanelPetStrengthenChooseAlert::Entries& UIPanelPetStrengthenChooseAlert::levelEntries() {
    // A level above 60 lies in no band; such a pet passes through "*" or when no level is ticked.
    static const Entries e = {"15-20", "21-30", "31-40", "41-50", "51-60", "*"};
    return e;
}

namespace {
// Both ends belong to the band: "5-8" accepts 5 and 8 and refuses 9. An entry that does not split
// into two parts matches nothing, which is why matches looks for "*" separately.
bool inBand(const std::string& band, std::int32_t v) {
    const auto parts = me::model::vo::ConfigText::split(band, '-');
    if (parts.size() != 2) return false;
    return v >= me::model::vo::ConfigText::toInt(parts[0]) && v <= me::model::vo::ConfigText::toInt(parts[1]);
}

bool has(const std::vector<std::string>& list, const char* entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}
}  // namespace

// Entries of one group are alternatives, while the three groups must all agree. With elements "m"
// and "f", stars "5-8" and no level, a pet passes if it belongs to either element, has 5 to 8
// stars and reaches LVL_THIRD_CLS.
bool UIPanelPetStrengthenChooseAlert::matches(const PetVo& pet, const Entries& elements, const Entries& stars,
                                              const Entries& levels) {
    const bool element = elements.empty() || has(elements, "*") ||
                         std::any_of(elements.begin(), elements.end(),
                                     [&](const std::string& e) { return pet.isBelongEle(e); });
    const bool star = stars.empty() || has(stars, "*") ||
                      std::any_of(stars.begin(), stars.end(),
                                  [&](const std::string& b) { return inBand(b, pet.currStar); });
    // No level tick is stricter than "*": it still demands LVL_THIRD_CLS, while "*" lets any level
    // through.
    const bool level =
        levels.empty()
            ? pet.petLvl() >= PetVo::LVL_THIRD_CLS
            : has(levels, "*") || std::any_of(levels.begin(), levels.end(),
                                              [&](const std::string& b) { return inBand(b, pet.petLvl()); });
    return element && star && level;
}

// Each list is rebuilt from its box, so a tick removed since the last OK drops out. A box that
// does not exist leaves its list as it was.
void UIPanelPetStrengthenChooseAlert::readTicks() {
    const std::pair<osvan::core::components::Box*, std::pair<Entries*, const Entries*>> boxes[] = {
        {elementGroup.get(), {&selectElementArr_, &elementEntries()}},
        {starLevelGroup.get(), {&starLevelConditionArr_, &starEntries()}},
        {petLevelGroup.get(), {&petLevelConditionArr_, &levelEntries()}}};
    for (const auto& [box, lists] : boxes) {
        if (!box) continue;
        lists.first->clear();
        for (std::size_t i = 0; i < lists.second->size(); ++i) {
            // A child that is missing or is no CheckBox casts to null and counts as not ticked.
            auto tick = std::dynamic_pointer_cast<osvan::core::components::CheckBox>(
                box->getChildByName("item" + std::to_string(i)));
            if (tick && tick->selected()) lists.first->push_back((*lists.second)[i]);
        }
    }
}

void UIPanelPetStrengthenChooseAlert::confirm() {
    readTicks();
    std::vector<Pet> found;
    if (const auto& map = me::model::proxy::UserProxy::getInstance().map)
        for (const auto& p : map->petArr())
            if (p && matches(*p, selectElementArr_, starLevelConditionArr_, petLevelConditionArr_))
                found.push_back(p);
    // Returns before choosePetArr_ and the callback are touched, so the previous result survives
    // an empty search.
    if (found.empty()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
            "亲～经过筛选，没有符合当前条件的神兽！是不是条件太苛刻了呢？请重新设置条件，筛选一次吧？ ");
        return;
    }
    choosePetArr_ = found;
    hide();
    // The callback gets the local list, so it can change choosePetArr_, for example through
    // resetForLogout, without altering what it is reading.
    if (callback_) callback_(found);
}

// Clearing the lists is not enough, because readTicks would fill them again from the boxes; the
// check boxes are therefore unticked too. Dropping the callback also releases whatever it
// captured.
void UIPanelPetStrengthenChooseAlert::resetForLogout() {
    if (isShown()) hide();
    callback_ = {};
    choosePetArr_.clear();
    selectElementArr_.clear();
    starLevelConditionArr_.clear();
    petLevelConditionArr_.clear();
    for (auto* box : {elementGroup.get(), starLevelGroup.get(), petLevelGroup.get()})
        if (box)
            for (int i = 0; i < box->numChildren(); ++i)
                if (auto tick =
                        std::dynamic_pointer_cast<osvan::core::components::CheckBox>(box->getChildAt(i)))
                    tick->setSelected(false);
}

void UIPanelPetStrengthenChooseAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthenChooseAlert::onTap);
}

void UIPanelPetStrengthenChooseAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthenChooseAlert::onTap);
}

// Climbs from the tapped object towards the popup, so a tap on something inside a button still
// finds the button's name.
void UIPanelPetStrengthenChooseAlert::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        if (d->name() == "okBtn") return confirm();
        if (d->name() == "btnClose") return hide();
    }
}

}  // namespace me::view::panel::map::chongxing
