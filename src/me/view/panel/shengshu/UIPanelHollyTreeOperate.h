#pragma once
// One holy tree: its name, picture and rate, the holder and the cash the holder has produced, the
// contest time left and the player's own attack cooldown, with the team and attack buttons. Both
// countdowns run only while the detail shows; every fill or refresh starts them again.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/shengshuzhengduozhan/shengshuxinxiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::shengshu {

class UIPanelHollyTreeOperate : public me::view::ui::shengshuzhengduozhan::shengshuxinxiUI {
  public:
    static constexpr const char* kWrongTree = "选择圣树类型不正确！";

    static std::shared_ptr<UIPanelHollyTreeOperate> getInstance();

    // Whole minutes held since the holder took the tree, times the rate; never below 0.
    static std::int64_t produce(std::int64_t takenTs, std::int64_t now, std::int32_t rate);
    // Seconds the player still waits after the attack at lastAttack.
    static std::int64_t cooldownLeft(std::int64_t lastAttack, std::int64_t now, std::int32_t cooldown);

    void fillPanelInfo(const platform::data::Value& state, std::int32_t treeId);
    void refreshPanelInfo(const platform::data::Value& state);
    const std::string& treeType() const { return type_; }
    std::int64_t cooldown() const { return cooldown_; }
    std::int64_t remaining() const { return remaining_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void showState();
    void attackState();
    void holderAndProduce();
    void contestCountdown();
    void coolTick();
    void contestTick();

    std::string type_;
    platform::data::Value state_;
    std::int64_t cooldown_ = 0;
    std::int64_t remaining_ = 0;
};

}  // namespace me::view::panel::shengshu
