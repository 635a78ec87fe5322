#pragma once
// The guild lottery: the pool in eight cells, the day's draws against today's maximum, the
// contribution left and the paid refresh. A draw is the panel's own call (7311): its prize is the
// player's as soon as the server answers; the spin that follows only shows the won cell and stops
// when the panel hides. A refused or lost draw gives the buttons back. The day of a draw is the
// server day of that draw, so a panel open across midnight (UTC+8) counts the new day's draws.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/guild/GuildLotterVo.h"
#include "me/view/ui/gonghuihuodong/gonghuichoujiangUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildLotter : public me::view::ui::gonghuihuodong::gonghuichoujiangUI {
  public:
    static constexpr const char* kAdviseDonate = "抓紧时间为公会捐献，多多使用加速石吧～";
    static constexpr const char* kLimitReached = "您今日的累计抽奖次数已经达到上限！明天再来吧～";
    static constexpr const char* kNoContribution = "剩余贡献值不足，无法抽奖！";
    static constexpr int kCells = 8;
    static constexpr double kFirstStepMs = 1000;
    static constexpr double kStepUnitMs = 630;

    static std::shared_ptr<UIPanelGuildLotter> getInstance();

    static std::int32_t todayMax(std::int32_t freeCount, std::int32_t speedUps, std::int32_t maxCount);
    // The draws recorded under the day (the last record of that day counts).
    static std::int32_t drawsOn(const std::vector<me::model::vo::guild::GuildLotterVo>& days,
                                std::int64_t day);
    // The warning that refuses a draw, or empty when one may start.
    static std::string refusal(double remaining, double cost, std::int32_t drawsToday, std::int32_t todayMax,
                               std::int32_t maxCount);
    static std::int32_t totalSteps(std::int32_t index) { return 2 * kCells + index - 1; }
    // The wait after a step that leaves `left` of `total` steps.
    static double waitAfter(std::int32_t total, std::int32_t left);

    void initPanel();
    void onLotterItemsReutrnCallBack(const platform::data::Value& pool);
    bool spinning() const { return spinning_; }
    std::int32_t current() const { return current_; }
    std::int32_t drawsToday() const { return drawsToday_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void draw();
    // spin false: the panel closed or opened again since the draw was sent.
    void onDrawn(const platform::data::Value& reply, bool spin, std::int64_t day);
    void step();
    void finish();
    void setButtons(bool enabled);
    void highlight(std::int32_t cell, bool on);
    void hideHighlights();
    void showCounts();
    void renderCell(std::int32_t cell, const std::string& id);
    std::int64_t serverDay() const;

    std::vector<std::string> pool_;
    double cost_ = 0;
    std::int32_t todayMax_ = 0;
    std::int32_t drawsToday_ = 0;
    std::int64_t day_ = 0;  // the server day of the opening: draws count and record under it
    double remaining_ = 0;
    bool drawing_ = false;
    bool spinning_ = false;
    std::int32_t current_ = 0;
    std::int32_t total_ = 0;
    std::int32_t left_ = 0;
    std::string wonItem_;
    std::uint32_t generation_ = 0;  // a reply for an earlier opening is ignored
};

}  // namespace me::view::panel::guildBattle
