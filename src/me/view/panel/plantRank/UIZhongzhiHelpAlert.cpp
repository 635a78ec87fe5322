/*
 * Shows the rules text in a dialog: show fills the single instance first and then opens it, and a
 * tap on the close button hides it through PopupTap.
 */
#include "me/view/panel/plantRank/UIZhongzhiHelpAlert.h"

#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::plantRank {

using platform::events::MouseEvent;

std::shared_ptr<UIZhongzhiHelpAlert> UIZhongzhiHelpAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIZhongzhiHelpAlert>();
    return instance;
}

std::shared_ptr<UIZhongzhiHelpAlert> UIZhongzhiHelpAlert::show() {
    auto p = getInstance();
    p->fillPanel();
    // The base class must be named, because this class's own show without arguments hides the one
    // that takes a parent.
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return p;
}

void UIZhongzhiHelpAlert::fillPanel() {
    if (panel) panel->scrollTo(0, 0);
    if (!myText) return;
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // Set before the text, so that the text is taken as HTML from the start.
    myText->setIsHtml(true);
    // Without global parameters the text is emptied, not left from an earlier showing.
    myText->setText(params ? params->Planting_Help : std::string());
    myText->setAutoSize("left");
    // Comes last, once the text has its new content and size, so the scroll panel works with the
    // new height.
    if (panel) panel->refresh();
}

void UIZhongzhiHelpAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIZhongzhiHelpAlert::onTap);
}

void UIZhongzhiHelpAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIZhongzhiHelpAlert::onTap);
}

void UIZhongzhiHelpAlert::onTap(MouseEvent& e) {
    PopupTap::closeOn(*this, e);
}

}  // namespace me::view::panel::plantRank
