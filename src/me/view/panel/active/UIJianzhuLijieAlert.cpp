/*
 * Lists the past champions of the building contest in a shared popup. show opens the dialog and
 * then asks BuildProxy for the list; the reply goes to fillPanel, which writes the lines and the
 * latest name.
 */
#include "me/view/panel/active/UIJianzhuLijieAlert.h"

#include <string>

#include "fw/utils/Sutil.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::active {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIJianzhuLijieAlert> UIJianzhuLijieAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIJianzhuLijieAlert>();
    return instance;
}

std::shared_ptr<UIJianzhuLijieAlert> UIJianzhuLijieAlert::show() {
    auto p = getInstance();
    // Opened before the request goes out, because the reply is used only while the popup is shown.
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    // The callback holds a weak pointer, so a pending request doesn't keep the popup alive.
    const std::weak_ptr<UIJianzhuLijieAlert> weak = p;
    me::model::proxy::BuildProxy::getInstance().buildRankEvery([weak](const Value& reply) {
        if (auto self = weak.lock(); self && self->isShown()) self->fillPanel(reply);
    });
    return p;
}

void UIJianzhuLijieAlert::fillPanel(const Value& reply) {
    std::string lines, last;
    // A reply that isn't an array counts as empty, and both texts are cleared.
    const std::size_t n = reply.isArray() ? reply.size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Overwritten on each pass, so it ends as the final entry: names A and B give two lines,
        // numbered 1 and 2, and leave B for nameTxt.
        last = reply[i]["name"].toString();
        lines += "第" + std::to_string(i + 1) + "届霸主:" + fw::utils::Sutil::escapeHtml(last) + "\n";
    }
    if (myText) {
        myText->setIsHtml(true);
        myText->setText(lines);
        myText->setAutoSize("left");
    }
    if (nameTxt) nameTxt->setText(last);
    if (panel) {
        panel->scrollTo(0, 0);
        panel->refresh();
    }
}

void UIJianzhuLijieAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIJianzhuLijieAlert::onTap);
}

void UIJianzhuLijieAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIJianzhuLijieAlert::onTap);
}

void UIJianzhuLijieAlert::onTap(MouseEvent& e) {
    me::view::panel::plantRank::PopupTap::closeOn(*this, e);
}

}  // namespace me::view::panel::active
