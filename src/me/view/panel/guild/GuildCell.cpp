/*
 * Fills, shows and hides the named children of a guild row. Children are found by name on every
 * call, and one that is absent is skipped, so different row layouts can use the same methods. A
 * panel calls bind once with its drawing function and refill whenever its records change; the list
 * then calls back with a cell and an index, by which the panel finds the record in its own data.
 */
#include "me/view/panel/guild/GuildCell.h"

#include "me/model/proxy/GuildProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guild {

using osvan::core::components::Box;
using osvan::core::components::Label;

// A child of another type than Label is skipped like a missing one. Markup is turned off before
// the text goes in, so a name holding "<b>" shows those characters as typed.
void GuildCell::setText(Box& cell, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) {
        l->setIsHtml(false);
        l->setText(text);
    }
}

void GuildCell::setShown(Box& cell, const char* name, bool shown) {
    if (auto c = cell.getChildByName(name)) c->setVisible(shown);
}

// The fields are blanked before the guild is looked at, so a cell drawn earlier for another guild
// keeps nothing of it when guild is null.
void GuildCell::guildInfo(Box& cell, const me::model::vo::guild::GuildModel* guild) {
    for (const char* n : {"guildIDTf", "guildNameTf", "chairmanNameTf", "levelTf", "memberNumTf"})
        setText(cell, n, "");
    setShown(cell, "rmdMc", false);
    if (!guild) return;
    setText(cell, "guildIDTf", std::to_string(guild->guildId));
    setText(cell, "guildNameTf", guild->name);
    setText(cell, "chairmanNameTf", guild->chairman_name);
    setText(cell, "levelTf", std::to_string(guild->level) + "级");
    const auto row = me::model::proxy::GuildProxy::getInstance().getGuildLvById(std::to_string(guild->level));
    // With 12 members and a maxnum of "30" this reads "12/30"; without a level row it reads "12".
    setText(cell, "memberNumTf",
            std::to_string(guild->membercount) + (row ? "/" + row->maxnum : std::string()));
    setShown(cell, "rmdMc", guild->recommended);
}

// An application already made outranks quick join: with both flags set only the applied mark
// shows. With haveGuild true all three stay hidden.
void GuildCell::applyControls(Box& cell, const me::model::vo::guild::GuildModel* guild, bool haveGuild) {
    setShown(cell, "applyBtn", false);
    setShown(cell, "haveAppliedTf", false);
    setShown(cell, "quickJoinBtn", false);
    if (!guild || haveGuild) return;
    const bool applied = guild->isApplying;
    const bool quick = guild->IsEnbaleQuickIn();
    setShown(cell, "applyBtn", !applied && !quick);
    setShown(cell, "haveAppliedTf", applied);
    setShown(cell, "quickJoinBtn", !applied && quick);
}

void GuildCell::showApplied(Box& cell) {
    setShown(cell, "applyBtn", false);
    setShown(cell, "quickJoinBtn", false);
    setShown(cell, "haveAppliedTf", true);
}

// Returns the very pointer passed in, so both strings must outlive the use of the result. Callers
// must check for null before raising it.
const char* GuildCell::rowCallback(const osvan::core::components::MyDialog& panel,
                                   platform::events::MouseEvent& e, const char* apply, const char* join) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(panel, e, "applyBtn")) return apply;
    if (PopupTap::on(panel, e, "quickJoinBtn")) return join;
    return nullptr;
}

void GuildCell::bind(osvan::core::components::List& list, std::function<void(Box&, int)> render,
                     std::function<void(platform::events::MouseEvent*, int)> mouse) {
    using osvan::core::handlers::Handler;
    using osvan::core::handlers::HandlerArgs;
    // The handler keeps a copy of render, so whatever render captures must live as long as the
    // list can draw.
    list.renderHandler = Handler::make([render](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) render(*cell, Handler::arg<int>(a, 1));
    });
    // An empty std::function tests false, which leaves the list's handler untouched; calling an
    // empty one would throw. The event pointer is handed on unchecked.
    if (mouse)
        list.mouseHandler = Handler::make([mouse](const HandlerArgs& a) {
            mouse(Handler::arg<platform::events::MouseEvent*>(a, 0), Handler::arg<int>(a, 1));
        });
}

// The rows are only the numbers 0 to n-1, so n = 3 gives 0, 1, 2 and n = 0 leaves the list empty.
// The owner must store its new records before calling this, since drawing reads them by index.
void GuildCell::refill(osvan::core::components::List& list, std::size_t n) {
    list.stopTween();
    list.setArray({});
    list.scrollTo(0);
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < n; ++i)
        rows.emplace_back(static_cast<double>(i));
    list.setArray(rows);
}

}  // namespace me::view::panel::guild
