#pragma once
// The results list of a king tournament: one text row per match under its round heading, the
// final first, then the player's own matches. During the Saturday evening (server's calendar,
// UTC+8) it shows a sliding window of the fights just played and asks again every 30 seconds
// until the final is in; otherwise the whole finished table; the super king view is filled from
// its reply. A tap on a fought match replays it. The refresh stops when the list hides.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/shenwangzhengba/shenwangzhiboUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

class UIPanelKingFightResult : public me::view::ui::shenwangzhengba::shenwangzhiboUI {
  public:
    static constexpr const char* kNoSides = "没有双方神兽对战信息，无法观看战斗";
    static constexpr std::int32_t perPageLiveNum = 8;

    struct Window {
        std::int32_t start = 0, end = 0;
    };
    static bool checkIsGameLiveTime(std::int64_t now, bool betaTest);
    static Window CaluCurrentLivingIndex(std::int64_t now, bool betaTest);
    // The window after a refresh: one more batch, at most perPageLiveNum fights.
    static Window nextWindow(Window w, bool betaTest);
    // Title rows ({"title": text}) and match records in display order.
    static platform::data::ValueArray rowsOf(const platform::data::Value& fightLogics,
                                             const platform::data::Value& myFight);
    static std::string showFightInfo(const platform::data::Value& row);
    // The two sides of a match, lower rank first; an empty side is null.
    static std::pair<platform::data::Value, platform::data::Value> sidesOf(
        const platform::data::Value& match);
    static bool hasSide(const platform::data::Value& side);

    static std::shared_ptr<UIPanelKingFightResult> getInstance();

    void initPanel();
    void OnCallbackTheFinshedResult(const platform::data::Value& reply);
    void fristQueryFightResultCallback_OnLiving(const platform::data::Value& reply);
    void autoRefreshResultCallBack(const platform::data::Value& reply);
    void tapRow(int index);
    void onRefreshLivingTime();

    const platform::data::ValueArray& rows() const { return rows_; }
    Window window() const { return {startIndex, endIndex}; }
    std::int32_t refreshLeft() const { return LivingRefreshTime; }
    bool refreshing() const { return refreshing_; }

    void afterShow() override { setAlpha(1); }
    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;
    void afterHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void fillPage(const platform::data::Value& reply, bool withOwn);
    void resetAutoRequestResult(const platform::data::Value& fightLogics);
    void stopRefresh();

    platform::data::ValueArray rows_;
    std::int32_t startIndex = 0, endIndex = 0;
    std::int32_t LivingRefreshTime = 30;
    bool refreshing_ = false;
};

}  // namespace me::view::panel::kingFight
