/*
 * Switches between help pages by hiding them all and then showing the chosen one with its tab
 * marked. fillPanel is the single way to a page, for an opening as for a tab tap, and page_
 * remembers the result so that onTap can tell a real switch from a repeated tap.
 */
#include "me/view/panel/message/UIGameHelp.h"

#include <string>

#include "me/events/message/EventGameHelp.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::message {

using E = me::events::message::EventGameHelp;
using platform::events::MouseEvent;

std::shared_ptr<UIGameHelp> UIGameHelp::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGameHelp>();
    return instance;
}

// Both lists keep the same order, so tab and page n share the index n - 1; a part the layout lacks
// stays as a null entry and does not shift the others.
void UIGameHelp::collect() {
    tabs_ = {helptab1, helptab2, helptab3, helptab4, helptab5, helptab6, helptab7};
    pages_ = {panel1, panel2, panel3, panel4, panel5, panel6, panel7};
}

void UIGameHelp::clearAll() {
    for (const auto& tab : tabs_) {
        if (!tab) continue;
        if (auto n = tab->getChildByName("normalState")) n->setVisible(true);
        if (auto s = tab->getChildByName("selectState")) s->setVisible(false);
    }
    for (const auto& p : pages_) {
        if (!p) continue;
        p->scrollTo(0, 0);
        p->setVisible(false);
    }
}

void UIGameHelp::fillPanel(int page) {
    collect();
    clearAll();
    // A number outside 1 to 7 falls back to the first page, which keeps the index below in range:
    // 9 becomes 1, index 0.
    page_ = page >= 1 && page <= kPages ? page : 1;
    const auto& tab = tabs_[static_cast<std::size_t>(page_ - 1)];
    if (tab) {
        if (auto n = tab->getChildByName("normalState")) n->setVisible(false);
        if (auto s = tab->getChildByName("selectState")) s->setVisible(true);
    }
    if (const auto& p = pages_[static_cast<std::size_t>(page_ - 1)]) p->setVisible(true);
}

void UIGameHelp::afterHide() {
    clearAll();
    page_ = 1;
}

void UIGameHelp::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIGameHelp::onTap);
}

void UIGameHelp::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIGameHelp::onTap);
}

void UIGameHelp::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "closeBtn"))
        return runCallbackWith(E::close_btn, platform::data::Value::array());
    for (int n = 1; n <= kPages; ++n)
        if (PopupTap::on(*this, e, "helptab" + std::to_string(n))) {
            // A tap on the open tab is ignored, as a refill would throw the reader back to the
            // top.
            if (n != page_) fillPanel(n);
            return;
        }
}

}  // namespace me::view::panel::message
