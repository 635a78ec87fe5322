/*
 * Shows the building contest's rules in a shared popup: show fills the text from the global
 * parameters, then opens the dialog, and a tap on the close button hides it.
 */
#include "me/view/panel/active/UIJianzhuHelpAlert.h"

#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::active {

using platform::events::MouseEvent;

std::shared_ptr<UIJianzhuHelpAlert> UIJianzhuHelpAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIJianzhuHelpAlert>();
    return instance;
}

std::shared_ptr<UIJianzhuHelpAlert> UIJianzhuHelpAlert::show() {
    auto p = getInstance();
    p->fillPanel();
    // The base class must be named here, because this class's own static show hides the inherited
    // one.
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return p;
}

void UIJianzhuHelpAlert::fillPanel() {
    if (panel) panel->scrollTo(0, 0);
    if (!myText) return;
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    myText->setIsHtml(true);
    // Until the global parameters exist the text is empty, which also clears what an earlier
    // opening left.
    myText->setText(params ? params->BuildingMatch_Rule : std::string());
    myText->setAutoSize("left");
    // Comes last, once the label holds its new text and size mode.
    if (panel) panel->refresh();
}

void UIJianzhuHelpAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIJianzhuHelpAlert::onTap);
}

void UIJianzhuHelpAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIJianzhuHelpAlert::onTap);
}

void UIJianzhuHelpAlert::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn1")) hide();
}

}  // namespace me::view::panel::active
