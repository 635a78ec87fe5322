/*
 * Shows up to three winners' names from a server reply. show blanks the lines and opens the dialog
 * before it sends the request, so the dialog is already up while the answer is on its way, and
 * fillPanel then writes the names in the reply's order.
 */
#include "me/view/panel/plantRank/UIZhongzhiWangAlert.h"

#include "me/model/proxy/PlantRankRewardProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::plantRank {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIZhongzhiWangAlert> UIZhongzhiWangAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIZhongzhiWangAlert>();
    return instance;
}

std::shared_ptr<UIZhongzhiWangAlert> UIZhongzhiWangAlert::show() {
    auto p = getInstance();
    for (const auto& l : {p->nametxt1, p->nametxt2, p->nametxt3})
        if (l) l->setText("");
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    // A weak pointer lets a late reply find out whether the alert still exists.
    const std::weak_ptr<UIZhongzhiWangAlert> weak = p;
    me::model::proxy::PlantRankRewardProxy::getInstance().lastRankArr([weak](const Value& reply) {
        if (auto self = weak.lock()) self->fillPanel(reply);
    });
    return p;
}

void UIZhongzhiWangAlert::fillPanel(const Value& reply) {
    // A reply that is no array changes nothing; after show the lines are then still blank.
    if (!reply.isArray()) return;
    const std::shared_ptr<osvan::core::components::Label> lines[] = {nametxt1, nametxt2, nametxt3};
    // Stops at the shorter of three lines and the reply: two entries fill the first two lines.
    for (std::size_t i = 0; i < 3 && i < reply.size(); ++i)
        if (lines[i]) lines[i]->setText(reply[i]["name"].toString());
}

void UIZhongzhiWangAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIZhongzhiWangAlert::onTap);
}

void UIZhongzhiWangAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIZhongzhiWangAlert::onTap);
}

void UIZhongzhiWangAlert::onTap(MouseEvent& e) {
    PopupTap::closeOn(*this, e);
}

}  // namespace me::view::panel::plantRank
