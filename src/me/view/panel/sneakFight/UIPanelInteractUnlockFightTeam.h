#pragma once
// The slot unlock panel: a row for every further slot of the sneak teams, in numeric order, with
// the level and diamonds it needs and whether it is open; the next slot's lock asks for the
// purchase, the others explain the order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/qianrudazuozhan/qianruduiwujiesuoUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UIPanelInteractUnlockFightTeam : public me::view::ui::qianrudazuozhan::qianruduiwujiesuoUI {
  public:
    static constexpr const char* kOrder = "请按顺序进行解锁神兽出战数量上限";
    static constexpr const char* kAgain = "无法进行重复解锁操作";

    static std::shared_ptr<UIPanelInteractUnlockFightTeam> getInstance();

    // The slot numbers of the table (a JSON object of slot to {lv, c}) but "1", in numeric order;
    // none for a text that is not such an object.
    static std::vector<std::string> slotsOf(const platform::data::Value& table);
    static std::string rowText(const std::string& slot, const platform::data::Value& entry);

    void initPanel();
    void renderRow(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    // A tap on row i's lock.
    void tapLock(int index);

    std::int32_t currentLimit() const { return limit_; }
    const std::vector<std::string>& slots() const { return slots_; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    platform::data::Value table_ = platform::data::Value::object();
    std::int32_t limit_ = 1;
    std::vector<std::string> slots_;
};

}  // namespace me::view::panel::sneakFight
