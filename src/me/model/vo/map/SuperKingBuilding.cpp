/*
 * Puts a name plate over the statue: kingName looks the name up in the player's CurrentKings, and
 * afterLoadBuilding writes it on a plate that is created once and refreshed on each later load.
 */
#include "me/model/vo/map/SuperKingBuilding.h"

#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/components/Label.h"

namespace me::model::vo::map {

std::string SuperKingBuilding::kingName() const {
    const auto& kings = me::model::proxy::UserProxy::getInstance().CurrentKings;
    // The supreme statue reads the entry "*"; other statues read the one under their element type.
    const std::string key = itemBuild_->id == me::constant::ItemIdConst::SupremacyKingBuildId
                                ? std::string("*")
                                : itemBuild_->elemType;
    // Each level is checked before it is read, so a missing king or a name that isn't a string
    // gives an empty plate.
    if (!kings.isObject() || !kings.has(key)) return {};
    const auto& king = kings[key];
    if (!king.isObject() || !king.has("name") || !king["name"].isString()) return {};
    return king["name"].asString();
}

void SuperKingBuilding::afterLoadBuilding() {
    GameMapItem::afterLoadBuilding();
    if (!kingNameMc) {
        kingNameMc = std::make_shared<platform::display::Sprite>();
        kingNameMc->setMouseEnabled(false);
        kingNameMc->setMouseChildren(false);
        auto& g = kingNameMc->graphics();
        g.beginFill(0x402810, 0.8);
        g.drawRect(0, 0, 120, 24);
        g.endFill();
        nameTXT = osvan::core::components::Component::create<osvan::core::components::Label>();
        nameTXT->setWidth(120);
        nameTXT->setHeight(24);
        nameTXT->setAlign("center");
        nameTXT->setColor(0xffe080);
        nameTXT->setIsHtml(false);
        kingNameMc->addChild(nameTXT);
    }
    // Another player's name is shown as it is: never read as markup.
    nameTXT->setText(kingName());
    // Centred on the building's origin, with the plate's top edge at the picture's height above
    // it, or one tile height up when there is no picture.
    kingNameMc->setX(-kingNameMc->width() / 2);
    kingNameMc->setY(buildingMC() ? -buildingMC()->height() : -tileWh.y);
    auto& kit = kitHolder();
    if (kingNameMc->parent() != &kit) kit.addChild(kingNameMc);
    kit.setVisible(true);
}

// The plate's parent is the kit holder, so it is detached here; the pointers stay set.
void SuperKingBuilding::dispose() {
    GameMapItem::dispose();
    if (kingNameMc && kingNameMc->parent()) kingNameMc->parent()->removeChild(kingNameMc.get());
}

}  // namespace me::model::vo::map
