#pragma once
// What the entry screen's town cards and the battle map's town boxes share: finding their named
// parts, clearing them, and showing a town of the day by its stage (bids, holder, both guilds, or
// the no-guild mark). Guild names are plain text, never markup.

#include <cstdint>
#include <memory>
#include <string>

#include "me/model/vo/guild/GuildBattleTownVo.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace me::view::panel::guildBattle {

class TownCard {
  public:
    // The first descendant of that name, depth first; null when there is none.
    static std::shared_ptr<platform::display::DisplayObject> find(
        const platform::display::DisplayObjectContainer& box, const char* name);
    static void setText(const platform::display::DisplayObjectContainer& box, const char* name,
                        const std::string& text);
    static void setShown(const platform::display::DisplayObjectContainer& box, const char* name, bool shown);
    static void setSkin(const platform::display::DisplayObjectContainer& box, const char* name,
                        const std::string& skin);

    // The stage's words: "8点开始" … "战斗已结束".
    static std::string stageText(std::int32_t state);
    static std::string townSkin(std::int32_t id) { return "png.common2.img_dao" + std::to_string(id); }

    // Hides the fight button, the no-guild mark (`stateName`) and the four groups, empties their texts.
    static void clear(const platform::display::DisplayObjectContainer& box, const char* stateName);
    // The town's guilds by stage: bids in 1, both guilds in 3 and 4, the holder in 0 and 5; the
    // no-guild mark where there is nobody to name. `withZone` writes the zone before each name.
    static void fillByStage(const platform::display::DisplayObjectContainer& box, std::int32_t state,
                            const me::model::vo::guild::GuildBattleTownVo& town, bool withZone,
                            const char* stateName);
    // The holder alone, or the no-guild mark.
    static void fillHolder(const platform::display::DisplayObjectContainer& box,
                           const me::model::vo::guild::GuildBattleTownVo& town, bool withZone,
                           const char* stateName);
};

}  // namespace me::view::panel::guildBattle
