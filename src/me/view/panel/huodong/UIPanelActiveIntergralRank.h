#pragma once
// The last period's points ranking of the card flip ("zongzi") or the barrel game ("tongtong"):
// the title, the rule text, one row per ranked player with its rank's prize. Each show replaces
// everything of the last one; it makes no call of its own.

#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/minigame/MiniGameRankUser.h"
#include "me/view/ui/huodong/huodongjifenpaihangbangUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIPanelActiveIntergralRank : public me::view::ui::huodong::huodongjifenpaihangbangUI {
  public:
    static std::shared_ptr<UIPanelActiveIntergralRank> getInstance();
    static std::shared_ptr<UIPanelActiveIntergralRank> show(
        const std::string& kind, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    const std::vector<me::model::vo::minigame::MiniGameRankUser>& rows() const { return rows_; }
    const std::vector<std::string>& prizes() const { return prizes_; }

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void fill(const std::string& kind);
    void onTap(platform::events::MouseEvent& e);

    std::vector<me::model::vo::minigame::MiniGameRankUser> rows_;
    std::vector<std::string> prizes_;
};

}  // namespace me::view::panel::huodong
