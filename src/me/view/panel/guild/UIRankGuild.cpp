/*
 * Draws one list row per ranked guild and reports a tap on the close button through the panel's
 * callback. fillPanel stores the guilds and refills the list, whose cells then ask renderRow for
 * their content by index. rows_ is the one state that drawing reads.
 */
#include "me/view/panel/guild/UIRankGuild.h"

#include <string>

#include "me/events/guild/EventRankGuild.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::guild {

using osvan::core::components::Box;
using platform::events::MouseEvent;

std::shared_ptr<UIRankGuild> UIRankGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRankGuild>();
    return instance;
}

void UIRankGuild::initialize() {
    gonghuipaimingUI::initialize();
    if (guildList) GuildCell::bind(*guildList, [this](Box& cell, int i) { renderRow(cell, i); });
}

void UIRankGuild::fillPanel(const std::vector<Guild>& rows) {
    // Stored before the refill, because renderRow reads rows_ and not the argument.
    rows_ = rows;
    if (guildList) GuildCell::refill(*guildList, rows_.size());
}

void UIRankGuild::renderRow(Box& cell, int index) {
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < rows_.size();
    const Guild guild = inRange ? rows_[static_cast<std::size_t>(index)] : nullptr;
    // The rank is the position plus one, so index 0 shows "1". An index outside the list or a null
    // entry leaves the rank empty.
    GuildCell::setText(cell, "rankNumTf", guild ? std::to_string(index + 1) : std::string());
    GuildCell::guildInfo(cell, guild.get());
}

void UIRankGuild::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRankGuild::onTap);
}

void UIRankGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRankGuild::onTap);
}

void UIRankGuild::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::guild::EventRankGuild::close_click, platform::data::Value::array());
}

}  // namespace me::view::panel::guild
