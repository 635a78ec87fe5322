/*
 * Runs the sell screen: it fills the panel on show, hides it on request, and refreshes the account
 * figures when the player record changes. The first two follow this screen's own command, while
 * the refresh follows an application-wide notification that can arrive whether or not the screen
 * is open. Button clicks go out through the constructor's event table.
 */
#include "me/view/mediator/auction/MdiPlayerAuctionSettingItem.h"

#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/auction/ConstCmdPlayerAuctionSettingItem.h"
#include "me/events/auction/EventPlayerAuctionSettingItem.h"

namespace me::view::mediator::auction {

using C = me::controller::command::auction::ConstCmdPlayerAuctionSettingItem;
using E = me::events::auction::EventPlayerAuctionSettingItem;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::auction::UIPanelPlayerAuctionSettingItem;

MdiPlayerAuctionSettingItem::MdiPlayerAuctionSettingItem(
    std::shared_ptr<UIPanelPlayerAuctionSettingItem> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::PlayerAuctionSettingItemCommand,
                         {{E::close_btn, C::PlayerAuctionSettingItemCommand_close},
                          {E::pay_btn, C::PlayerAuctionSettingItemCommand_pay},
                          {E::shop_btn, C::PlayerAuctionSettingItemCommand_shop},
                          {E::ok_btn, C::PlayerAuctionSettingItemCommand_setting}}) {}

// The user_change entry belongs to another command's constants; without it the holdings would stay
// as they were when the screen was filled.
std::vector<std::string> MdiPlayerAuctionSettingItem::listNotificationInterests() const {
    return {C::PlayerAuctionSettingItemCommand_show, C::PlayerAuctionSettingItemCommand_hide,
            C::PlayerAuctionSettingItemCommand_close, Init::AppInitCommand_user_change};
}

void MdiPlayerAuctionSettingItem::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    // Handled ahead of logNote, so these changes are not logged by this method. The return applies
    // to a hidden panel too: the change is then simply ignored, and the next show fills the screen
    // through initPanel.
    if (name == Init::AppInitCommand_user_change) {
        // After the shop or a top-up above the screen.
        if (panel_->isShown()) panel_->initUserAccountInfo();
        return;
    }
    logNote(note);
    if (name == C::PlayerAuctionSettingItemCommand_show)
        showFilled([](UIPanelPlayerAuctionSettingItem& p) { p.initPanel(); });
    else if (name == C::PlayerAuctionSettingItemCommand_hide)
        hidePanel();
}

}  // namespace me::view::mediator::auction
