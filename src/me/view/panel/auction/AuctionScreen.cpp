/*
 * Holds the stateless helpers of the auction screens, working on the controls and listings a
 * screen passes in. Missing controls are skipped, so a screen may call them with an incomplete
 * layout. The bid dialog is the one shared object: each opening fills it anew and replaces its
 * callback.
 */
#include "me/view/panel/auction/AuctionScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "me/events/auction/EventBiddingAlert.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/auction/UIPanelBiddingAlert.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Tab.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::auction {

using platform::data::Value;

void AuctionScreen::markMenus(std::initializer_list<std::shared_ptr<osvan::core::components::Box>> menus,
                              int selected) {
    int i = 0;
    for (const auto& menu : menus) {
        if (menu)
            if (auto clip = std::dynamic_pointer_cast<osvan::core::components::Clip>(
                    menu->getChildByName("backClip")))
                clip->setFrame(i == selected ? 1 : 0);
        // Missing menus are counted too, so the positions still match `selected`.
        ++i;
    }
}

void AuctionScreen::showYuanbao(osvan::core::components::Label* label) {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (label) label->setText(std::to_string(user ? user->yuanbao : 0));
}

void AuctionScreen::resetFilter(osvan::core::components::Tab* tab, bool& quiet) {
    quiet = true;
    if (tab) tab->setSelectedIndex(0);
    // Ends at false whatever the flag was before, so a caller cannot nest this inside a longer
    // quiet phase.
    quiet = false;
}

void AuctionScreen::emptyList(osvan::core::components::List* list) {
    if (!list) return;
    list->stopTween();
    list->deleteAllItem();
}

void AuctionScreen::sortByStartPrice(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a->startprice > b->startprice; });
}

void AuctionScreen::openBidDialog(const Item& item, std::function<void(const Value&)> bid) {
    auto dialog = UIPanelBiddingAlert::getInstance();
    dialog->show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    // Filled after the show, because fillPanel passes over children that do not exist yet.
    dialog->fillPanel(item);
    dialog->callback = [bid = std::move(bid)](const std::string& event, const Value& args) {
        UIPanelBiddingAlert::getInstance()->hide();
        // Either button hides the dialog, but only a buy reaches `bid`, with the listing first and
        // the amount second in its array; a close ends here.
        if (event == me::events::auction::EventBiddingAlert::buy_click) bid(args);
    };
}

}  // namespace me::view::panel::auction
