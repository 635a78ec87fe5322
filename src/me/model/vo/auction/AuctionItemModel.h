#pragma once
// One listing of either auction as the server sends it (seller "official" for the game's own):
// the goods and the bid history travel as JSON object texts. The texts are read once per text, so
// a screen that asks the same record again and again parses nothing anew; text that is no JSON
// object reads as empty and is logged. The history, kilobytes a listing, stays in the reply the
// record was read from and is looked up there when first asked: a screen that reads 50,000
// listings touches none of their histories. Anything but a text in it reads as its text form.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo::auction {

class AuctionItemModel {
  public:
    static constexpr const char* OfficialSeller = "official";

    // One bid of the history: its time (the member's name), the bidder and the price.
    struct Bid {
        std::string time;
        std::string oid;
        double price = 0;
    };

    std::string result;
    std::string sellerid;
    std::string sellername;
    std::string currpeopleid;
    std::int32_t currprice = 0;
    std::string currpeoplename;
    std::string contents;
    std::string itemid;
    std::int32_t startprice = 0;
    std::int32_t addstep = 1;
    std::int32_t reserveprice = 0;
    // Set, it holds over the listing's own history.
    platform::data::Value auchistory;
    std::int32_t startts = 0;
    std::int32_t endts = 0;

    bool isOfficial() const { return sellerid == OfficialSeller; }

    // The bid history as sent: `auchistory` when set, else the listing's member, else "".
    const platform::data::Value& history() const;

    // The bidder's bids, highest price first (equal prices keep the history's order).
    std::vector<Bid> getMyBiddingRecord(const std::string& oid) const;
    // The bid times; its size is the number of bids.
    std::vector<std::string> getBiddingHistoryArr() const;
    // The lowest bid, 0 without bids.
    std::int32_t getMinPriceFromHistory() const;
    // The player's best bid on the listing, 0 without one.
    std::int32_t bestBidOf(const std::string& oid) const;
    // The goods' id and units.
    std::string biddingItemid() const;
    std::int32_t biddingItemNum() const;

    // The record as an object of its fields, to travel in a notification, and back; a value that
    // is no object gives none.
    platform::data::Value toValue() const;
    static std::shared_ptr<AuctionItemModel> from(const platform::data::Value& v);
    // The records of a list of listings (or of one listing), each keeping its listing.
    static std::vector<std::shared_ptr<AuctionItemModel>> listOf(const platform::data::Value& source);

    static const platform::data::RecordFields<AuctionItemModel>& fields();

  private:
    struct Parsed {
        std::string contentsText;
        platform::data::Value historyText;
        bool contentsRead = false, historyRead = false;
        std::string goodsId;
        std::int32_t goodsNum = 0;
        std::vector<Bid> bids;
    };
    const Parsed& goods() const;
    const std::vector<Bid>& bids() const;

    mutable std::shared_ptr<Parsed> parsed_;
    // The reply read from and the listing's place in it (kWhole: the reply is the listing).
    static constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
    platform::data::Value reply_;
    std::size_t at_ = kWhole;
};

}  // namespace me::model::vo::auction
