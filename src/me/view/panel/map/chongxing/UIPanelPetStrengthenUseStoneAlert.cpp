/*
 * Fills five slots with restore stones and takes a tapped slot through its checks to a confirmed
 * choice. fillPanel stores the ids in slotIds_ and tapSlot looks the tapped index up in that same
 * list, so a slot uses the stone it displays. The popup spends nothing itself: the confirmed id
 * goes to the callback given to show. The instance is shared, so pet and callback are those of the
 * latest show.
 */
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenUseStoneAlert.h"

#include "me/controller/command/map/CmdPetRecover.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/CentredPicture.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map::chongxing {

using me::controller::command::map::CmdPetRecover;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using platform::events::MouseEvent;

namespace {
// Also sizes the box array in fillPanel and the name table in onTap; the three must change
// together.
constexpr std::size_t kSlots = 5;
constexpr double kStonePicture = 55;
}  // namespace

std::shared_ptr<UIPanelPetStrengthenUseStoneAlert> UIPanelPetStrengthenUseStoneAlert::getInstance() {
    static const auto instance =
        osvan::core::components::Component::create<UIPanelPetStrengthenUseStoneAlert>();
    return instance;
}

std::shared_ptr<UIPanelPetStrengthenUseStoneAlert> UIPanelPetStrengthenUseStoneAlert::show(
    Pet pet, Callback callback, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto popup = getInstance();
    popup->pet_ = std::move(pet);
    popup->callback_ = std::move(callback);
    // The popup stores this function in itself, so a shared pointer here would make it keep itself
    // alive.
    std::weak_ptr<UIPanelPetStrengthenUseStoneAlert> weak = popup;
    popup->showCallback = [weak] {
        if (auto self = weak.lock()) self->fillPanel();
    };
    // An open popup is not shown again, so it is refilled directly for the new pet and callback.
    if (popup->isShown())
        popup->fillPanel();
    else
        popup->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(),
                              modal);
    return popup;
}

void UIPanelPetStrengthenUseStoneAlert::fillPanel() {
    slotIds_ = CmdPetRecover::sortedStoneIds();
    // Ids past the fifth are dropped. With fewer, say three, the slots 3 and 4 get an empty name,
    // an empty picture address and the count 0, which wipes what an earlier fill left there.
    if (slotIds_.size() > kSlots) slotIds_.resize(kSlots);
    const std::shared_ptr<Box> boxes[kSlots] = {box1, box2, box3, box4, box5};
    for (std::size_t k = 0; k < kSlots; ++k) {
        if (!boxes[k]) continue;
        const auto stone = k < slotIds_.size()
                               ? me::model::proxy::StoneProxy::getInstance().getStoneById(slotIds_[k])
                               : nullptr;
        if (auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(
                boxes[k]->getChildByName("nameTXT")))
            l->setText(stone ? stone->name : std::string());
        putCentredPicture(std::dynamic_pointer_cast<Box>(boxes[k]->getChildByName("holder")),
                          stone ? stone->picUrl() : std::string(), kStonePicture);
        if (auto n = std::dynamic_pointer_cast<osvan::core::components::NumberClip>(
                boxes[k]->getChildByName("numTXT")))
            n->setLabels(std::to_string(stone ? CmdPetRecover::ownedCount(slotIds_[k]) : 0));
    }
}

// The order of the checks decides the message: a player without the stone reads about the shortage
// even if the pet would not fit either. An empty slot, a missing pet or an unknown stone ends
// silently.
void UIPanelPetStrengthenUseStoneAlert::tapSlot(std::size_t slot) {
    if (slot >= slotIds_.size() || !pet_) return;
    const std::string id = slotIds_[slot];
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(id);
    if (!stone) return;
    if (CmdPetRecover::ownedCount(id) <= 0)
        return void(UIWarnMsgPopup::show("复原石不足，赶快去参与每日充值返利活动来获取吧～～"));
    if (!CmdPetRecover::stoneFits(*pet_, stone->data1))
        return void(UIWarnMsgPopup::show("当前神兽不满足使用复原石的条件！"));
    // The question may be answered much later, so it holds the popup weakly and does nothing if
    // the popup is gone.
    std::weak_ptr<UIPanelPetStrengthenUseStoneAlert> weak =
        std::static_pointer_cast<UIPanelPetStrengthenUseStoneAlert>(sharedFromThis());
    UIQuerryMsgPopup::show("确定使用" + stone->name + "，来恢复星级吗？",
                           [weak, id](const std::string& button) {
                               auto self = weak.lock();
                               // Any answer other than OK leaves the popup open for another
                               // choice.
                               if (!self || button != UIQuerryMsgPopup::okBtn) return;
                               // Works on a copy, because the callback may call show again, and
                               // that would replace callback_ while it is still running.
                               if (const auto callback = self->callback_) callback(id);
                               self->hide();
                           });
}

void UIPanelPetStrengthenUseStoneAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthenUseStoneAlert::onTap);
}

void UIPanelPetStrengthenUseStoneAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthenUseStoneAlert::onTap);
}

void UIPanelPetStrengthenUseStoneAlert::onTap(MouseEvent& e) {
    static const char* const kBoxes[kSlots] = {"box1", "box2", "box3", "box4", "box5"};
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "closeBtn") return hide();
        // The position in kBoxes is the index into slotIds_: a tap on the picture inside "box3"
        // climbs to that box and gives slot 2.
        for (std::size_t k = 0; k < kSlots; ++k)
            if (name == kBoxes[k]) return tapSlot(k);
    }
}

}  // namespace me::view::panel::map::chongxing
