/*
 * Turns each auction action into one server request and works out the official auction's calendar.
 * A request method packs its arguments, in the order the call expects, into an array and hands it
 * with the caller's callback through one helper to ServiceProxy. The calendar has two layers:
 * member methods fetch the server clock and the parameters, static ones compute from the time
 * passed in, so they can be asked about any moment. Weekday and hour both come from epoch seconds
 * shifted by kZoneSeconds before they are cut into days.
 */
#include "me/model/proxy/AuctionProxy.h"

#include <cmath>

#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/rpc/Mod_Auction.h"

namespace me::model::proxy {

using me::rpc::Mod_Auction;
using platform::data::Value;

namespace {

void call(const me::rpc::RequestDescriptor& d, Value args, AuctionProxy::Callback onResult) {
    ServiceProxy::instance().runCall(d, std::move(args), std::move(onResult));
}

// With no user the clock reads 0, which the calendar takes as Thursday 08:00 in the server's zone.
double now() {
    const auto& u = UserProxy::getInstance().user();
    return u ? u->getNowServerTime() : 0;
}

// Seconds since midnight of the server date.
double secondsOfDay(double t) {
    // Subtracting whole floored days, unlike fmod, keeps the result from 0 to 86399 for times
    // before 1970 too. Example: 57600 becomes 86400 local, which gives 0, midnight.
    const double local = std::floor(t) + AuctionProxy::kZoneSeconds;
    return local - 86400.0 * std::floor(local / 86400.0);
}

}  // namespace

AuctionProxy& AuctionProxy::getInstance() {
    static AuctionProxy instance;
    return instance;
}

void AuctionProxy::getPlayerAuctionMainInfo(Callback onResult) {
    call(Mod_Auction::playerauction_main, Value::array(), std::move(onResult));
}

void AuctionProxy::sendPlayerAuctionItem(const Value& goods, std::int32_t startPrice, Callback onResult) {
    call(Mod_Auction::playerauction_senditem, Value::array({goods, Value(startPrice)}), std::move(onResult));
}

void AuctionProxy::biddingPlayerAuctionItem(const std::string& itemid, std::int32_t bid, Callback onResult) {
    call(Mod_Auction::playerauction_biditem, Value::array({Value(itemid), Value(bid)}), std::move(onResult));
}

void AuctionProxy::getOfficialAuctionMainInfo(Callback onResult) {
    call(Mod_Auction::officialauction_main, Value::array(), std::move(onResult));
}

void AuctionProxy::bidItem(const std::string& itemid, std::int32_t bid, Callback onResult) {
    call(Mod_Auction::officialauction_biditem, Value::array({Value(itemid), Value(bid)}),
         std::move(onResult));
}

void AuctionProxy::getBidRecordInfo(Callback onResult) {
    call(Mod_Auction::playerauction_bidrecord, Value::array(), std::move(onResult));
}

void AuctionProxy::getSelfAuctionItemInfo(Callback onResult) {
    call(Mod_Auction::playerauction_selfauction, Value::array(), std::move(onResult));
}

std::vector<AuctionProxy::Item> AuctionProxy::itemsOf(const Value& list) {
    if (!list.isArray()) return {};
    return vo::auction::AuctionItemModel::listOf(list);
}

bool AuctionProxy::isOfficialAuctionOpen() const {
    return isOpenAt(now(), GameProxy::getInstance().params());
}

int AuctionProxy::getOfficialAuctionCurrentStage() const {
    return stageAt(now());
}

double AuctionProxy::officialBiddingEnd() const {
    return biddingEndAt(now());
}

int AuctionProxy::weekdayAt(double t) {
    // Days are counted in the server's zone: 57600 is 16:00 UTC on Thursday but gives day 1, and 1
    // + 4 = 5 is Friday.
    const double day = std::floor((std::floor(t) + kZoneSeconds) / 86400.0);
    // 1970-01-01 was a Thursday.
    const double w = std::fmod(day + 4, 7.0);
    // fmod keeps the sign of its dividend, so a day before the epoch can come out negative: day -5
    // gives -1, which becomes 6, Saturday.
    return static_cast<int>(Value(w < 0 ? w + 7 : w).toInt());
}

bool AuctionProxy::isOpenAt(double t, const vo::GlobalParams& params) {
    const std::string weekday = std::to_string(weekdayAt(t));
    // Without a list of open days only the extra period opens it.
    for (const auto& piece : vo::ConfigText::split(params.OfficialAuction_OpenDay))
        if (piece == weekday) return true;
    // Both ends belong to the period. They are compared with the plain epoch time, without the
    // zone shift the weekday needs.
    return params.Auction_StartTime <= t && t <= params.Auction_EndTime;
}

// Each stage includes its first second and excludes its last bound: 28800 (08:00) is already
// bidding, 72000 (20:00) settling, and 73800 (20:30) results, which last until midnight.
int AuctionProxy::stageAt(double t) {
    const double s = secondsOfDay(t);
    if (s < 8 * 3600) return StageNotBegun;
    if (s < 20 * 3600) return StageBidding;
    if (s < 20 * 3600 + 1800) return StageSettling;
    return StageResults;
}

double AuctionProxy::biddingEndAt(double t) {
    // Time minus seconds of the day is the server's midnight; both use the floored time, so the
    // result is a whole second. For 57600.5 that is 57600 - 0 + 72000 = 129600. After 20:00 the
    // end lies in the past until the date changes.
    return std::floor(t) - secondsOfDay(t) + 20 * 3600;
}

}  // namespace me::model::proxy
