/*
 * Reads auction listings into records and decodes their two JSON texts only on demand. listOf
 * fills the plain fields and gives each record the reply and a position, through which history()
 * finds the bid text. bids() and goods() decode into a cache that remembers the text it came from,
 * and the public queries work on those results. The cache is filled from const methods without a
 * lock, so even reading a record is work for one thread at a time.
 */
#include "me/model/vo/auction/AuctionItemModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fw/utils/JSONUtil.h"
#include "me/model/vo/ConfigText.h"

namespace me::model::vo::auction {

using platform::data::Value;

namespace {
constexpr const char* kOwner = "AuctionItemModel";

// The same text, found without reading it when both share one.
bool sameText(const Value& a, const Value& b) {
    if (!a.isString() || !b.isString()) return false;
    const std::string_view x = a.asText(), y = b.asText();
    return (x.data() == y.data() && x.size() == y.size()) || x == y;
}
}  // namespace

const platform::data::RecordFields<AuctionItemModel>& AuctionItemModel::fields() {
    static const auto t = [] {
        using A = AuctionItemModel;
        platform::data::RecordFields<A> f;
        f.add("result", &A::result)
            .add("sellerid", &A::sellerid)
            .add("sellername", &A::sellername)
            .add("currpeopleid", &A::currpeopleid)
            .add("currprice", &A::currprice)
            .add("currpeoplename", &A::currpeoplename)
            .add("contents", &A::contents)
            .add("itemid", &A::itemid)
            .add("startprice", &A::startprice)
            .add("addstep", &A::addstep)
            .add("reserveprice", &A::reserveprice)
            .add("startts", &A::startts)
            .add("endts", &A::endts);
        return f;
    }();
    return t;
}

const Value& AuctionItemModel::history() const {
    // Static because the method returns a reference, which must outlive the call.
    static const Value none("");
    // Only undefined counts as unset, so an empty text assigned to auchistory hides the listing's
    // own history.
    if (!auchistory.isUndefined()) return auchistory;
    // The reply may have been changed since: a listing no longer there has no history.
    const Value* listing = at_ == kWhole                             ? &reply_
                           : reply_.isArray() && at_ < reply_.size() ? &reply_[at_]
                                                                     : nullptr;
    if (listing && listing->isObject())
        if (const Value* h = listing->asObject().get("auchistory")) return *h;
    return none;
}

const AuctionItemModel::Parsed& AuctionItemModel::goods() const {
    if (!parsed_) parsed_ = std::make_shared<Parsed>();
    Parsed& p = *parsed_;
    // A changed contents is noticed by this comparison, so nobody has to reset the cache. The flag
    // is needed as well: without it, empty contents would match a new cache's empty text and pass
    // as already read.
    if (p.contentsRead && p.contentsText == contents) return p;
    p.contentsRead = true;
    p.contentsText = contents;
    const Value obj = ConfigText::object(contents, kOwner);
    const Value& id = obj.get("itemid");
    // The id may arrive as a text or a number; both end up as text, and anything else gives an
    // empty id.
    p.goodsId = id.isString() ? id.asString() : id.isNumber() ? id.toString() : std::string();
    p.goodsNum = ConfigText::intOf(obj, "num");
    return p;
}

// The reference points into the cache. A later call that finds another history clears and refills
// the same vector, so don't hold the reference or its elements across such a change.
const std::vector<AuctionItemModel::Bid>& AuctionItemModel::bids() const {
    if (!parsed_) parsed_ = std::make_shared<Parsed>();
    Parsed& p = *parsed_;
    const Value& sent = history();
    if (p.historyRead && sameText(p.historyText, sent)) return p.bids;
    p.historyRead = true;
    // Kept in the form that is decoded below: a text as it is, nil as "", anything else as its
    // text form. sameText accepts only texts, so a history sent in another form is decoded again
    // on each call.
    p.historyText = sent.isString() ? sent : Value(sent.isNil() ? "" : sent.toString());
    p.bids.clear();
    const Value obj = ConfigText::object(std::string(p.historyText.asText()), kOwner);
    for (const auto& [key, bid] : obj.asObject().members()) {
        Bid b;
        b.time = std::string(key.view());
        const Value& oid = bid.get("oid");
        b.oid = oid.isString() ? oid.asString() : oid.isNumber() ? oid.toString() : std::string();
        const double price = bid.get("price").toNumber();
        // A price that is not finite counts as 0; a NaN would break the ordering that the sort in
        // getMyBiddingRecord relies on.
        b.price = std::isfinite(price) ? price : 0;
        p.bids.push_back(std::move(b));
    }
    return p.bids;
}

std::vector<AuctionItemModel::Bid> AuctionItemModel::getMyBiddingRecord(const std::string& oid) const {
    std::vector<Bid> mine;
    for (const auto& b : bids())
        if (b.oid == oid) mine.push_back(b);
    std::stable_sort(mine.begin(), mine.end(), [](const Bid& a, const Bid& b) { return a.price > b.price; });
    return mine;
}

std::vector<std::string> AuctionItemModel::getBiddingHistoryArr() const {
    std::vector<std::string> times;
    for (const auto& b : bids())
        times.push_back(b.time);
    return times;
}

std::int32_t AuctionItemModel::getMinPriceFromHistory() const {
    const auto& all = bids();
    if (all.empty()) return 0;
    // Starting at infinity lets the first bid set the minimum. The empty case has already returned
    // and the prices are finite, so infinity never reaches the conversion.
    double low = std::numeric_limits<double>::infinity();
    for (const auto& b : all)
        low = std::min(low, b.price);
    return ConfigText::toInt(Value(low));
}

std::int32_t AuctionItemModel::bestBidOf(const std::string& oid) const {
    double best = 0;
    bool any = false;
    // The flag lets the bidder's first bid count even when its price is not above the initial 0.
    // For bids of 120, 150 and 130 the result is 150.
    for (const auto& b : bids())
        if (b.oid == oid && (!any || b.price > best)) {
            best = b.price;
            any = true;
        }
    return ConfigText::toInt(Value(best));
}

Value AuctionItemModel::toValue() const {
    Value v = fields().toValue(*this);
    // fields() has no entry for auchistory, so it is added by hand; from() then finds it again as
    // a member of the object it is given.
    v.set("auchistory", history());
    return v;
}

std::shared_ptr<AuctionItemModel> AuctionItemModel::from(const Value& v) {
    // Tested here because listOf also accepts a list, whose first listing would otherwise be
    // returned.
    if (!v.isObject()) return nullptr;
    auto rows = listOf(v);
    return rows.empty() ? nullptr : rows.front();
}

std::vector<std::shared_ptr<AuctionItemModel>> AuctionItemModel::listOf(const Value& source) {
    std::vector<std::shared_ptr<AuctionItemModel>> out;
    if (!source.isArray() && !source.isObject()) return out;
    // The history is not among the fields read: the record finds it in the reply when asked. Each
    // record holds the reply, not its listing: one count on one block for the whole list, where a
    // count on each listing is a wait on memory for each once the histories outgrow the cache.
    fw::utils::JSONUtil::RowReader<AuctionItemModel> reader;
    const auto keep = [&](const Value& row, std::size_t at) {
        auto r = std::make_shared<AuctionItemModel>();
        reader.fill(row, *r);
        r->reply_ = source;
        r->at_ = at;
        out.push_back(std::move(r));
    };
    if (source.isArray()) {
        const auto& rows = source.asArray();
        out.reserve(rows.size());
        // Listings lie kilobytes apart between their histories: ask for a listing's block some
        // rows ahead and for its members a few rows later, once its block is in.
        constexpr std::size_t kAhead = 8, kMembersAhead = 4;
        // At row 0 the block of row 8 is requested, and at row 4 its members. The bounds checks
        // stop both near the end of the list. A prefetch is only a hint and changes no result.
        for (std::size_t at = 0; at < rows.size(); ++at) {
            if (at + kAhead < rows.size() && rows[at + kAhead].isObject())
                __builtin_prefetch(&rows[at + kAhead].asObject());
            if (at + kMembersAhead < rows.size() && rows[at + kMembersAhead].isObject()) {
                const auto& members = rows[at + kMembersAhead].asObject().members();
                const char* first = reinterpret_cast<const char*>(members.data());
                const std::size_t bytes = members.size() * sizeof(members[0]);
                for (std::size_t b = 0; b < bytes; b += 64)
                    __builtin_prefetch(first + b);
            }
            keep(rows[at], at);
        }
    } else {
        // A lone listing is its own reply, so kWhole takes the place of a position.
        keep(source, kWhole);
    }
    return out;
}

std::string AuctionItemModel::biddingItemid() const {
    return goods().goodsId;
}

std::int32_t AuctionItemModel::biddingItemNum() const {
    return goods().goodsNum;
}

}  // namespace me::model::vo::auction
