#pragma once
// The player auction: three tabs (all listings, the player's bids, the player's listings), four
// goods filters (all, gold, food, pets; diamonds only under all), cards with their own countdowns,
// the bid dialog from a card's bid button and the bid history popup from a my-bids card. A reply
// for the tab on show redraws it at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/AuctionProxy.h"
#include "me/view/ui/paimai/wanjiapaimaiUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIPanelPlayerAuction : public me::view::ui::paimai::wanjiapaimaiUI {
  public:
    using Item = me::model::proxy::AuctionProxy::Item;
    enum Tab { None = -1, All = 0, MyBids = 1, MyListings = 2 };

    static std::shared_ptr<UIPanelPlayerAuction> getInstance();

    void initialize() override;
    void initPanel();
    void requestPlayerAuctionItemsCallback(const platform::data::Value& reply, bool first);
    void initPlayerBiddingRecordInfo(const platform::data::Value& reply);
    void initSelfAuctionItem(const platform::data::Value& reply);
    void initUserAccountInfo();

    int tab() const { return tab_; }
    int filter() const;
    const std::vector<Item>& shown() const { return shown_; }
    // The tab and filter as the taps choose them (menu1 and menu2 ask the server first).
    void tapMenu(int menu);
    void selectFilter(int filter);
    // The bid button and the history button of the card at a shown position.
    void tapBuy(int index);
    void tapHistory(int index);

    // All listings by start price, highest first, equal prices in the reply's order.
    static std::vector<Item> byStartPrice(const platform::data::Value& reply);
    // A list reply (my bids, my listings), newest first.
    static std::vector<Item> newestFirst(const platform::data::Value& reply);
    static std::vector<Item> filtered(const std::vector<Item>& source, int filter);
    // The rows of the player's own bids on a listing, each with the listing's one result text.
    static platform::data::Value historyRows(const me::model::vo::auction::AuctionItemModel& item,
                                             const std::string& oid);

    void afterShow() override { setAlpha(1); }
    void beforeHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void selectTab(int tab);
    void draw();
    void fillCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);

    int tab_ = None;
    bool quietTab_ = false;
    std::vector<Item> all_;
    std::vector<Item> bids_;
    std::vector<Item> mine_;
    std::vector<Item> shown_;
};

}  // namespace me::view::panel::auction
