#pragma once
// The monthly sign-in panel: one cell per day of the server's month (UTC+8) with its reward, the
// signed stamps and special marks, the month's tally, the price of the next make-up, and the
// sign-in and make-up buttons, which stay off while a call is out. The calendar is worked out at
// each fill, and again when the server day has turned since.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/qiandao/qiandaoUI.h"

namespace me::model::vo::map {
class Model_Gameitem;
}
namespace platform::events {
class Event;
class MouseEvent;
}  // namespace platform::events

namespace me::view::panel::qiandao {

class UISignIn : public me::view::ui::qiandao::qiandaoUI {
  public:
    using Item = std::shared_ptr<const me::model::vo::map::Model_Gameitem>;
    static constexpr std::int32_t kMaxMakeUps = 10;

    static std::shared_ptr<UISignIn> getInstance();
    ~UISignIn() override;

    void fillPanel();
    void refreshView();
    // After an accepted sign-in or make-up: marks the next open day and gives its reward entry
    // (none for an id the catalog lacks).
    Item getSignInGameItem();
    Item getRetroactiveGameItem();
    void turnOffBtn();

    // The calendar of the last fill.
    std::int32_t today() const { return d_; }
    std::int32_t monthDays() const { return monthDays_; }
    const std::vector<Item>& rewards() const { return rewards_; }
    bool isSigned(std::int32_t day) const;
    bool isSpecial(std::int32_t day) const;
    // The first open day up to today, from 1; 0 when none.
    std::int32_t nextDay() const;
    std::int32_t makeUps() const { return retroactive_; }
    // The diamonds the next make-up costs.
    std::int32_t price() const;
    std::string tipText() const;
    // The cell the list scrolled to at the fill.
    std::int32_t scrollTarget() const;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void rebuild();
    bool dayTurned() const;
    std::int32_t mark();
    void setCountLabel();
    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void onTap(platform::events::MouseEvent& e);
    void onCellMouse(platform::events::MouseEvent* e, int index);
    void onStageUp(platform::events::Event& e);
    void setButtons(bool on);

    double serverDay_ = -1;
    std::int32_t d_ = 1, monthDays_ = 31;
    std::vector<Item> rewards_;
    std::vector<bool> signed_;
    std::int32_t retroactive_ = 0;
};

}  // namespace me::view::panel::qiandao
