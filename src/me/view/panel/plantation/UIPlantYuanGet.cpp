/*
 * Shows what a harvest brought and waits for a tap. GetShow prepares the boxes, keeps the starting
 * level and the callback, and opens the panel. The tap runs that callback, hides the panel and, if
 * the player's planting level differs from the starting one by then, opens the level-up panel.
 */
#include "me/view/panel/plantation/UIPlantYuanGet.h"

#include "URI.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/MapItem.h"
#include "me/view/panel/danyao/ResultBoxes.h"
#include "me/view/panel/plantation/UIZhongzhishiLeveup.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::plantation {

using me::view::panel::danyao::ResultBoxes;

using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::events::MouseEvent;

std::shared_ptr<UIPlantYuanGet> UIPlantYuanGet::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPlantYuanGet>();
    return instance;
}

void UIPlantYuanGet::GetShow(std::int32_t startLevel, const std::string& text,
                             const std::shared_ptr<me::model::vo::map::MapItem>& item, std::int32_t exp,
                             std::int32_t count, std::function<void()> callback, std::int32_t fruit) {
    for (const auto& fx : {winEffect, winEffect1, loseEffect, loseEffect1})
        if (fx) fx->setVisible(false);
    // The fruit count picks one of two layouts: 0 shows getBox, any other number shows xianlingguo
    // with the count in its text.
    if (getBox) getBox->setVisible(fruit == 0);
    if (xianlingguo) xianlingguo->setVisible(fruit != 0);
    if (fruit != 0 && numText) numText->setText("仙灵果" + std::to_string(fruit) + "个");
    startLevel_ = startLevel;
    callback_ = std::move(callback);
    if (wingText) wingText->setText(text);
    // At the top level or above the experience is dropped, which hides the second box further
    // down.
    if (me::model::proxy::UserProxy::getInstance().user()->plantingDivisionLevel >= kTopLevel) exp = 0;
    if (item) {
        // The count goes on a second line under the name: a count of 3 ends the text with "*3".
        ResultBoxes::fill(getBox1, item->itemImageUrl(), item->name + "\n*" + std::to_string(count), 13, 70);
        if (exp != 0)
            ResultBoxes::fill(getBox2, URI::gameitemUrl() + "80034_bag_4.png",
                              "种植师经验\n*" + std::to_string(exp), 13, 60);
        else if (getBox2)
            getBox2->setVisible(false);
    } else {
        // A harvest without a crop shows neither box.
        for (const auto& b : {getBox1, getBox2})
            if (b) b->setVisible(false);
    }
    ResultBoxes::place(*this);
    show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIPlantYuanGet::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPlantYuanGet::onTap);
}

void UIPlantYuanGet::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPlantYuanGet::onTap);
}

void UIPlantYuanGet::onTap(MouseEvent&) {
    // Taken out of the member before the call, so a further tap can't run it twice and a callback
    // that opens this panel again can store a new one. A moved-from function has no certain
    // content, hence the explicit reset.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
    // The callback may have closed the panel already; then the level check is left out as well.
    if (!isShown()) return;
    hide();
    // Read after the callback, so a level changed by it counts: start 3 and now 4 opens the
    // level-up panel with 3.
    const std::int32_t now = me::model::proxy::UserProxy::getInstance().user()->plantingDivisionLevel;
    if (now != startLevel_) UIZhongzhishiLeveup::getInstance()->ShowPanl(startLevel_);
}

}  // namespace me::view::panel::plantation
