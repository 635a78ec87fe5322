/*
 * Shows the configured notice in one shared dialog, filled from a callback during the showing
 * rather than before it. Each show installs that callback again and then opens the dialog, so the
 * text is read from the parameters every time. The OK listener does nothing but hide it.
 */
#include "me/view/panel/auction/UIOfficialAuctionTips.h"

#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/Panel.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::auction {

using platform::events::MouseEvent;

std::shared_ptr<UIOfficialAuctionTips> UIOfficialAuctionTips::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIOfficialAuctionTips>();
    return instance;
}

std::shared_ptr<UIOfficialAuctionTips> UIOfficialAuctionTips::show(
    bool modal, platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    // Filled as it shows: its children are built by the first showing.
    std::weak_ptr<UIOfficialAuctionTips> weak = p;
    // The dialog itself stores this function, so capturing a shared pointer would make the dialog
    // keep itself alive.
    p->showCallback = [weak] {
        if (auto self = weak.lock()) self->fill();
    };
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

void UIOfficialAuctionTips::fill() {
    if (panel) panel->scrollTo(0, 0);
    if (myText) {
        // Set before the text, so that the text is taken as HTML from the start.
        myText->setIsHtml(true);
        myText->setText(me::model::proxy::GameProxy::getInstance().params().OfficialAuction_Tips);
    }
    // Comes after the new text, so that the panel can take account of its changed height.
    if (panel) panel->refresh();
}

void UIOfficialAuctionTips::registListeners() {
    if (okBtn) okBtn->addEventListener(MouseEvent::CLICK, this, &UIOfficialAuctionTips::onOk);
}

void UIOfficialAuctionTips::distroyListeners() {
    if (okBtn) okBtn->removeEventListener(MouseEvent::CLICK, this, &UIOfficialAuctionTips::onOk);
}

void UIOfficialAuctionTips::onOk(MouseEvent&) {
    hide();
}

}  // namespace me::view::panel::auction
