/*
 * Switches between three pages of rules. A tab choice reaches selectTab through the tab's select
 * handler, or directly when there is no tab control, and page_ keeps the shown page as its index
 * plus one, so that choosing it again does nothing. initPanel hides the pages and clears page_
 * before it selects the first tab; with the old page_ left in place, that check could leave every
 * page hidden.
 */
#include "me/view/panel/guildBattle/UIPanelGuildBattleRule.h"

#include "me/events/guildBattle/EventGuildBattleRule.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::guildBattle {

using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelGuildBattleRule> UIPanelGuildBattleRule::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildBattleRule>();
    return instance;
}

void UIPanelGuildBattleRule::initialize() {
    gonghuizhanguizeUI::initialize();
    if (!tabBtn) return;
    tabBtn->initItems();
    tabBtn->selectHandler = Handler::make([this](const HandlerArgs& a) {
        const int index = Handler::arg<int>(a, 0);
        // A negative index stands for no selection, which must not change the page.
        if (index >= 0) selectTab(index);
    });
}

void UIPanelGuildBattleRule::hidePages() {
    for (const auto& p : {shanzhuangguize, zhuchengguize, shengchengguize})
        if (p) p->setVisible(false);
}

void UIPanelGuildBattleRule::registListeners() {
    hidePages();
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildBattleRule::onTap);
}

void UIPanelGuildBattleRule::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildBattleRule::onTap);
}

void UIPanelGuildBattleRule::beforeHide() {
    // No tab stays selected; the pages keep their state until the next opening.
    if (tabBtn) {
        // The handler is off while the selection is cleared and back afterwards, so this
        // deselection cannot reach it.
        auto handler = tabBtn->selectHandler;
        tabBtn->selectHandler = nullptr;
        tabBtn->setSelectedIndex(-1);
        tabBtn->selectHandler = handler;
    }
}

void UIPanelGuildBattleRule::initPanel() {
    hidePages();
    page_ = 0;
    if (tabBtn) {
        // Going through -1 makes tab 0 a new selection even when it was the selected one already.
        tabBtn->setSelectedIndex(-1);
        tabBtn->setSelectedIndex(0);
    } else {
        selectTab(0);
    }
}

void UIPanelGuildBattleRule::selectTab(std::int32_t index) {
    // With page_ at 1, index 0 returns here, so a second choice of the same tab keeps the reader's
    // scroll position.
    if (index < 0 || index > 2 || index + 1 == page_) return;
    const std::shared_ptr<osvan::core::components::Panel> pages[] = {shanzhuangguize, zhuchengguize,
                                                                     shengchengguize};
    // Scrolling all pages up on a switch lets a page that is chosen again later start at its top.
    for (const auto& p : pages) {
        if (!p) continue;
        p->scrollTo(0, 0);
        p->setVisible(false);
    }
    if (pages[index]) pages[index]->setVisible(true);
    page_ = index + 1;
}

void UIPanelGuildBattleRule::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::guildBattle::EventGuildBattleRule::close_btn, Value::array());
}

}  // namespace me::view::panel::guildBattle
