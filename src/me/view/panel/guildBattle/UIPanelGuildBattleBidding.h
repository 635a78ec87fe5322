#pragma once
// Town bidding: the town's holder, the guild's fund, the bids so far and the guild's own best bid,
// the lowest bid accepted, and the amount checked against the fund and that minimum before it is
// sent. Role and stage were the entry's to check; the server refuses a bid that comes too late.

#include <cstdint>
#include <memory>
#include <string>

#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/view/ui/gonghuizhan/gonghuizhanjingjiaUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildBattleBidding : public me::view::ui::gonghuizhan::gonghuizhanjingjiaUI {
  public:
    using Guild = std::shared_ptr<me::model::vo::guild::GuildModel>;

    static constexpr const char* kFundShort = "会费不足，请重新出价！";
    static constexpr const char* kTooLow = "出价无效，请重新出价！";

    static std::shared_ptr<UIPanelGuildBattleBidding> getInstance();

    void initPanel(std::int32_t townId, const me::model::vo::guild::GuildBattleTownVo& town, Guild guild);

    // The refusal of an amount, empty when it may be sent.
    static std::string refusal(double amount, double fund, double minimum, std::int32_t townId);

    double minimum() const { return bidCityStartPrice_; }
    std::int32_t townId() const { return biddingIndex_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void refreshPanel();
    void onTap(platform::events::MouseEvent& e);
    void bid();

    std::int32_t biddingIndex_ = 0;
    double minBiddingPrice_ = 2000;
    double bidCityStartPrice_ = 2000;
    me::model::vo::guild::GuildBattleTownVo town_;
    Guild guild_;
};

}  // namespace me::view::panel::guildBattle
