#pragma once
// The auction house's calls (7601 to 7607), each handing the reply's result to the caller on
// success only, and the official auction's calendar: the open test and the stage clock. It keeps
// no state and changes no balance. The calendar reads weekday and hour in the server's zone
// (UTC+8), whatever the device's zone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "platform/data/Value.h"

namespace me::model::vo {
class GlobalParams;
}

namespace me::model::proxy {

class AuctionProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "AuctionProxy";
    using Callback = std::function<void(const platform::data::Value&)>;
    using Item = std::shared_ptr<vo::auction::AuctionItemModel>;

    // Stages of an official auction day.
    static constexpr int StageNotBegun = 0;
    static constexpr int StageBidding = 1;
    static constexpr int StageSettling = 2;
    static constexpr int StageResults = 3;
    static constexpr std::int64_t kZoneSeconds = 28800;

    static AuctionProxy& getInstance();

    void getPlayerAuctionMainInfo(Callback onResult);
    void sendPlayerAuctionItem(const platform::data::Value& goods, std::int32_t startPrice,
                               Callback onResult);
    void biddingPlayerAuctionItem(const std::string& itemid, std::int32_t bid, Callback onResult);
    void getOfficialAuctionMainInfo(Callback onResult);
    void bidItem(const std::string& itemid, std::int32_t bid, Callback onResult);
    void getBidRecordInfo(Callback onResult);
    void getSelfAuctionItemInfo(Callback onResult);

    // The listing records of a reply list; none for an absent or null list.
    static std::vector<Item> itemsOf(const platform::data::Value& list);

    // On the player's server clock and the configuration.
    bool isOfficialAuctionOpen() const;
    int getOfficialAuctionCurrentStage() const;
    // The end of today's official bidding (20:00:00 of the server date), epoch seconds.
    double officialBiddingEnd() const;

    static bool isOpenAt(double now, const vo::GlobalParams& params);
    static int stageAt(double now);
    static double biddingEndAt(double now);
    // 0 for Sunday to 6 for Saturday, in the server's zone.
    static int weekdayAt(double now);

  private:
    AuctionProxy() : ProxyBase(NAME) {}
};

}  // namespace me::model::proxy
