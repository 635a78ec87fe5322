#pragma once
// The holy-tree contest's main screen: the three trees with their rates, holders and the contest
// time. Also what the contest's screens share: the tree table, the rates, the open test and its
// texts. The open hours are hours of the server's day (UTC+8). The closing countdown runs only
// while the screen shows.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "me/model/vo/GlobalParams.h"
#include "me/view/ui/shengshuzhengduozhan/shengshuzhujiemianUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::shengshu {

class UIPanelHollyTreeMain : public me::view::ui::shengshuzhengduozhan::shengshuzhujiemianUI {
  public:
    struct Tree {
        std::int32_t id;
        const char* type;
        const char* name;
        const char* skin;
    };
    static constexpr std::array<Tree, 3> kTrees = {{
        {1, "gold", "黄金树", "png.common2.img_hollytree1"},
        {2, "silver", "白银树", "png.common2.img_hollytree2"},
        {3, "copper", "青铜树", "png.common2.img_hollytree3"},
    }};
    static constexpr const char* kUnoccupied = "无人占领";
    static constexpr const char* kEnded = "活动已结束";
    static constexpr std::int64_t kZoneOffset = 8 * 3600;

    static std::shared_ptr<UIPanelHollyTreeMain> getInstance();

    // The tree of the id (1 to 3), or none.
    static const Tree* treeOf(std::int32_t id);
    static std::int32_t rateOf(const me::model::vo::GlobalParams& params, const std::string& type);
    // Today's start and end seconds in the server's day of now.
    static std::int64_t startOf(const me::model::vo::GlobalParams& params, std::int64_t now);
    static std::int64_t endOf(const me::model::vo::GlobalParams& params, std::int64_t now);
    static bool isOpen(const me::model::vo::GlobalParams& params, std::int64_t now);
    static std::string hoursText(const me::model::vo::GlobalParams& params);
    static std::string closedWarning(const me::model::vo::GlobalParams& params);
    static std::int64_t serverNow();

    void fillPanel(const platform::data::Value& state);
    std::int64_t remaining() const { return remaining_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void tick();
    void setTimeTexts(const std::string& text);

    platform::data::Value state_;
    std::int64_t remaining_ = 0;
};

}  // namespace me::view::panel::shengshu
