/*
 * Shows one page of guilds and turns taps into named callbacks whose arguments travel in an array.
 * fillPanel stores the page, and row drawing, row taps, the page buttons and showApplied all work
 * from that stored copy, so an index means a position on the page on show. Searching checks the
 * typed text against the word list that registListeners loads, so registration has to come before
 * a search. Turning a page only raises a callback; the panel changes when fillPanel is called
 * again.
 */
#include "me/view/panel/guild/UIListGuild.h"

#include <string>

#include "URI.h"
#include "fw/utils/kvb/CommonReg.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/events/guild/EventListGuild.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/events/Event.h"
#include "platform/events/FocusEvent.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventListGuild;
using me::controller::command::guild::GuildApply;
using me::model::proxy::RemainderIdConst;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

// Built on the first call and kept until the program ends, so the rows, page number and focus flag
// outlast a closing until fillPanel or resetSearchInput replaces them.
std::shared_ptr<UIListGuild> UIListGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIListGuild>();
    return instance;
}

// Rounds up: with ten rows a page, 10 guilds give (10 + 9) / 10 = 1 page and 11 give 20 / 10 = 2.
// A zero or negative total still counts as one page, so the label never reads "1/0".
std::int32_t UIListGuild::pageCount(std::int32_t total) {
    const std::int32_t n = total > 0 ? (total + Row - 1) / Row : 0;
    return n == 0 ? 1 : n;
}

void UIListGuild::initialize() {
    gonghuiliebiaoUI::initialize();
    if (searchInput) {
        searchInput->setRestrict(std::string(fw::utils::kvb::CommonReg::NON_SPACE_REG));
        searchInput->setMaxChars(me::model::proxy::ConstGuild::MaxCharsSearchInput);
    }
    if (guildList)
        GuildCell::bind(
            *guildList, [this](Box& cell, int i) { renderRow(cell, i); },
            [this](MouseEvent* e, int i) { onRow(e, i); });
}

// The guilds and haveGuild_ are stored before the refill because renderRow reads both. With 25
// guilds on page 3 the label reads "3/3", the left button shows and the right one is hidden.
void UIListGuild::fillPanel(const me::model::vo::guild::GuildPageVo& page) {
    guilds_ = page.guilds;
    haveGuild_ = page.haveGuild;
    lastRow_ = -1;
    page_ = page.page;
    pages_ = pageCount(page.total);
    if (pageTf) pageTf->setText(std::to_string(page_) + "/" + std::to_string(pages_));
    if (lBtn) lBtn->setVisible(page_ != 1);
    if (rBtn) rBtn->setVisible(page_ != pages_);
    if (guildList) GuildCell::refill(*guildList, guilds_.size());
    if (foundBtn) foundBtn->setVisible(!haveGuild_);
}

void UIListGuild::setReturnEnabled(bool enabled) {
    if (returnBtn) returnBtn->setDisabled(!enabled);
}

// Clearing focused_ as well lets the next focus empty the field and hide the hint again;
// clearSearchInput touches the text alone.
void UIListGuild::resetSearchInput() {
    if (searchInput) searchInput->setText("");
    if (searchLable) searchLable->setVisible(true);
    focused_ = false;
}

void UIListGuild::clearSearchInput() {
    if (searchInput) searchInput->setText("");
}

// Gives null for an index off the page and for an empty entry alike, so callers need one test
// only.
UIListGuild::Guild UIListGuild::guildAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= guilds_.size()) return nullptr;
    return guilds_[static_cast<std::size_t>(index)];
}

void UIListGuild::renderRow(Box& cell, int index) {
    const Guild guild = guildAt(index);
    GuildCell::guildInfo(cell, guild.get());
    GuildCell::applyControls(cell, guild.get(), haveGuild_);
}

// Sets the flag on the shared guild as well as on the cell, so a row without a cell at the moment
// is still marked when renderRow draws it later. The loop runs on after a match, marking each row
// with that id.
void UIListGuild::showApplied(std::int32_t guildId) {
    if (!guildList) return;
    for (std::size_t i = 0; i < guilds_.size(); ++i) {
        if (!guilds_[i] || guilds_[i]->guildId != guildId) continue;
        guilds_[i]->isApplying = true;
        if (auto cell = guildList->getCell(static_cast<int>(i))) GuildCell::showApplied(*cell);
    }
}

// Sends the row's position counted from 0, not the guild's id; guildAt turns it back into the
// guild while the same page is on show. A tap on neither row button yields no name and raises
// nothing.
void UIListGuild::onRow(MouseEvent* e, int index) {
    if (!e || e->type() != MouseEvent::CLICK || !guildAt(index)) return;
    lastRow_ = index;
    if (const char* name = GuildCell::rowCallback(*this, *e, E::apply_click, E::quickJoin_click))
        runCallbackWith(name, Value::array({index}));
}

void UIListGuild::registListeners() {
    words_.load(URI::assetsUrl() + fw::utils::WarnningWords::kFile);
    addEventListener(MouseEvent::CLICK, this, &UIListGuild::onTap);
    if (searchInput) {
        searchInput->addEventListener(platform::events::FocusEvent::FOCUS_IN, this, &UIListGuild::onFocus);
        searchInput->addEventListener(platform::events::Event::CHANGE, this, &UIListGuild::onFocus);
    }
}

void UIListGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIListGuild::onTap);
    if (searchInput) {
        searchInput->removeEventListener(platform::events::FocusEvent::FOCUS_IN, this, &UIListGuild::onFocus);
        searchInput->removeEventListener(platform::events::Event::CHANGE, this, &UIListGuild::onFocus);
    }
}

// Serves both FOCUS_IN and CHANGE, and acts once until resetSearchInput clears the flag.
void UIListGuild::onFocus(platform::events::Event& e) {
    // The hint leaves at the first focus (or the first typed text, should the field take input
    // without one).
    if (focused_) return;
    // Set before the field is emptied, so a CHANGE raised by that would return at once.
    focused_ = true;
    // A CHANGE keeps the text, since it already holds what the player typed.
    if (e.type() == platform::events::FocusEvent::FOCUS_IN) clearSearchInput();
    if (searchLable) searchLable->setVisible(false);
}

// The empty test comes first, so an empty field gets its own message rather than the word check's.
// Either refusal empties the field and leaves the hint hidden; only a text that passes both goes
// out.
void UIListGuild::search() {
    const std::string text = searchInput ? searchInput->text() : std::string();
    const auto refuse = [this](const char* id) {
        platform::data::ValueArray blank;
        blank.emplace_back("");
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(GuildApply::text(id, blank));
        clearSearchInput();
        if (searchLable) searchLable->setVisible(false);
    };
    if (text.empty()) return refuse(RemainderIdConst::SearchIsEmptyGuild);
    if (!words_.checkUserNameIsLegal(text)) return refuse(RemainderIdConst::SearchStrInvalidGuild);
    runCallbackWith(E::search_click, Value::array({text}));
}

void UIListGuild::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) {
        runCallbackWith(E::close_click, Value::array());
    } else if (PopupTap::on(*this, e, "foundBtn")) {
        runCallbackWith(E::found_click, Value::array());
    } else if (PopupTap::on(*this, e, "rankBtn")) {
        runCallbackWith(E::rank_click, Value::array());
    } else if (PopupTap::on(*this, e, "searchBtn")) {
        search();
    } else if (PopupTap::on(*this, e, "lBtn")) {
        if (page_ > 1) runCallbackWith(E::turnPage_click, Value::array({page_ - 1}));
    } else if (PopupTap::on(*this, e, "rBtn")) {
        if (page_ < pages_) runCallbackWith(E::turnPage_click, Value::array({page_ + 1}));
    } else if (PopupTap::on(*this, e, "returnBtn")) {
        // A button disabled through setReturnEnabled raises nothing, even when the tap lands on
        // it.
        if (!returnBtn || !returnBtn->disabled()) runCallbackWith(E::return_click, Value::array());
    }
}

}  // namespace me::view::panel::guild
