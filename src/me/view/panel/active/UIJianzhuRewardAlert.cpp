/*
 * Writes the building contest's rewards onto six fixed lines of a shared popup. show fills them
 * from the reward rows JianzhuRankProxy holds at that moment, then opens the dialog; nothing is
 * requested here.
 */
#include "me/view/panel/active/UIJianzhuRewardAlert.h"

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/JianzhuRankProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::active {

using platform::events::MouseEvent;

std::shared_ptr<UIJianzhuRewardAlert> UIJianzhuRewardAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIJianzhuRewardAlert>();
    return instance;
}

std::shared_ptr<UIJianzhuRewardAlert> UIJianzhuRewardAlert::show() {
    auto p = getInstance();
    p->fillPanel();
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return p;
}

void UIJianzhuRewardAlert::fillPanel() {
    const auto& rows = me::model::proxy::JianzhuRankProxy::getInstance().rewardArr();
    const std::shared_ptr<osvan::core::components::Label> lines[] = {itemTxt1, itemTxt2, itemTxt3,
                                                                     itemTxt4, itemTxt5, itemTxt6};
    // Bounded by both the six labels and the rows present; with four rows, the last two lines keep
    // the text they had.
    for (std::size_t i = 0; i < 6 && i < rows.size(); ++i) {
        // A missing label or row skips only its own line, so the others keep their positions.
        if (!lines[i] || !rows[i]) continue;
        // The reward is an id and a count joined by '|': "501|3" gives id "501" and count "3",
        // shown as the name followed by "x3". Without a '|' the count stays empty.
        const auto parts = me::model::vo::ConfigText::split(rows[i]->reward, '|');
        const std::string id = parts.empty() ? std::string() : parts[0];
        const std::string count = parts.size() > 1 ? parts[1] : std::string();
        // The id alone doesn't tell its kind, so it is looked up among the pets first and then
        // among the stones; if neither knows it, the line is left as it was.
        if (const auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById(id))
            lines[i]->setText(pet->name + "x" + count);
        else if (const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(id))
            lines[i]->setText(stone->name + "x" + count);
    }
}

void UIJianzhuRewardAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIJianzhuRewardAlert::onTap);
}

void UIJianzhuRewardAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIJianzhuRewardAlert::onTap);
}

void UIJianzhuRewardAlert::onTap(MouseEvent& e) {
    me::view::panel::plantRank::PopupTap::closeOn(*this, e);
}

}  // namespace me::view::panel::active
