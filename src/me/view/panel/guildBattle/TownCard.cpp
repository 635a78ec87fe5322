/*
 * Finds named parts inside a town's box and shows or fills them according to the battle stage. All
 * setters go through find and quietly do nothing when the part is missing. fillByStage and
 * fillHolder turn parts on but do not hide any, so clear has to run first, with the same
 * stateName, or parts of an earlier stage stay visible.
 */
#include "me/view/panel/guildBattle/TownCard.h"

#include <cmath>

#include "me/model/proxy/GameProxy.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace me::view::panel::guildBattle {

using me::model::vo::guild::GuildBattleTownVo;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

std::shared_ptr<DisplayObject> TownCard::find(const DisplayObjectContainer& box, const char* name) {
    for (int i = 0; i < box.numChildren(); ++i) {
        auto c = box.getChildAt(i);
        if (!c) continue;
        // A child's own name is tested before its descendants, and those before its next sibling.
        // If the first child holds a "priceMc" and the second child is itself named so, the inner
        // one is returned. The box passed in is not tested.
        if (c->name() == name) return c;
        if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(c))
            if (auto found = find(*inner, name)) return found;
    }
    return nullptr;
}

void TownCard::setText(const DisplayObjectContainer& box, const char* name, const std::string& text) {
    // The cast also yields null for a part that is no Label, so such a part is left alone.
    if (auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(find(box, name))) {
        l->setIsHtml(false);
        l->setText(text);
    }
}

void TownCard::setShown(const DisplayObjectContainer& box, const char* name, bool shown) {
    if (auto c = find(box, name)) c->setVisible(shown);
}

void TownCard::setSkin(const DisplayObjectContainer& box, const char* name, const std::string& skin) {
    if (auto i = std::dynamic_pointer_cast<osvan::core::components::Image>(find(box, name))) i->setSkin(skin);
}

std::string TownCard::stageText(std::int32_t state) {
    static const char* const texts[] = {"8点开始",      "竞价阶段", "结算阶段",
                                        "战斗准备阶段", "战斗阶段", "战斗已结束"};
    // The bound 5 is the last index of the table and must change with it. State 2 gives "结算阶段",
    // while -1 and 6 give an empty string.
    return state >= 0 && state <= 5 ? texts[state] : std::string();
}

void TownCard::clear(const DisplayObjectContainer& box, const char* stateName) {
    for (const char* n : {"fightBtn", "defNameMc", "atkNameMc", "priceMc", "fighterMc"})
        setShown(box, n, false);
    // The mark's name comes from the caller, since it may differ between layouts, so it is hidden
    // apart from the fixed names.
    setShown(box, stateName, false);
    for (const char* n : {"defNameTXT", "atkNameTXT", "nameTXT_1", "nameTXT_2", "numTXT", "priceTXT"})
        setText(box, n, "");
}

void TownCard::fillHolder(const DisplayObjectContainer& box, const GuildBattleTownVo& town, bool withZone,
                          const char* stateName) {
    if (town.hasHolder()) {
        setShown(box, "defNameMc", true);
        setText(box, "defNameTXT", GuildBattleTownVo::guildLine(town.defGuild, withZone));
    } else {
        // The mark and the holder's name exclude each other, provided clear ran before.
        setShown(box, stateName, true);
    }
}

void TownCard::fillByStage(const DisplayObjectContainer& box, std::int32_t state,
                           const GuildBattleTownVo& town, bool withZone, const char* stateName) {
    switch (state) {
        case 1: {
            setShown(box, "priceMc", true);
            // The holder is named beside the bids; without one, this stage does not show the
            // no-guild mark.
            if (town.hasHolder()) {
                setShown(box, "defNameMc", true);
                setText(box, "defNameTXT", GuildBattleTownVo::guildLine(town.defGuild, withZone));
            }
            const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
            const std::int32_t cap = params ? params->GuildBattle_Bidding_MaxHistoryNum : 10;
            const std::size_t n = town.bidCount();
            setText(box, "numTXT", std::to_string(n));
            const double low = town.getMinPriceFromBidHistory();
            setText(box, "priceTXT",
                    cap >= 0 && n >= static_cast<std::size_t>(cap) && n > 0
                        ? std::to_string(platform::data::Value(std::floor(low)).toInt())
                        : std::string("--"));
            break;
        }
        case 2:
            // Nothing is turned on here, so after clear the card names no guild during this stage.
            break;
        case 3:
        case 4:
            // Both guilds share one group. A lone attacker has a group of its own, and a lone
            // holder or an empty town falls to fillHolder.
            if (town.hasHolder() && town.hasAttacker()) {
                setShown(box, "fighterMc", true);
                setText(box, "nameTXT_1", GuildBattleTownVo::guildLine(town.defGuild, withZone));
                setText(box, "nameTXT_2", GuildBattleTownVo::guildLine(town.atkGuild, withZone));
            } else if (town.hasAttacker()) {
                setShown(box, "atkNameMc", true);
                setText(box, "atkNameTXT", GuildBattleTownVo::guildLine(town.atkGuild, withZone));
            } else {
                fillHolder(box, town, withZone, stateName);
            }
            break;
        default:
            // Takes stages 0 and 5 and also any value outside the known range.
            fillHolder(box, town, withZone, stateName);
    }
}

}  // namespace me::view::panel::guildBattle
