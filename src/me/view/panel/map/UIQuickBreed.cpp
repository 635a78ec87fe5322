/*
 * Offers three breed counts for a pair of pets, prices the chosen one and raises the quick-breed
 * event once the player agrees. fillPanel() stores the pair and writes the counts into the option
 * labels, then setMcState() reads the chosen label back and works out the price split.
 * startQuickBreed() builds the question and the request from that same split. The panel must
 * therefore be filled before an option is chosen or breeding is started.
 */
#include "me/view/panel/map/UIQuickBreed.h"

#include <algorithm>

#include "me/constant/ItemIdConst.h"
#include "me/events/map/EventQuickBreed.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using osvan::core::components::Component;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIQuickBreed> UIQuickBreed::getInstance() {
    static const auto instance = Component::create<UIQuickBreed>();
    return instance;
}

void UIQuickBreed::fillPanel(const Pet& first, const Pet& second, const Building& building,
                             const std::vector<Pet>& shown, const std::string& petList) {
    first_ = first;
    second_ = second;
    building_ = building;
    _petList = petList;
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const Value counts =
        me::model::vo::ConfigText::list(params ? params->FastBreed_Num : "", "FastBreed_Num");
    const auto boxes = options();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]) continue;
        // An option without an entry in the configured list shows 0; choosing it leaves nothing to
        // breed, and startQuickBreed() then returns at once.
        const std::int32_t n = i < counts.size() ? me::model::vo::ConfigText::toInt(counts[i]) : 0;
        if (auto l = std::dynamic_pointer_cast<Label>(boxes[i]->getChildByName("breedNum")))
            l->setText(std::to_string(n));
    }
    std::string names;
    for (const auto& p : shown)
        if (p) names += (names.empty() ? "" : " ") + p->name;
    if (titleTXT) titleTXT->setText(names);
    // This comes last because it needs the pair and the labels written above. Each fill goes back
    // to the first option and drops an earlier choice.
    setMcState(1);
}

void UIQuickBreed::setMcState(int option) {
    const auto boxes = options();
    // An option outside 1 to 3 is moved to the nearest end, then made zero-based: 0 and 1 both
    // give box 0, and 5 gives box 2.
    const std::size_t chosen = static_cast<std::size_t>(std::clamp(option, 1, 3) - 1);
    // Reset first, so that a missing box or label leaves a count of 0 and not the count of the
    // previous choice.
    _selectedNum = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]) continue;
        if (auto mark = boxes[i]->getChildByName("selectedImage")) mark->setVisible(i == chosen);
        if (i != chosen) continue;
        if (auto l = std::dynamic_pointer_cast<Label>(boxes[i]->getChildByName("breedNum")))
            _selectedNum = std::max(0, me::model::vo::ConfigText::toInt(l->text()));
    }
    // Without both pets there are no units to price.
    const std::int32_t units = first_ && second_ ? BreedCost::unitsOf(*first_, *second_) : 0;
    const std::int32_t stones = BreedCost::heldStones();
    split_ = BreedCost::quick(units, _selectedNum, BreedCost::playerUses(), stones);
    if (cashTxt) cashTxt->setText(std::to_string(split_.diamonds));
    if (stoneTxt) {
        stoneTxt->setText(std::to_string(split_.stones));
        // The stone price is shown only to a player who holds stones, whatever share of the price
        // they cover.
        stoneTxt->setVisible(stones > 0);
    }
    if (stoneType) stoneType->setVisible(stones > 0);
}

void UIQuickBreed::startQuickBreed() {
    if (!first_ || !second_ || _selectedNum <= 0) return;
    const std::string text = question();
    // When the check fails no question is asked and the panel stays as it is.
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, split_.diamonds)) return;
    // The answer arrives later, so the handler holds the panel weakly and does nothing if it is
    // gone. The request is built now and captured by value, so choosing another option meanwhile
    // cannot change what is sent.
    const std::weak_ptr<UIQuickBreed> weak = std::static_pointer_cast<UIQuickBreed>(shared_from_this());
    // The price as asked goes with the request.
    const Value request = Value::array({_selectedNum, _petList, split_.free, split_.stones, split_.diamonds});
    alert::useAlert::UIQuerryMsgPopup::show(text, [weak, request](const std::string& b) {
        if (b != alert::useAlert::UIQuerryMsgPopup::okBtn) return;
        if (auto self = weak.lock())
            self->runCallbackWith(me::events::map::EventQuickBreed::quickBreed, request);
    });
}

void UIQuickBreed::registListeners() {
    // The close, breed and option controls share one handler; distroyListeners() must remove the
    // same set that is added here.
    for (const auto& b : {closeBtn, breedBtn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIQuickBreed::onClick);
    for (const auto& b : options())
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIQuickBreed::onClick);
}

void UIQuickBreed::distroyListeners() {
    for (const auto& b : {closeBtn, breedBtn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIQuickBreed::onClick);
    for (const auto& b : options())
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIQuickBreed::onClick);
}

// The tap is a real CLICK event, so it takes effect through onClick() only while the listeners are
// registered. A name that matches no control does nothing.
void UIQuickBreed::press(const std::string& control) {
    for (const auto& b : {closeBtn, breedBtn})
        if (b && b->name() == control) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    for (const auto& b : options())
        if (b && b->name() == control) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIQuickBreed::onClick(MouseEvent& e) {
    // currentTarget is the control the listener was added to, so a tap on a label or picture
    // inside an option box still counts as that box.
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (closeBtn && target == closeBtn.get()) {
        runCallbackWith(me::events::map::EventQuickBreed::close_btn, Value::array());
    } else if (breedBtn && target == breedBtn.get()) {
        startQuickBreed();
    } else {
        const auto boxes = options();
        // The box index is zero-based and setMcState() counts from 1, so a tap on the second box
        // passes 2.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] && target == boxes[i].get()) setMcState(static_cast<int>(i) + 1);
    }
}

}  // namespace me::view::panel::map
