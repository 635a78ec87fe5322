/*
 * Shows the garden's help as one shared dialog that closes from its own button.
 */
#include "me/view/panel/plantation/UIPlantyuanHelp.h"

#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::plantation {

using platform::events::MouseEvent;

std::shared_ptr<UIPlantyuanHelp> UIPlantyuanHelp::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPlantyuanHelp>();
    return instance;
}

// A second call while the dialog is open just returns it. The call names MyDialog because this
// static show hides the inherited one.
std::shared_ptr<UIPlantyuanHelp> UIPlantyuanHelp::show() {
    auto p = getInstance();
    if (!p->isShown()) p->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    return p;
}

void UIPlantyuanHelp::initComponent(const std::optional<std::string>& name) {
    zhongzhiyuanhelpUI::initComponent(name);
    if (playerInfoBox) {
        // Refreshed before scrolling, so that the text starts at the top with its size up to date.
        playerInfoBox->refresh();
        playerInfoBox->scrollTo(0, 0);
    }
}

void UIPlantyuanHelp::registListeners() {
    if (closed_btn) closed_btn->addEventListener(MouseEvent::CLICK, this, &UIPlantyuanHelp::onClose);
}

void UIPlantyuanHelp::distroyListeners() {
    if (closed_btn) closed_btn->removeEventListener(MouseEvent::CLICK, this, &UIPlantyuanHelp::onClose);
}

void UIPlantyuanHelp::onClose(MouseEvent&) {
    hide();
}

}  // namespace me::view::panel::plantation
