/*
 * Writes the homeland level rows into eight fixed boxes each time the popup opens. The static show
 * hooks the fill to the shared instance and then opens the dialog, and a click that reaches the
 * popup closes it when it came from CloseBtn.
 */
#include "me/view/panel/Home/UIPanelHomeLevel.h"

#include <iterator>

#include "me/model/proxy/HomeProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::Home {

using osvan::core::components::Box;
using osvan::core::components::Label;

std::shared_ptr<UIPanelHomeLevel> UIPanelHomeLevel::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHomeLevel>();
    return instance;
}

void UIPanelHomeLevel::show() {
    const auto popup = getInstance();
    // Set before the dialog opens, so the fill is in place whenever the opening calls it. It asks
    // for the instance again instead of capturing the pointer, which would make the popup own
    // itself.
    popup->showCallback = [] { getInstance()->fillPanel(); };
    popup->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIPanelHomeLevel::fillPanel() {
    const std::shared_ptr<Box> places[] = {box1, box2, box3, box4, box5, box6, box7, box8};
    const auto& rows = me::model::proxy::HomeProxy::getInstance().homeLevelArr();
    // Row i goes to box i+1, and the shorter of the two lists ends the loop. A null row or box is
    // skipped without shifting the later ones.
    for (std::size_t i = 0; i < rows.size() && i < std::size(places); ++i) {
        if (!places[i] || !rows[i]) continue;
        const auto set = [&](const char* name, const std::string& text) {
            if (auto l = std::dynamic_pointer_cast<Label>(places[i]->getChildByName(name))) l->setText(text);
        };
        set("count", rows[i]->scores);
        set("value", rows[i]->goldOutput + "%");
        set("attribute", "攻/防/血/+" + std::to_string(rows[i]->GetHp()) + "%");
    }
}

void UIPanelHomeLevel::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIPanelHomeLevel::onTap);
}

void UIPanelHomeLevel::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIPanelHomeLevel::onTap);
}

void UIPanelHomeLevel::onTap(platform::events::MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "CloseBtn")) hide();
}

}  // namespace me::view::panel::Home
