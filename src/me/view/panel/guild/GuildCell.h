#pragma once
// What the guild screens share in their rows: plain-text labels (names of players and guilds are
// never markup), shown or hidden children, and the apply, applied and join controls of a guild row.

#include <cstddef>
#include <functional>
#include <string>

#include "me/model/vo/guild/GuildModel.h"

namespace osvan::core::components {
class Box;
class List;
class MyDialog;
}  // namespace osvan::core::components
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::guild {

class GuildCell {
  public:
    static void setText(osvan::core::components::Box& cell, const char* name, const std::string& text);
    static void setShown(osvan::core::components::Box& cell, const char* name, bool shown);
    // The guild's number, name, chairman, level ("3级"), members against the level's cap (the
    // count alone when the level table lacks the level) and its recommended mark; empty and
    // unmarked without a guild.
    static void guildInfo(osvan::core::components::Box& cell, const me::model::vo::guild::GuildModel* guild);
    // Hides apply, applied and join; without a guild shows the one the guild's state asks for:
    // the applied mark once applied, else join for a quick-join guild, else apply.
    static void applyControls(osvan::core::components::Box& cell,
                              const me::model::vo::guild::GuildModel* guild, bool haveGuild);
    // The row's look after a successful application.
    static void showApplied(osvan::core::components::Box& cell);

    // The callback a tap in a guild row raises: `apply` on its apply button, `join` on its join
    // button, none elsewhere.
    static const char* rowCallback(const osvan::core::components::MyDialog& panel,
                                   platform::events::MouseEvent& e, const char* apply, const char* join);

    // The list's drawer and, when given, its tap handler, each with the cell's index.
    static void bind(osvan::core::components::List& list,
                     std::function<void(osvan::core::components::Box&, int)> render,
                     std::function<void(platform::events::MouseEvent*, int)> mouse = {});
    // The list stopped, emptied, back at its first row and given rows 0 to n-1.
    static void refill(osvan::core::components::List& list, std::size_t n);
};

}  // namespace me::view::panel::guild
