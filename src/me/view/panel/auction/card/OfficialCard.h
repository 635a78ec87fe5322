/*
 * Fills a reused official listing card from an auction item in two steps: the shared parts, then
 * the price. OfficialCard adds fillPanel to a layout class and hands itself to the free template
 * fillOfficialCard, which reaches the layout's widgets by name. That function first blanks the
 * card, then shows the parts for the stage and last draws the goods. tappable_ is rewritten on
 * each fill, so it is meaningful only after fillPanel.
 */
#pragma once
// What both official listing cards share over their layouts (they differ only in their price
// label, which fillPrice writes): the frame, the goods, and by the stage when filled the bidding
// facts (stage 1, tappable) or the new owner (stage 3). Every fill resets everything the card
// shows, since the list reuses its cells.

#include <cstdint>
#include <memory>
#include <string>

#include "me/model/proxy/AuctionProxy.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/auction/AuctionGoods.h"
#include "me/view/panel/map/CentredPicture.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/StarBar.h"

namespace me::view::panel::auction::card {

inline constexpr double kCardPicture = 92;

template <class Card>
void fillOfficialCard(Card& c, const me::model::vo::auction::AuctionItemModel& item, int stage,
                      std::int32_t maxHistory, bool& tappable);

template <class Layout>
class OfficialCard : public Layout {
  public:
    // fillPrice runs last, so what it writes is not cleared by the shared reset. tappable_ is
    // private and therefore passed by reference for the free function to set.
    void fillPanel(const me::model::vo::auction::AuctionItemModel& item, int stage, std::int32_t maxHistory) {
        fillOfficialCard(*this, item, stage, maxHistory, tappable_);
        fillPrice(item);
    }
    bool tappable() const { return tappable_; }

  protected:
    virtual void fillPrice(const me::model::vo::auction::AuctionItemModel& item) = 0;

  private:
    bool tappable_ = false;
};

// Card must expose the widgets named here as public members, though each pointer may be null.
template <class Card>
void fillOfficialCard(Card& c, const me::model::vo::auction::AuctionItemModel& item, int stage,
                      std::int32_t maxHistory, bool& tappable) {
    using me::model::proxy::AuctionProxy;
    const auto goods = AuctionGoods::of(item);
    // An item without known goods gets the default frame, so the frame of the cell's previous item
    // does not remain.
    if (c.showImage)
        c.showImage->setSkin(goods ? goods->frameSkin : std::string("png.common.img_paimaidikuang"));
    tappable = false;
    // The widgets have different types, so each is cast to Component to give the braced list one
    // element type.
    for (auto* box : {static_cast<osvan::core::components::Component*>(c.buyBtn.get()),
                      static_cast<osvan::core::components::Component*>(c.bidBox.get()),
                      static_cast<osvan::core::components::Component*>(c.noticeBox.get()),
                      static_cast<osvan::core::components::Component*>(c.element1.get()),
                      static_cast<osvan::core::components::Component*>(c.element2.get()),
                      static_cast<osvan::core::components::Component*>(c.starLevel.get()),
                      static_cast<osvan::core::components::Component*>(c.minPriceBox.get())})
        if (box) box->setVisible(false);
    if (c.holder) c.holder->removeAllChild();
    for (const auto& l : {c.itemName, c.curHistoryNumTXT, c.minPriceNumTXT, c.ownerNameTXT})
        if (l) l->setText("");
    if (stage == AuctionProxy::StageBidding) {
        tappable = true;
        if (c.buyBtn) c.buyBtn->setVisible(true);
        if (c.bidBox) c.bidBox->setVisible(true);
        const auto bids = static_cast<std::int32_t>(item.getBiddingHistoryArr().size());
        if (c.curHistoryNumTXT) c.curHistoryNumTXT->setText(std::to_string(bids));
        // A limit of 0 or less means the history never counts as full. With a limit of 5, the
        // lowest bid stays hidden at 4 bids and appears at 5.
        const bool full = maxHistory > 0 && bids >= maxHistory;
        if (c.minPriceBox) c.minPriceBox->setVisible(full);
        if (full && c.minPriceNumTXT)
            c.minPriceNumTXT->setText(std::to_string(item.getMinPriceFromHistory()));
    } else if (stage == AuctionProxy::StageResults) {
        if (c.noticeBox) c.noticeBox->setVisible(true);
        if (c.ownerNameTXT) c.ownerNameTXT->setText(item.currpeoplename);
    }
    // Comes after the stage part, so bid count or owner are shown even when the goods are unknown;
    // name and picture then stay empty.
    if (!goods) return;
    if (c.itemName) c.itemName->setText(goods->name);
    me::view::panel::map::putCentredPicture(c.holder, goods->picture, kCardPicture);
    const std::shared_ptr<osvan::core::components::Clip> clips[] = {c.element1, c.element2};
    // At most two elements fit. With one frame only element1 is shown, and element2 stays hidden
    // from the reset above.
    for (std::size_t i = 0; i < goods->elementFrames.size() && i < 2; ++i)
        if (clips[i]) {
            clips[i]->setFrame(goods->elementFrames[i]);
            clips[i]->setVisible(true);
        }
}

}  // namespace me::view::panel::auction::card
