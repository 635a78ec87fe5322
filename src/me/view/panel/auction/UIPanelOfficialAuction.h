#pragma once
// The official auction: on an open day's bidding stage the listings with their bids, after 20:30
// their new owners. Two views (all listings, the player's bids) and four goods filters (all, gold,
// food, pets); a tap on a card during bidding opens the bid dialog. The stage is read again when a
// reply arrives, and before 08:00 or in settlement the screen closes after its warning.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/model/proxy/AuctionProxy.h"
#include "me/view/ui/paimai/guanfangpaimaiUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIPanelOfficialAuction : public me::view::ui::paimai::guanfangpaimaiUI {
  public:
    using Item = me::model::proxy::AuctionProxy::Item;

    static constexpr const char* kClosedDay =
        "官方拍卖活动在每周六的上午8点开始！有关官方拍卖的详细内容，请及时关注游戏公告！";
    static constexpr const char* kNotBegun = "官方拍卖时间为早8点至晚8点，敬请期待！";
    static constexpr const char* kSettling = "官方拍卖物品正在结算，稍后进行公示物品归属！";
    static constexpr const char* kOver = "竞价时间已经结束";

    static std::shared_ptr<UIPanelOfficialAuction> getInstance();

    void initialize() override;
    void initPanel();
    void showAuctionItems(const platform::data::Value& reply, bool first);
    void initUserAccountInfo();

    int selectedView() const { return view_; }
    int filter() const;
    std::int32_t remaining() const { return remaining_; }
    const std::vector<Item>& shown() const { return shown_; }
    // The view tab and filter as the taps choose them.
    void selectView(int view);
    void selectFilter(int filter);
    // A tap on the card at a shown position, as the list handles it.
    void tapCard(int index);

    // The listings of a view under a filter, highest start price first (equal ones in the
    // reply's order); goods the catalog lacks are left out.
    static std::vector<Item> filtered(const std::vector<Item>& source, int filter);

    void afterShow() override { setAlpha(1); }
    void beforeHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void showView(int view, int filter);
    void tick();
    void stopCountdown();
    void closeAfter(const char* warning);
    bool cardTappable(int index) const;

    int view_ = -1;
    int renderView_ = 0;
    bool quietTab_ = false;
    std::int32_t remaining_ = 0;
    std::vector<Item> all_;
    std::vector<Item> bids_;
    std::vector<Item> shown_;
};

}  // namespace me::view::panel::auction
