#pragma once
// The daily lottery: the prize pool of its buildreward row, the gold and the tickets held, draws of
// 1, 5 and 20 tickets and the prizes won. A draw with enough tickets blocks the window's input until
// its end: the result list after the draw's effects, or a draw that ended without one (refused,
// failed, empty), or the window's hiding.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/huodong/LotteryEffect.h"
#include "me/view/ui/huodong/choujiangUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

class UIPanelChouJiang : public me::view::ui::huodong::choujiangUI {
  public:
    static constexpr std::int32_t kTicket = 45408;

    static std::shared_ptr<UIPanelChouJiang> getInstance();

    void fillPanel();
    void initShowUserInfo();
    void showGainItemCallBack(const platform::data::Value& prizeIds);
    void unblock();
    bool blocked() const;

    // The pool's ids in display order: the row's `tag` split at ",".
    static std::vector<std::string> poolOf(const std::string& buildRewardId);

    std::vector<std::string> pool, result;
    std::int32_t selectedTab = -1;

    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void showPool();
    void showResultList();
    void request(std::int32_t count);
    void renderCell(osvan::core::components::Box& cell, const std::vector<std::string>& ids, int index,
                    bool pool);
    void onTap(platform::events::MouseEvent& e);

    LotteryEffect effect_;
};

}  // namespace me::view::panel::huodong
