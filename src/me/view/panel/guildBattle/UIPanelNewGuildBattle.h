#pragma once
// The guild battle's entry: today's town card (and on Sundays, while it is open, the holy city's)
// with its stage and countdown, the town the guild holds with its daily boxes, and the ways to the
// bidding, duel lists, last record, rules, team and battle map. The days and hours are the
// server's; each card's countdown stops while the screen is hidden.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "me/view/ui/gonghuizhan/xin_gonghuizhanrukouUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelNewGuildBattle : public me::view::ui::gonghuizhan::xin_gonghuizhanrukouUI {
  public:
    using Member = std::shared_ptr<me::model::vo::guild::UserGuildModel>;
    using Guild = std::shared_ptr<me::model::vo::guild::GuildModel>;
    using Towns = std::vector<me::model::vo::guild::GuildBattleTownVo>;

    static std::shared_ptr<UIPanelNewGuildBattle> getInstance();

    void initPanel(Member member, Guild guild);
    void initMyGuildVillageInfo(const platform::data::Value& reply);
    // The end of a box opening: one box fewer in hand when the server opened it, none when it refused.
    void boxOpened(bool ok);
    // The record of a town in the last main information; null when it had none.
    const me::model::vo::guild::GuildBattleTownVo* townRecord(std::int32_t id) const;
    static bool holyOpen();

    // The guild's own town among 1 to 7 (the lowest id when it holds several); -1 for none.
    static std::int32_t ownTownOf(const Towns& towns, std::int32_t guildId, const std::string& zone);
    // Whether the bidding button of a card is on: the town card of `day` or the holy card.
    static bool canBid(bool holyCard, std::int32_t day, bool leader, std::int32_t ownTown, bool holdsHoly);
    // The boxes a day brings: the villa's or the main city's count, with the holy city's on top
    // for a main city held together with it.
    static std::int32_t boxQuota(std::int32_t ownTown, bool holdsHoly);

    std::int32_t boxesInHand() const { return boxes_; }
    std::int32_t battleDay() const { return day_; }
    std::int32_t ownTown() const { return ownTown_; }
    bool counting(bool holyCard) const;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void fillCard(bool holyCard);
    void fillHeldTown(bool holdsHoly, bool canClaim);
    void setBoxes(std::int32_t n);
    void tickTown();
    void tickHoly();
    void tick(bool holyCard);
    void stopCountdowns();
    bool leader() const;
    void onTap(platform::events::MouseEvent& e);

    Member member_;
    Guild guild_;
    Towns towns_;
    std::int32_t boxes_ = 0;
    std::int32_t opening_ = 0;
    std::int32_t day_ = 1;
    std::int32_t ownTown_ = -1;
    bool holdsHoly_ = false;
    std::int64_t remain_[2] = {0, 0};
    bool counting_[2] = {false, false};
};

}  // namespace me::view::panel::guildBattle
