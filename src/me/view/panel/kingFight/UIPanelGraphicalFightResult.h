#pragma once
// The bracket of one past tournament: the king's statue and name, the finalists, semi- and
// quarter-finalists with head pictures and names, following the finalists down the rounds until
// an empty side or a missing round ends the filling. Every showing empties every slot, stored
// match and the king's name first, so a smaller bracket never shows another day's players or
// replays. The statue replays the final, a fight icon its match.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "me/view/ui/shenwangzhengba/saiguochaxunUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

class UIPanelGraphicalFightResult : public me::view::ui::shenwangzhengba::saiguochaxunUI {
  public:
    static constexpr const char* kNoDay = "无法查询到那天的神王比赛信息！";
    static constexpr const char* kBadElement = "查询的神王比赛元素不正确！";
    static const std::vector<std::string>& slotNames();

    struct Filling {
        // The slots reached, in order: the side written, null for a slot left empty.
        std::vector<std::pair<std::string, platform::data::Value>> slots;
        // The matches of the icons, keyed "2_1", "2_2", "4_1" … "4_4".
        std::map<std::string, platform::data::Value> matches;
    };
    static Filling fill(const platform::data::Value& fightLogics);

    static std::shared_ptr<UIPanelGraphicalFightResult> getInstance();

    void initPanel(const platform::data::Value& reply);
    // The icon's key ("2_1" …) or "king" for the statue.
    void tapFight(const std::string& key);

    const std::map<std::string, platform::data::Value>& matches() const { return matches_; }
    std::string slotName(const std::string& slot) const;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    std::shared_ptr<osvan::core::components::Box> slot(const std::string& name) const;
    void clearAll();

    platform::data::Value reply_;
    std::map<std::string, platform::data::Value> matches_;
};

}  // namespace me::view::panel::kingFight
