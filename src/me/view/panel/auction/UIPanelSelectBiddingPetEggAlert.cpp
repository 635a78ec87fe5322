/*
 * Offers the player's stored pet eggs in a list and passes the chosen one to callback. initialize
 * installs the list's render and select handlers once, and fillPanel then loads eggs_ for each
 * opening; both handlers look eggs up in eggs_ by index. A tap on a cell sets selected_ through
 * select, and OK or close reports through callback. The panel does not hide itself, so the opener
 * must set callback and do the hiding.
 */
#include "me/view/panel/auction/UIPanelSelectBiddingPetEggAlert.h"

#include "me/constant/ItemIdRange.h"
#include "me/events/auction/EventSelectBiddingPet.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::auction {

using E = me::events::auction::EventSelectBiddingPet;
using osvan::core::components::Box;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kEggPicture = 78;
}

std::shared_ptr<UIPanelSelectBiddingPetEggAlert> UIPanelSelectBiddingPetEggAlert::getInstance() {
    static const auto instance =
        osvan::core::components::Component::create<UIPanelSelectBiddingPetEggAlert>();
    return instance;
}

std::vector<UIPanelSelectBiddingPetEggAlert::Egg> UIPanelSelectBiddingPetEggAlert::eggsOf(
    const std::vector<Egg>& store) {
    std::vector<Egg> out;
    // Null entries and ids outside the pet range are dropped and the rest keep their order, so
    // list positions match eggs_ rather than the warehouse list.
    for (const auto& e : store)
        if (e && me::constant::ItemIdRange::isPet(me::model::vo::ConfigText::toInt(e->id))) out.push_back(e);
    return out;
}

void UIPanelSelectBiddingPetEggAlert::initialize() {
    paimaishoudanUI::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int i = Handler::arg<int>(a, 1);
        if (!cell) return;
        // The list may ask for a cell past the last egg; such a cell is hidden, and any cell that
        // has an egg must be made visible again.
        const bool filled = i >= 0 && static_cast<std::size_t>(i) < eggs_.size();
        cell->setVisible(filled);
        if (!filled) return;
        const auto& egg = *eggs_[static_cast<std::size_t>(i)];
        const auto kind = me::model::proxy::BuildProxy::getInstance().getDragonById(egg.id);
        // The frame picture follows the egg's category, and "1" stands in when no kind is found
        // for the id.
        if (auto frame =
                std::dynamic_pointer_cast<osvan::core::components::Image>(cell->getChildByName("petShow")))
            frame->setSkin("png.common2.pet_touxiang_30" + (kind ? kind->category : std::string("1")));
        me::view::panel::map::putCentredPicture(
            std::dynamic_pointer_cast<Box>(cell->getChildByName("holder")), egg.eggPicUrl(), kEggPicture);
        if (auto name =
                std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("txtName")))
            name->setText(egg.name);
        if (auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("numBox")))
            if (auto clip = std::dynamic_pointer_cast<osvan::core::components::NumberClip>(
                    box->getChildByName("numClip")))
                clip->setLabels(std::to_string(egg.count));
    });
    petList->setSelectEnable(true);
    // The handler passes the list index straight to select, which does the range check.
    petList->selectHandler = Handler::make([this](const HandlerArgs& a) { select(Handler::arg<int>(a, 0)); });
}

void UIPanelSelectBiddingPetEggAlert::fillPanel() {
    // The instance is reused, so a choice from an earlier opening must not survive into the new
    // list, where OK would still send it.
    selected_.reset();
    eggs_ = eggsOf(me::model::proxy::UserProxy::getInstance().map->storeZumbraEggs());
    if (!petList) return;
    petList->stopTween();
    // The zeros only give the list its length, one entry per egg; the cells draw from eggs_, which
    // is why eggs_ is replaced before this call.
    petList->startOver(platform::data::ValueArray(eggs_.size(), Value(0)));
    petList->scrollTo(0);
}

void UIPanelSelectBiddingPetEggAlert::select(int index) {
    // An index outside the list clears the choice: with 3 eggs, 2 picks the last, while 3 or -1
    // leaves none and OK then warns.
    if (index < 0 || static_cast<std::size_t>(index) >= eggs_.size())
        selected_.reset();
    else
        selected_ = eggs_[static_cast<std::size_t>(index)];
}

void UIPanelSelectBiddingPetEggAlert::pressOk() {
    // Without a choice the picker only warns and stays open, so an ok_btn event carries a non-null
    // egg.
    if (!selected_) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNone);
        return;
    }
    if (callback) callback(E::ok_btn, selected_);
}

void UIPanelSelectBiddingPetEggAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelSelectBiddingPetEggAlert::onTap);
}

void UIPanelSelectBiddingPetEggAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelSelectBiddingPetEggAlert::onTap);
}

void UIPanelSelectBiddingPetEggAlert::onTap(MouseEvent& e) {
    // Closing reports a null egg, leaving the selection untouched until the next fillPanel.
    const std::string name = sneakFight::SneakTaps::tappedName(e, this, {"okBtn", "closeBtn"});
    if (name == "okBtn")
        pressOk();
    else if (name == "closeBtn" && callback)
        callback(E::close_click, nullptr);
}

}  // namespace me::view::panel::auction
