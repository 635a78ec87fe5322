/*
 * Handles the guild donation screen: donating an entry, shortening the wait with a stone, and the
 * way to the shop. A donation is checked against the player's own means, sent to the server, and
 * booked locally only in the success callback, first the cost and then the contribution. Donation
 * and speed-up both end by sending the refresh type back to this command, which passes it to
 * GuildStateRefresh. The reply callbacks use the free helpers below and need no command instance.
 */
#include "me/controller/command/guildBattle/CmdGuildDonate.h"

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/guildBattle/ConstCmdGuildDonate.h"
#include "me/controller/command/guildBattle/GuildStateRefresh.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "platform/data/Saturating.h"

namespace me::controller::command::guildBattle {

using C = ConstCmdGuildDonate;
using me::constant::ItemIdConst;
using me::model::proxy::GuildProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Saturating;
using platform::data::Value;

namespace {
void send(const char* type) {
    me::ApplicationFacade::getInstance().sendNotification(C::GuildDonateCommand, Value::array(), type);
}

// Looks the stone up afresh at each call; null when the player's map is not there.
std::shared_ptr<me::model::vo::map::MapItem> stones() {
    const auto& map = UserProxy::getInstance().map;
    return map ? map->getStoreStoneMapItemById(ItemIdConst::AccelerateGuildDonateStone) : nullptr;
}
}  // namespace

// Compares the first content of the donation item with what the player owns and returns the
// matching message, or an empty text when nothing speaks against it. A cost of 500 gold against
// 300 owned gives kNoGold; against exactly 500 it passes. An item without contents, an absent user
// or another kind of content is not refused here.
std::string CmdGuildDonate::refusal(const me::model::vo::map::Model_Gameitem& item) {
    const auto contents = item.getItems();
    const auto& user = UserProxy::getInstance().user();
    if (contents.empty() || !contents[0] || !user) return "";
    const auto& c = *contents[0];
    if (c.id == ItemIdConst::Gold && c.count > user->gold()) return kNoGold;
    if (c.id == ItemIdConst::Cash && c.count > user->cash()) return kNoCash;
    if (c.id == ItemIdConst::Food && c.count > user->food()) return kNoFood;
    return "";
}

void CmdGuildDonate::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::GuildDonateCommand_show) {
        showPanel(C::GuildDonateCommand_show, note.getBody());
    } else if (type == C::GuildDonateCommand_close) {
        send(C::GuildDonateCommand_hide);
    } else if (type == C::GuildDonateCommand_hide) {
        hidePanel(C::GuildDonateCommand_hide, note.getBody());
    } else if (type == C::GuildDonateCommand_Donate) {
        donate(note.getBody());
    } else if (type == C::GuildDonateCommand_refresh) {
        GuildStateRefresh::run(C::GuildDonateCommand, C::GuildDonateCommand_hide,
                               C::GuildDonateCommand_refresh);
    } else if (type == C::GuildDonateCommand_store) {
        // The shop is asked to open on its treasure page before this screen is hidden.
        sendNotification(constant::ConstCmdShop::ShopPanelCommand,
                         Value::array({static_cast<double>(me::constant::ConstMainTypeShop::Treasure)}),
                         constant::ConstCmdShop::ShopPanelCommand_back);
        send(C::GuildDonateCommand_hide);
    } else if (type == C::GuildDonateCommand_useItem) {
        useItem();
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdGuildDonate::donate(const Value& body) {
    // The entry is read from the second position, so a body with fewer than two elements is
    // dropped.
    if (!body.isArray() || body.size() < 2) return;
    const auto entry = me::view::panel::guildBattle::UIPanelGuildDonate::entryOf(body[1]);
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(entry.donateItemId);
    const auto& member = GuildProxy::getInstance().userGuildInfo();
    // Checked before the item is dereferenced for the refusal and the membership for its guild id.
    if (!item || !member) return;
    const std::string refused = refusal(*item);
    if (!refused.empty()) {
        UIInfoMsgAlert::show(refused);
        return;
    }
    // The entry's id serves as it stands for the item lookup; the request needs an integer, and
    // Value does the conversion.
    const auto itemId = static_cast<std::int32_t>(Value(entry.donateItemId).toInt());
    // Item, entry and membership are captured by value, so they remain usable when the reply comes
    // after this method has returned.
    GuildProxy::getInstance().Donate(member->guildId, itemId, [item, entry, member](const Value&) {
        const auto contents = item->getItems();
        if (!contents.empty() && contents[0]) {
            const auto& c = *contents[0];
            // Picks the key under which the user's balance is changed. Any content other than
            // gold, cash or food gives null, and no balance is touched.
            const char* letter = c.id == ItemIdConst::Gold   ? "g"
                                 : c.id == ItemIdConst::Cash ? "c"
                                 : c.id == ItemIdConst::Food ? "f"
                                                             : nullptr;
            // The cost is applied as a negative change: a count of 500 becomes -500. The
            // conversion to double precedes the minus sign, so an unsigned count could not wrap.
            if (letter) UserProxy::getInstance().changeUserInfo(letter, -static_cast<double>(c.count));
        }
        // Saturating addition stops at the limit of the type, where a plain sum could overflow.
        // The total and today's share grow by the same amount.
        member->contribute_total = Saturating::add(member->contribute_total, entry.GainContribution);
        member->contribute_today = Saturating::add(member->contribute_today, entry.GainContribution);
        member->has_donated_totay = 1;
        // Sent last, after the cost, contribution and donation mark are in place.
        send(C::GuildDonateCommand_refresh);
    });
}

void CmdGuildDonate::useItem() {
    const auto stone = stones();
    // No stone and a count of zero are treated alike: the question offers the shop, and only its
    // OK button leads there.
    if (!stone || stone->count < 1) {
        UIQuerryMsgPopup::show(kAskBuy, [](const std::string& button) {
            if (button == UIQuerryMsgPopup::okBtn) send(C::GuildDonateCommand_store);
        });
        return;
    }
    // Nothing is spent on opening the question; a button other than OK ends it without a request.
    UIQuerryMsgPopup::show(kAskSpeedUp, [](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        GuildProxy::getInstance().SpeedUpDonateCoolingdown(
            ItemIdConst::AccelerateGuildDonateStone, 1, [](const Value&) {
                const auto& map = UserProxy::getInstance().map;
                // The stone is looked up again, as the store may have changed while the question
                // and the request were pending. If it is no longer found, the removal is skipped
                // and the refresh still follows.
                if (const auto s = stones(); map && s)
                    map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *s, 1);
                send(C::GuildDonateCommand_refresh);
            });
    });
}

}  // namespace me::controller::command::guildBattle
